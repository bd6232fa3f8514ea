// The move list ListBox1: one line per move number, White's half-move then Black's.
#pragma once

class TForm1;
struct TCoup;

// Builds the list again from the game record, half-moves 1 to dernier_coup, and selects its
// last line.
void reconstruire_liste(TForm1& form);

// The half-move just played on the engine board becomes the next record of the game, which
// then ends there, and the move list shows it.
void noter_demi_coup(TForm1& form, const TCoup& coup);
// A half-move played in the game, by the user or the computer: the side to move changes, which
// is the game's final side to move, and the half-move is noted.
void noter_coup_joue(TForm1& form, const TCoup& coup);
