// The move list ListBox1: one line per move number, White's half-move then Black's.
#pragma once

class TForm1;

// Builds the list again from the game record, half-moves 1 to dernier_coup, and selects its
// last line.
void reconstruire_liste(TForm1& form);
