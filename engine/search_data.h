// What the search nodes read besides their running state: the deepest ply they expand and the
// game record.
#pragma once

#include <array>
#include <cstdint>

#include "engine/move_lists.h"
#include "engine/scores.h"

constexpr int PLY_FEUILLE = 32;  // deeper nodes are evaluated, never expanded

// From and to squares of half-move n of the game record; (0, 0) outside the record.
struct TDemiCoup {
    uint8_t depart, arrivee;
    bool operator==(const TDemiCoup&) const = default;
};
TDemiCoup demi_coup(int n);
