#include "engine/position.h"

TPositionRecherche position;

void compter_pieces() {
    position.nb_pieces.fill(0);
    for (int s = 1; s <= NB_CASES; ++s) {
        const uint8_t piece = position.damier[s];
        if (piece >= PION_BLANC && piece <= DAME_NOIRE) ++position.nb_pieces[piece];
    }
}
