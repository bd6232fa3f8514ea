// Putting our 24-bit pictures on the screen.
#pragma once

#include <memory>

#include "platform/bitmap.h"

class Fl_RGB_Image;

// Draws the picture unscaled with its top-left corner at (x, y), inside the current clip.
void draw_bitmap(const Bitmap& picture, int x, int y);

// A glyph for a button: pixels of the colour of the bottom-left pixel are transparent, as on
// the original buttons.
std::unique_ptr<Fl_RGB_Image> glyph_image(const Bitmap& picture);
