// The landings of a capture shown one by one, for the user's move and the computer's alike.
#pragma once

#include <cstdint>

class TForm1;

// The messages waiting are handled; false when a command run meanwhile moved in the game record
// or replaced the game, which abandons the move being shown.
bool pomper();

// The piece stands at least 500 ms on each landing before the last, then on its arrival until
// 1000 ms have passed since the last landing was shown. `atterrissages` holds the landings in
// jump order from index 1. Returns false when the move was abandoned while it was shown.
bool montrer_prise(TForm1& form, uint8_t piece, const uint8_t* atterrissages, int nb_prises,
                   uint8_t arrivee);
