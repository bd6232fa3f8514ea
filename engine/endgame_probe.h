// Choice of the endgame database that serves the material on the board.
#pragma once

#include <cstdint>

// When the pieces on damier match one of the sixteen databases (two pieces, or three with at
// least one a side), counted from the view of `cote_au_trait`, sets `score` from that probe,
// called with (`racine`, `ply`), and returns true.
bool sonder_finale_materiel(uint8_t cote_au_trait, uint8_t racine, uint8_t ply, int16_t& score);
