// Counting the leaf positions of the move tree, to check the move generator against known
// counts and to time it.
#pragma once

#include <cstdint>

// Leaf positions depth plies below the position on damier, side to move, with the lists
// from ply profondeur_noeud on; the moves of the last ply are counted without being played.
// With unique, moves of one position that share from square, to square and the set of
// captured squares (different routes to the same result) count once. damier is left as it was.
uint64_t perft(int depth, uint8_t side, bool unique);
