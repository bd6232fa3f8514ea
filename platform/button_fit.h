// How wide a push button must be to show its caption in the words in use, with room to spare:
// the rule by which our dialogs and the toolkit's file chooser widen their buttons.
#pragma once

class Fl_Button;

// The least width at which the caption, in the button's own font, stands clear of its bevel
// and, on a return button, of the arrow.
int button_width_for_caption(const Fl_Button& button);
