#include "platform/button_fit.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>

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
