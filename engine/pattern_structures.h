// The structure term: a catalogue of local formations of men, each worth a fixed score.
#pragma once

#include <cstdint>

// The sum of the formations on damier, limited to -45..+45, from the view of `side`; who is
// to move follows from the ply (the evaluated side moves at the odd plies).
int16_t eval_structures(uint8_t side, int ply);
