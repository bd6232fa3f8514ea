// What the root node does besides searching its moves: the ordering scores it hands to the next
// iteration, the depth correction of each root move, the analysis replay and the read-out lines.
#pragma once

#include <cstdint>

#include "engine/board.h"

// Every root move starts the iteration with an ordering score below alpha.
void preparer_racine(int16_t alpha, uint32_t n);
// Shows move i as being searched, and sets the depth correction it is searched with.
void annoncer_coup_racine(uint32_t i, const TCoup& coup, int score_precedent, int best);
// In an analysis, the move the game went on with, which keeps the score its own search gave.
bool coup_de_la_partie(const TCoup& coup);
// The score of move i as the root keeps it (a repeated cycle is a draw), and its ordering score
// for the next iteration.
int noter_coup_racine(uint32_t i, const TCoup& coup, int v, int best);
// The read-out once move i is searched; the last move of the list shows the next depth.
void afficher_coup_racine(uint32_t i, const TCoup& coup, int v, int best, bool dernier);
