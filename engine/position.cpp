/*
 * Holds the searched position and recounts its pieces; codes outside PION_BLANC to DAME_NOIRE are
 * skipped.
 */
#include "engine/position.h"

TPositionRecherche position;

std::array<uint8_t, 5> pieces_par_code(const TDamier& plateau) {
    std::array<uint8_t, 5> n{};
    for (int s = 1; s <= NB_CASES; ++s)
        if (plateau[s] >= PION_BLANC && plateau[s] <= DAME_NOIRE) ++n[plateau[s]];
    return n;
}

void compter_pieces() {
    position.nb_pieces = pieces_par_code(position.damier);
}
