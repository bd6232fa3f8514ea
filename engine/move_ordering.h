// Ordering of a freshly generated move list for the search.
#pragma once

#include <cstdint>

#include "engine/board.h"

// b.score - a.score: negative when a goes first.
int comparer_scores(const TCoup& a, const TCoup& b);
// Sorts the first count moves of liste_coups[profondeur_noeud], highest score first; moves with
// equal scores keep their order, so a list always comes out the same.
void trier_coups(uint32_t count);
// Scores the list of ply p by killers and refutations, sorts it and sets every score back to 0.
void ordonner_coups(uint8_t p);

// The ordering that generer_coups applies to a list of captures, and to a list of simple moves.
void ordonner_prises_generees(uint8_t p);
void ordonner_coups_simples(uint8_t p);
