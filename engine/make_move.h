// Making a move inside the search: the board and every running term move together.
#pragma once

#include <cstdint>

// Plays move `index` of liste_coups[profondeur_noeud] on damier and its masks, keeping the key
// halves, the square-table and tempo sums, the zone and centre counters, bilan_materiel, nb_pieces,
// extension_promotion and derniere_arrivee in step. There is no unmake: the node puts back the
// copy of position it took (TPositionRecherche).
void jouer_coup(uint32_t index);
