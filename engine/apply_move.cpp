#include "engine/apply_move.h"

void appliquer_coup(const TCoup& coup) {
    for (int i = 0; i < coup.nb_prises; ++i) damier[coup.prises[i]] = VIDE;
    const uint8_t piece = damier[coup.depart];
    damier[coup.depart] = VIDE;  // first: a capture may end on its own start square
    damier[coup.arrivee] = piece_a_l_arrivee(piece, coup.arrivee);
}
