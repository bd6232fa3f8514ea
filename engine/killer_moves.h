// Killer and refutation moves per ply, kept across the iterations of a search.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/move_lists.h"

// Of a slot only depart, arrivee, nb_prises and score are used; depart 0 marks it empty.
struct TTueurs {
    TCoup tueur1, tueur2;
};
// Per ply 1 to 34: the two best quiet moves that caused a cutoff, with their search scores.
extern std::array<TTueurs, NB_PLIS> tueurs;
// Per ply 1 to 34: the last move that raised a bound without a cutoff.
extern std::array<TCoup, NB_PLIS> refutations;

// Same move: same from and to squares (captured squares are not compared).
bool coups_egaux(const TCoup* a, const TCoup* b);

// Odd plies keep the highest scores, even plies the lowest; equal scores replace nothing.
void maj_tueurs(const TCoup* coup, int16_t score, uint8_t p);
void maj_refutation(const TCoup* coup, int16_t score, uint8_t p);
void init_tueurs();
void init_refutations();
// Seeds killer 1 of each ply from the quiet moves of row 1 of variante, up to depth.
void semer_tueurs(int16_t score, uint8_t profondeur);
