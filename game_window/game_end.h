// The end of a game, as move entry and the computer's move report it.
#pragma once

#include <cstdint>

class TForm1;

// Why the game ended.
constexpr uint8_t FIN_SANS_COUP_HUMAINS = 0;  // two humans: the side to move cannot move
constexpr uint8_t FIN_NULLE = 1;
constexpr uint8_t FIN_SANS_COUP = 2;     // after the computer's move: the side to move cannot move
constexpr uint8_t FIN_TEMPS_JOUEUR = 4;  // rated match: the player is over the time limit
constexpr uint8_t FIN_TEMPS_ORDINATEUR = 5;  // rated match: the computer is

void fin_partie(TForm1& form, uint8_t type);
// In a rated match, a side over its time loses.
void controle_temps(TForm1& form);
