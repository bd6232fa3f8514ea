// Push buttons that widen to show their captions whole, in whatever words they are given.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class Fl_Button;

// The least width at which the caption, in the button's own font, stands clear of its bevel
// and, on a return button, of the arrow.
int button_width_for_caption(const Fl_Button& button);

// Moves the left edge of button `index` of the row `shift` pixels to the left and widens it by
// `grow` pixels.
using PlaceButton = std::function<void(std::size_t index, int shift, int grow)>;

// A row of push buttons that keeps its right edge: a button narrower than its caption needs
// widens to the left, and the buttons on its left move with it. Without `place`, the buttons'
// widgets are moved themselves.
void widen_to_captions(const std::vector<Fl_Button*>& row, const PlaceButton& place = {});
