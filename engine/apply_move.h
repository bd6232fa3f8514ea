// Playing a move on the engine board. Inline: perft plays every move of all but its last ply.
#pragma once

#include "engine/board.h"
#include "engine/board_masks.h"
#include "engine/position.h"

// Each mask is written once per move: a mask read whole just after its halves were written
// one by one waits for the writes to reach the cache.

// Removes the captured pieces, moves the piece and crowns a man that ends on its far row, on
// damier and its masks. nb_pieces is left to the caller.
inline void appliquer_coup(const TCoup& coup) {
    const uint8_t piece = position.damier[coup.depart];
    const uint8_t arrivee = piece_a_l_arrivee(piece, coup.arrivee);
    // The from and to squares cancel out when a capture ends where it started.
    const TMasque deplacement = masque_case[coup.depart] ^ masque_case[coup.arrivee];
    TMasque prises;
    for (int i = 0; i < coup.nb_prises; ++i) {
        prises |= masque_case[coup.prises[i]];
        position.damier[coup.prises[i]] = VIDE;
    }
    if (coup.nb_prises > 0) {
        const uint8_t pion_pris = piece < PION_NOIR ? PION_NOIR : PION_BLANC;
        position.masques_damier[pion_pris] &= ~prises;
        position.masques_damier[pion_pris + 1] &= ~prises;
    }
    if (arrivee == piece) {
        position.masques_damier[piece] ^= deplacement;
    } else {
        position.masques_damier[piece] ^= masque_case[coup.depart];
        position.masques_damier[arrivee] ^= masque_case[coup.arrivee];
    }
    position.masques_damier[VIDE] ^= deplacement ^ prises;
    position.damier[coup.depart] = VIDE;  // first: a capture may end on its own start square
    position.damier[coup.arrivee] = arrivee;
}

// Takes the move back: the squares it changed get their pieces of `avant`, the board before it,
// and the masks are those of that board.
inline void reprendre_coup(const TCoup& coup, const TDamier& avant, const TMasquesDamier& masques) {
    position.masques_damier = masques;
    position.damier[coup.arrivee] = VIDE;
    position.damier[coup.depart] = avant[coup.depart];
    for (int i = 0; i < coup.nb_prises; ++i)
        position.damier[coup.prises[i]] = avant[coup.prises[i]];
}
