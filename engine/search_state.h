// Search state that the evaluation and the making of moves read.
#pragma once

#include <cstdint>

// Ply of the node being expanded or evaluated; the root is ply 1 and the root side moves at the
// odd plies.
extern uint8_t profondeur_noeud;
