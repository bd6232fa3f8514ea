// The alpha-beta nodes: cherche_max where the root side moves (the root included), cherche_min
// where the opponent moves. Scores are from the root side's point of view at every ply.
#pragma once

#include <cstdint>

int16_t cherche_max(int16_t alpha, int16_t beta, uint8_t ply);
int16_t cherche_min(int16_t alpha, int16_t beta, uint8_t ply);
