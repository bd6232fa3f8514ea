// Game phase, structure flags and the men table chosen for a search.
#pragma once

#include <cstdint>

#include "engine/evaluation_parameters.h"

// Phase of the search's root (0 opening to 3 final), by its number of men.
extern uint8_t phase_jeu;
// Set when the first (a) or, failing that, the second (b) structure stands on the board.
extern uint8_t drapeau_structure_a, drapeau_structure_b;
// The men table of the running search, copied from tables_pions.
extern TTableCases table_pions_active;

// 0 when the count of men (or pieces) is above T1, 1 above T2, 2 above T3, 3 otherwise.
int phase_par_nombre(int nombre);
// The men table and tempo weight for a phase: the structure variants stand in for the opening
// and middle-game tables while their flag is set.
int indice_table_phase(int phase);

// Sets phase_jeu from the men on damier, the structure flags (only in phases 0 and 1, which
// alone use them) and table_pions_active. nb_pieces must be current.
void choisir_table_pions();
