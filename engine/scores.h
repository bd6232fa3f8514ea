// Scores of the search and the evaluation, from the root side's point of view.
#pragma once

#include <cstdint>

// A win at ply p scores SCORE_GAIN - p; ±SCORE_GAIN is also the full window.
constexpr int16_t SCORE_GAIN = 32000;
// Beyond ±SCORE_DECIDE the game is decided: the driver stops deepening on such a score and the
// table stores it as decisive.
constexpr int16_t SCORE_DECIDE = 30000;
// Beyond ±LIMITE_DECIDE a score is a win or a loss: the search narrows no window and re-searches
// no move there, and the evaluation leaves it unscaled.
constexpr int16_t LIMITE_DECIDE = 31000;
