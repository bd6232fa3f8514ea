/*
 * Opens the display and places or frames the toolkit window behind a form; centring goes through
 * the same placing call and keeps the window's current size.
 */
#include "platform/window_placement.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/x.H>

#include "platform/form.h"

bool open_display() {
    if (fl_display) return true;
    // The toolkit ends the program when it cannot open the display; ask first.
    Display* connection = XOpenDisplay(nullptr);
    if (!connection) return false;
    // The connection just tested is handed to the toolkit, which then has no need to open its own.
    fl_open_display(connection);
    return true;
}

ScreenSize screen_size() {
    return {Fl::w(), Fl::h()};
}

void place_window(Form& form, int left, int top, int width, int height) {
    form.window()->resize(left, top, width, height);
}

void centre_on_screen(Form& form) {
    const ScreenSize screen = screen_size();
    const Fl_Double_Window& window = *form.window();
    // An 800-wide window on a 1920-wide screen gets its left edge at 560; one larger than the
    // screen gets a negative edge and sticks out equally on both sides.
    place_window(form, (screen.width - window.w()) / 2, (screen.height - window.h()) / 2,
                 window.w(), window.h());
}

void remove_border(Form& form) {
    form.window()->border(0);
}

void keep_above_others(Form& form) {
    form.window()->set_non_modal();
}
