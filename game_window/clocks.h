// The two players' clocks on their 2D and 3D labels.
#pragma once

class TForm1;

// Both clocks from the shown minutes and seconds, as after a move in the game record or a reset.
void montrer_horloges(TForm1& form);

// The human to move ends the turn: the side's total becomes what its clock has counted.
void garder_temps_du_tour();

// A game set up or loaded: the clocks show its totals, and each side's turn counts from now.
void reprendre_horloges(TForm1& form);
