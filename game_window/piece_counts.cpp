#include "game_window/piece_counts.h"

#include "engine/position.h"

TComptePieces pieces_sur(const TDamier& plateau) {
    TComptePieces n;
    for (int s = 1; s <= NB_CASES; ++s)
        if (plateau[s] >= PION_BLANC && plateau[s] <= DAME_NOIRE) ++n.par_code[plateau[s]];
    return n;
}

TComptePieces pieces_du_moteur() {
    TComptePieces n;
    for (int code = PION_BLANC; code <= DAME_NOIRE; ++code)
        n.par_code[code] = position.nb_pieces[code];
    return n;
}
