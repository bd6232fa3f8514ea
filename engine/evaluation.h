// The static evaluation: the score of damier from the view of one side, a man being worth 200.
#pragma once

#include <cstdint>

#include "engine/running_terms.h"

constexpr int16_t VALEUR_PION = 200;

// The score at a leaf of the search, from the running terms termes_courants (kept for `side`)
// and the ply profondeur_noeud; nb_pieces and masques_damier must be current. Material alone is
// returned when it lies 185 beyond the window on the side that can cut.
int16_t evaluer(uint8_t side, int16_t alpha, int16_t beta);

// The same over the given terms and ply; evaluer is this with the search's.
int16_t evaluer_termes(const TTermesCourants& t, int ply, uint8_t side, int16_t alpha,
                       int16_t beta);

// The evaluation the game window shows, with its own terms and kings table so that a search
// suspended under the window's handler keeps its state. It reads the phase, the structure
// flags, the men table and piece_racine that the last search left; nb_pieces must be current.
// The masks are computed from damier.
int16_t eval_statique(int side);
