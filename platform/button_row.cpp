#include "platform/button_row.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <numeric>

namespace {

// Between the caption and each end of the button: its bevel and a few pixels beyond.
constexpr int ROOM = 7;
// A return button draws its arrow in a square of its height 4 pixels in from its right end,
// and centres the caption on what is left of the button plus 8 pixels of that square.
constexpr int ARROW_LEND = 8;

}  // namespace

int button_width_for_caption(const Fl_Button& button) {
    if (!button.label()) return 0;
    fl_font(button.labelfont(), button.labelsize());
    int caption = 0, height = 0;
    fl_measure(button.label(), caption, height, 0);
    const bool arrow = dynamic_cast<const Fl_Return_Button*>(&button) != nullptr;
    return caption + 2 * ROOM + (arrow ? button.h() + ARROW_LEND : 0);
}

void widen_to_captions(const std::vector<Fl_Button*>& row, const PlaceButton& place) {
    // From the right edge to the left.
    std::vector<std::size_t> order(row.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return row[a]->x() > row[b]->x(); });
    int shift = 0;
    for (const std::size_t index : order) {
        Fl_Button& button = *row[index];
        const int grow = std::max(0, button_width_for_caption(button) - button.w());
        shift += grow;
        if (place) {
            place(index, shift, grow);
        } else {
            button.resize(button.x() - shift, button.y(), button.w() + grow, button.h());
        }
    }
}
