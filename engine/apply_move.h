// Playing a move on the engine board. Inline: perft plays every move of all but its last ply.
#pragma once

#include "engine/board.h"
#include "engine/board_masks.h"

// Both routines gather the changes of the free squares into one mask: the from and to squares
// cancel out when a capture ends where it started.

// Removes the captured pieces, moves the piece and crowns a man that ends on its far row, on
// damier and its masks. nb_pieces is left to the caller.
inline void appliquer_coup(const TCoup& coup) {
    const uint8_t piece = damier[coup.depart];
    const uint8_t arrivee = piece_a_l_arrivee(piece, coup.arrivee);
    TMasque vides = masque_case[coup.depart] ^ masque_case[coup.arrivee];
    for (int i = 0; i < coup.nb_prises; ++i) {
        const uint8_t q = coup.prises[i];
        masques_damier[damier[q]] ^= masque_case[q];
        vides ^= masque_case[q];
        damier[q] = VIDE;
    }
    masques_damier[piece] ^= masque_case[coup.depart];
    masques_damier[arrivee] ^= masque_case[coup.arrivee];
    masques_damier[VIDE] ^= vides;
    damier[coup.depart] = VIDE;  // first: a capture may end on its own start square
    damier[coup.arrivee] = arrivee;
}

// Takes the move back: the squares it changed get their pieces of `avant`, the board before it,
// on damier and its masks.
inline void reprendre_coup(const TCoup& coup, const TDamier& avant) {
    const uint8_t piece = avant[coup.depart];
    TMasque vides = masque_case[coup.depart] ^ masque_case[coup.arrivee];
    masques_damier[damier[coup.arrivee]] ^= masque_case[coup.arrivee];
    masques_damier[piece] ^= masque_case[coup.depart];
    damier[coup.arrivee] = VIDE;
    damier[coup.depart] = piece;
    for (int i = 0; i < coup.nb_prises; ++i) {
        const uint8_t q = coup.prises[i];
        masques_damier[avant[q]] ^= masque_case[q];
        vides ^= masque_case[q];
        damier[q] = avant[q];
    }
    masques_damier[VIDE] ^= vides;
}
