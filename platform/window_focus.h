// Focus coming into a top-level window from the window system. Kept apart because the window
// system's headers take names (TextFont, Window) that the rest of the layer uses.
#pragma once

class Fl_Window;

// `focused` runs for every window of ours that receives the focus.
void watch_window_focus(void (*focused)(Fl_Window* window));
