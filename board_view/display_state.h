// State of the game window that the board display reads and writes: the displayed board, the
// view settings, and a board click waiting for the game loop.
#pragma once

#include <cstdint>

#include "engine/board.h"

// The displayed board (squares 1 to 72 hold the codes 0 to 4). The game window copies it to or
// from the engine board at every hand-over; the display only reads it.
extern TDamier damier_affiche;

// 1 while the view is flipped (black at the bottom).
extern uint8_t damier_inverse;
// 1 while the square names are shown.
extern uint8_t numeros_affiches;
// The style whose image set and background are loaded (0 for none yet).
extern uint8_t style_damier;

// A board click waiting for the game loop (1 = waiting) and its 2D window coordinates.
extern int32_t clic_en_attente, clic_x, clic_y;
