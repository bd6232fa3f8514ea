// Playing a move on the engine board.
#pragma once

#include "engine/board.h"

// Removes the captured pieces, moves the piece and crowns a man that ends on its far row, on
// damier and its masks. nb_pieces is left to the caller.
void appliquer_coup(const TCoup& coup);

// Takes the move back: the squares it changed get their pieces of `avant`, the board before it,
// on damier and its masks.
void reprendre_coup(const TCoup& coup, const TDamier& avant);
