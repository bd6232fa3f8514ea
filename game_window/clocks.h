// The two players' clocks on their 2D and 3D labels.
#pragma once

#include <cstdint>

class TForm1;

// Both clocks from the shown minutes and seconds, as after a move in the game record or a reset.
void montrer_horloges(TForm1& form);

// The human to move ends the turn: the side's total becomes what its clock has counted.
void garder_temps_du_tour();

// A game set up or loaded: the clocks show its totals, and each side's turn counts from now.
void reprendre_horloges(TForm1& form);
// The totals of record h, the position an analysis reached, shown; a pause goes on.
void reprendre_horloges_de_la_fiche(TForm1& form, int32_t h);

// Play pauses while the position is set up, while an analysis walks the game and then waits for
// the player, while the new-game dialog, the chooser of a text file's games or a box or dialog
// is open. No clock counts during a pause; play resumes with every turn counting from then, so
// the side to move's clock goes on from the value it showed.
// A pause begins: the human to move keeps the seconds its clock has counted so far.
void arreter_horloges(TForm1& form);
// A pause may have ended: unless another one still holds play, the turns count from now.
void relancer_horloges(TForm1& form);
// The player plays on after an analysis (a click on the board, a move in the game record, the
// answer to the learning question, another game): the analysis holds the clocks no longer.
void reprendre_jeu(TForm1& form);
