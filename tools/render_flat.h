// The tiles of the 2D board: the classic board and pieces seen from straight above.
#pragma once

#include <array>

#include "board_view/tile_positions.h"
#include "platform/bitmap.h"

// A dark tile covers its 41-pixel cell and the line beyond it, so that repainting a square
// also erases the double outline that marks it; a light tile fits between the dark ones.
constexpr int FLAT_DARK_TILE = 42;
constexpr int FLAT_LIGHT_TILE = 40;

struct FlatTiles {
    std::array<Bitmap, NB_CODES> squares;  // dark square by content code
    Bitmap light;
};

FlatTiles render_flat_tiles();

// The pictures of the position-setup panel: the dark square by content code, at this size.
constexpr int SETUP_PIECE_SIZE = 48;
std::array<Bitmap, NB_CODES> render_setup_pieces();
