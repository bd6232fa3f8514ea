#include "engine/apply_move.h"

#include "engine/board_masks.h"

void appliquer_coup(const TCoup& coup) {
    for (int i = 0; i < coup.nb_prises; ++i) {
        const uint8_t q = coup.prises[i];
        basculer_masques(damier[q], q);
        damier[q] = VIDE;
    }
    const uint8_t piece = damier[coup.depart];
    basculer_masques(piece, coup.depart);
    damier[coup.depart] = VIDE;  // first: a capture may end on its own start square
    damier[coup.arrivee] = piece_a_l_arrivee(piece, coup.arrivee);
    basculer_masques(damier[coup.arrivee], coup.arrivee);
}
