/*
 * Both counts go through one helper, which copies only the codes PION_BLANC to DAME_NOIRE, so
 * entry 0 stays zero whatever the source holds.
 */
#include "game_window/piece_counts.h"

#include "engine/position.h"

namespace {
TComptePieces depuis(const std::array<uint8_t, 5>& par_code) {
    TComptePieces n;
    for (int code = PION_BLANC; code <= DAME_NOIRE; ++code) n.par_code[code] = par_code[code];
    return n;
}
}  // namespace

TComptePieces pieces_sur(const TDamier& plateau) {
    return depuis(pieces_par_code(plateau));
}

TComptePieces pieces_du_moteur() {
    return depuis(position.nb_pieces);
}
