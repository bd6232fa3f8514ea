// A compact text form of a position, for the perft tool, the benchmarks and the tests:
//   <side to move>:W<white pieces>:B<black pieces>
// side to move is W or B; pieces are comma-separated squares (1 to 72) or ranges a-b, a K in
// front marks kings (K12 or K10-12). Example, the start position: "W:W43-72:B1-30".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/board.h"

inline constexpr std::string_view POSITION_DEPART = "W:W43-72:B1-30";

// Reads text into board (entry 0 BORD) and side; returns an error text, empty when the text is
// a position. A man on its own far row (it would have been crowned) is refused.
std::string parse_position(std::string_view text, TDamier& board, uint8_t& side);
