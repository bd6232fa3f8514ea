/*
 * Mirrors a position and a range into an FLTK progress widget: each setter stores its value, then
 * show_position pushes all three.
 */
#include "platform/progress_bar.h"

#include <FL/Fl_Progress.H>

#include <algorithm>

ProgressBar::ProgressBar(Form& form, Control* parent, std::string name)
    : Control(form, parent, std::move(name), ControlKind::progress_bar) {
    auto* bar = new Fl_Progress(0, 0, 1, 1);
    bar->box(FL_DOWN_BOX);
    bar->selection_color(toolkit_colour(rgb(0, 0, 0x80)));  // the system's highlight colour
    set_widget(bar);
    set_colour(rgb(0xC0, 0xC0, 0xC0));
    show_position();
}

void ProgressBar::set_position(int position) {
    // Stored unclamped: 150 in 0..100 shows as 100, but as 150 after set_range(0, 200).
    position_ = position;
    show_position();
}

void ProgressBar::set_range(int minimum, int maximum) {
    minimum_ = minimum;
    // Keeps minimum_ <= maximum_, which std::clamp in show_position requires: set_range(10, 5)
    // gives 10..10.
    maximum_ = std::max(minimum, maximum);
    show_position();
}

void ProgressBar::show_position() {
    auto* bar = static_cast<Fl_Progress*>(widget());
    bar->minimum(static_cast<float>(minimum_));
    bar->maximum(static_cast<float>(maximum_));
    bar->value(static_cast<float>(std::clamp(position_, minimum_, maximum_)));
}
