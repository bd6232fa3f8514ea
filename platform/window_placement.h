// Where a form's window stands on the screen and how it is framed, for windows that cover the
// screen, stand in its middle or stay above the others.
#pragma once

class Form;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Opens the connection to the display; false when there is none.
bool open_display();
ScreenSize screen_size();

// Puts the window's top-left corner at (left, top) and gives its client area that size.
void place_window(Form& form, int left, int top, int width, int height);
void centre_on_screen(Form& form);
// A window without a frame or a title bar; before the form is first shown.
void remove_border(Form& form);
// The window stays above the application's other windows without blocking them.
void keep_above_others(Form& form);
