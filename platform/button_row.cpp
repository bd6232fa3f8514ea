#include "platform/button_row.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <numeric>

void widen_to_captions(const std::vector<Fl_Button*>& row, const PlaceButton& place) {
    constexpr int GAP = 6;
    // From the right edge to the left.
    std::vector<std::size_t> order(row.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return row[a]->x() > row[b]->x(); });
    int shift = 0;
    for (const std::size_t index : order) {
        Fl_Button& button = *row[index];
        fl_font(button.labelfont(), button.labelsize());
        const int arrow = dynamic_cast<Fl_Return_Button*>(&button) ? button.h() : 0;
        const int wanted = static_cast<int>(fl_width(button.label())) + 2 * GAP + arrow;
        const int grow = std::max(0, wanted - button.w());
        shift += grow;
        if (place) {
            place(index, shift, grow);
        } else {
            button.resize(button.x() - shift, button.y(), button.w() + grow, button.h());
        }
    }
}
