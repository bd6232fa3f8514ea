// Move entry by board clicks: the state kept between two clicks.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"

// Marks of the squares the user may click next.
constexpr uint8_t MARQUE_SUIVANTE = 1;       // a next landing or a target
constexpr uint8_t MARQUE_DESTINATION = 100;  // the destination of exactly one candidate

// Frame colours, 0x00BBGGRR.
constexpr uint32_t COULEUR_PIECE_PRISE = 0x0000FF;
constexpr uint32_t COULEUR_ETAPE = 0xFF0000;
constexpr uint32_t COULEUR_CIBLE = 0xFF00FF;
constexpr uint32_t COULEUR_ARRIVEE_ORDINATEUR = 0xFFFF00;
constexpr uint32_t COULEUR_DEPART_ORDINATEUR = 0xC0C0C0;

class TForm1;

// A piece picked up is put back, its frames taken off the board: a game begun, read or set up,
// or a turn handed to the computer, starts with nothing in hand.
void lacher_piece(TForm1& form);

// Waits at least `ms` milliseconds without handling events.
void attendre_ms(uint32_t ms);
