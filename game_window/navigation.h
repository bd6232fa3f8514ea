// Moving in the game record: one half-move back or forward, to the start, to the end, or to a
// move chosen in the move list.
#pragma once

#include <cstdint>

// The side to move after half-move h of the recorded game: the colour of the piece that made
// half-move 1 moved first, and the sides alternate. With no recorded half-move, or a record
// that does not tell, it is `sinon`.
uint8_t trait_apres(int32_t h, uint8_t sinon);
