// The window after a game was read from a file.
#pragma once

class TForm1;

// Checks the item of the loaded level and shows its minutes.
void cocher_niveau_charge(TForm1& form);
// Length, position, move list, names and counts of the game just read.
void montrer_partie_chargee(TForm1& form);
