// The two players' clocks on their 2D and 3D labels.
#pragma once

class TForm1;

// Both clocks from the shown minutes and seconds, seconds without a leading zero, as after a
// move in the game record or a reset.
void montrer_horloges(TForm1& form);
