// Push buttons that widen to show their captions whole, in whatever words they are given.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class Fl_Button;

// Moves the left edge of button `index` of the row `shift` pixels to the left and widens it by
// `grow` pixels.
using PlaceButton = std::function<void(std::size_t index, int shift, int grow)>;

// A row of push buttons that keeps its right edge: a button whose caption, in its label font,
// is wider than it widens to the left, and the buttons on its left move with it. A return
// button keeps room for its arrow. Without `place`, the buttons' widgets are moved themselves.
void widen_to_captions(const std::vector<Fl_Button*>& row, const PlaceButton& place = {});
