// The triangular principal-variation table.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/move_lists.h"

// Row p: the line found below the node at ply p, from column p up to the first empty slot
// (depart 0). Row 1 is the line from the root.
extern std::array<std::array<TCoup, NB_PLIS>, NB_PLIS> variante;

// The move becomes the head of row p, followed by the child's line of row p + 1.
void maj_variante(const TCoup* coup, uint8_t p);
