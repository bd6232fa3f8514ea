// The move list ListBox1: one line per move number, White's half-move then Black's. Each
// half-move stands under its own colour: in a game that Black began, line 1 holds Black's
// half-move alone, after White's empty place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ListBox;
class TForm1;
struct TCoup;

// The line (from 0) that holds half-move h of the record.
int32_t ligne_du_demi_coup(int32_t h);
// How many lines half-moves 1 to h fill to their end.
int32_t lignes_completes(int32_t h);
// The half-move a double click on the line reaches from half-move h: the position of that line
// with the same side to move, before the line's first half-move or after it.
int32_t demi_coup_de_la_ligne(int32_t ligne, int32_t h);

// Builds the list again from the game record, half-moves 1 to dernier_coup, and selects its
// last line.
void reconstruire_liste(TForm1& form);

// The lines of the list that hold half-moves 1 to n, the last one without the half-move that
// follows n on it: the game up to the half-move shown, as the printout and the text file give it.
std::vector<std::string> lignes_jusqu_au_coup(const ListBox& coups, int32_t n);

// The half-move just played on the engine board becomes the next record of the game, which
// then ends there, and the move list shows it.
void noter_demi_coup(TForm1& form, const TCoup& coup);
// A half-move played in the game, by the user or the computer: the side to move changes, which
// is the game's final side to move, and the half-move is noted.
void noter_coup_joue(TForm1& form, const TCoup& coup);
