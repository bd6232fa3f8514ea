// What the search nodes read besides their running state: the deepest ply they expand and the
// game record.
#pragma once

#include <array>
#include <cstdint>

#include "engine/move_lists.h"
#include "engine/scores.h"

constexpr int PLY_FEUILLE = 32;  // deeper nodes are evaluated, never expanded

// Consecutive capture-free plies on the path.
extern uint8_t coups_calmes;
extern int16_t extension_promotion;
// Root-move depth correction: -1 or -2 make the horizon of a root move come earlier.
extern int32_t ajustement_racine;
// Capture count of the list of the node being expanded.
extern uint8_t nb_prises_coup;

// From and to squares of half-move n of the game record; (0, 0) outside the record.
struct TDemiCoup {
    uint8_t depart, arrivee;
    bool operator==(const TDemiCoup&) const = default;
};
TDemiCoup demi_coup(int n);
