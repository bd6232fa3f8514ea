// The end of a game: its result, text and sound, the ratings of a rated match, and the time
// check of a rated match.
#pragma once

#include <cstdint>

class TForm1;

// Why the game ended.
constexpr uint8_t FIN_SANS_COUP_HUMAINS = 0;  // two humans: the side to move cannot move
constexpr uint8_t FIN_NULLE = 1;
constexpr uint8_t FIN_SANS_COUP = 2;     // after the computer's move: the side to move cannot move
constexpr uint8_t FIN_TEMPS_JOUEUR = 4;  // rated match: the player is over the time limit
constexpr uint8_t FIN_TEMPS_ORDINATEUR = 5;  // rated match: the computer is
constexpr uint8_t FIN_ABANDON = 6;           // the player resigned

// etat_match once a rated match's result is booked: no second result is booked.
constexpr uint8_t MATCH_RESERVE = 5;

void fin_partie(TForm1& form, uint8_t type);
// A game read from a file is judged as after a move: a side to move without a move has lost.
void juger_partie_chargee(TForm1& form);
// In a rated match, a side over its time loses.
void controle_temps(TForm1& form);
