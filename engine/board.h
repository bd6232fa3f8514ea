// The engine board, its content codes, the square geometry and the move record.
#pragma once

#include <array>
#include <cstdint>

// Content codes of a square.
constexpr uint8_t VIDE = 0;
constexpr uint8_t PION_BLANC = 1;
constexpr uint8_t DAME_BLANCHE = 2;
constexpr uint8_t PION_NOIR = 3;
constexpr uint8_t DAME_NOIRE = 4;
constexpr uint8_t BORD = 10;  // square 0 only: every step off the board leads there
constexpr uint8_t PRIS = 15;  // a piece already jumped, only inside the capture recursions

// Side codes.
constexpr uint8_t BLANC = 0;
constexpr uint8_t NOIR = 1;

constexpr int NB_CASES = 72;             // dark squares, numbered 1 to 72 from the top row
constexpr int TAILLE_DAMIER = NB_CASES + 1;  // entry 0 is the border

using TDamier = std::array<uint8_t, TAILLE_DAMIER>;

// The board the engine searches and the game window hands over to it.
extern TDamier damier;
