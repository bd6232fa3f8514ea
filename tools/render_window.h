// The pictures of the game window's controls (board_view/window_pictures.h), in the look of the
// classic board: glyphs of dark wood on the buttons' silver face, clock faces in each side's
// colour around the olive display, and pieces rendered as they stand on the boards.
#pragma once

#include "platform/bitmap.h"
#include "tools/render_scene.h"

// The silver of the window, its panels and its buttons.
constexpr Colour FACE = 0xC0C0C0;

enum class Glyph { back, forward, to_start, to_end, flip };
Bitmap draw_glyph(Glyph glyph, int size);

// The clock face of a side (0 white, 1 black).
Bitmap draw_clock_face(int side, int width, int height);

// A piece of the classic style seen from the front and above, standing on the window's silver
// face with its shadow, or on a dark square of the board.
enum class Ground { face, board };
Bitmap draw_piece(bool king, int side, int size, Ground ground);
