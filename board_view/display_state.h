// State of the game window that the board display reads and writes, in one aggregate that keeps
// the game's names as its fields: the displayed board, the view settings, and a board click
// waiting for the game loop.
#pragma once

#include <cstdint>

#include "engine/board.h"

struct TEtatAffichage {
    // The displayed board (squares 1 to 72 hold the codes 0 to 4). The game window copies it to
    // or from the engine board at every hand-over; the display only reads it.
    TDamier damier_affiche{BORD};
    // 1 while the view is flipped (black at the bottom).
    uint8_t damier_inverse = 0;
    // 1 while the square names are shown.
    uint8_t numeros_affiches = 0;
    // The style whose image set and background are loaded (0 for none yet).
    uint8_t style_damier = 0;
    // A board click waiting for the game loop (1 = waiting) and its 2D window coordinates.
    int32_t clic_en_attente = 0, clic_x = 0, clic_y = 0;
    // Where the player's last move landed when it was played on the click that picked the
    // piece up, 0 otherwise.
    uint8_t arrivee_au_ramassage = 0;
    // 1 once an intro thumbnail that could not be read has been reported, which happens once.
    uint8_t vignette_signalee = 0;
};

extern TEtatAffichage affichage;

// A click at 2D coordinates on the square where the player's move, played as the piece was
// picked up, has just landed, while the computer answers it: the player's own click on that
// move's target, which neither stops the answer nor picks the piece up again.
bool clic_sur_coup_joue(int x, int y);
