/*
 * Watches the raw X events for focus coming into one of the program's windows and passes that
 * window to a single callback.
 */
#include "platform/window_focus.h"

#include <FL/Fl.H>
#include <FL/x.H>

namespace {

void (*on_focus)(Fl_Window*) = nullptr;

int watch(void* event, void*) {
    const auto* x = static_cast<const XEvent*>(event);
    // Grabs change the focus with another mode, and NotifyPointer only concerns the window under
    // the pointer; neither means that a window was activated.
    if (x->type != FocusIn || x->xfocus.mode != NotifyNormal || x->xfocus.detail == NotifyPointer)
        return 0;
    if (Fl_Window* window = fl_find(x->xfocus.window)) on_focus(window);
    return 0;
}

}  // namespace

void watch_window_focus(void (*focused)(Fl_Window* window)) {
    // The handler is added once; a later call only replaces the callback.
    if (!on_focus) Fl::add_system_handler(watch, nullptr);
    on_focus = focused;
}
