// Putting our 24-bit pictures on the screen.
#pragma once

#include <memory>

#include "platform/bitmap.h"

class Fl_RGB_Image;

// Draws the picture unscaled with its top-left corner at (x, y), inside the current clip.
void draw_bitmap(const Bitmap& picture, int x, int y);

// The picture as the toolkit's image, for button glyphs and window icons. Glyphs show as the
// picture holds them: the intro's thumbnails have every colour of a board, so no colour of
// theirs may stand for a transparent button face.
std::unique_ptr<Fl_RGB_Image> toolkit_image(const Bitmap& picture);
