// Targets of a picked-up piece and the landing squares of captures, for entering a move jump by
// jump and for showing the computer's capture jump by jump.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/board.h"

// One capture path: jump k (1 to MAX_PRISES) at index k; only jumps 1 to prises_max count.
using TChemin = std::array<uint8_t, MAX_PRISES + 1>;
// Row m: captured squares, and landing squares, of path m. After cibles_piece row i goes with
// record i of the ply-1 list; after decomposer_prise row 0 holds the chosen capture's landings.
// The tables grow to the largest number of paths met and keep older rows beyond it.
extern std::vector<TChemin> chemins_prises;
extern std::vector<TChemin> chemins_arrivees;
extern uint32_t nb_cibles;   // targets recorded by cibles_piece
extern uint32_t nb_chemins;  // paths recorded by decomposer_prise

// Writes record nb_cibles of the ply-1 list (prises_max pieces of chemin_prise) and counts it.
void ajouter_cible(uint8_t depart, uint8_t arrivee);

// The targets of the piece on square: its longest captures (whatever side says and whatever
// other pieces could take), else its simple moves when it belongs to side (1 Black, else
// White). Replaces the ply-1 list; returns the number of targets.
uint32_t cibles_piece(uint8_t square, uint8_t side);

// Finds the landing squares of the capture of the piece on depart that takes prises, in order,
// into row 0 of chemins_arrivees; prises_max becomes the piece's capture count. The piece is
// left off the board. The to square takes no part in the match. Returns 1.
uint8_t decomposer_prise(uint8_t depart, uint8_t arrivee, std::array<uint8_t, MAX_PRISES> prises);
