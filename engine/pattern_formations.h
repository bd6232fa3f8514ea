// Local pattern terms of the men, from the view of `side` (positive when good for it).
#pragma once

#include <cstdint>

// Holes behind each man on an inner square, men that can be taken, free squares ahead and
// lone triangles: -70 to +70. Read from masques_damier, which must describe damier.
int16_t eval_formations(uint8_t side);

// Men near the crowning row with a free road, by who is to move at the given ply and whether
// they can be stopped: -172 to +172.
int16_t eval_percees(uint8_t side, int ply);
