// Pieces of each side, for the window's counts, rules and judgements. A board the window shows or
// hands over is counted square by square; the engine's nb_pieces is read as the search left it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"

struct TComptePieces {
    std::array<int, 5> par_code{};  // entries PION_BLANC to DAME_NOIRE; entry 0 has no meaning

    int du_camp(uint8_t camp) const {
        return camp == BLANC ? par_code[PION_BLANC] + par_code[DAME_BLANCHE]
                             : par_code[PION_NOIR] + par_code[DAME_NOIRE];
    }
    int dames() const { return par_code[DAME_BLANCHE] + par_code[DAME_NOIRE]; }
    int total() const { return du_camp(BLANC) + du_camp(NOIR); }
};

// Squares 1 to 72 of a board.
TComptePieces pieces_sur(const TDamier& plateau);
// The engine's count, nb_pieces, as the search left it.
TComptePieces pieces_du_moteur();
