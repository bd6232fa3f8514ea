// The intro screen's thumbnails: each board with the pieces of the start position.
#pragma once

#include "platform/bitmap.h"
#include "tools/render_flat.h"
#include "tools/render_tiles.h"

// Sized to sit inside the 137 x 97 board buttons with their bevel.
constexpr int THUMBNAIL_WIDTH = 128;
constexpr int THUMBNAIL_HEIGHT = 88;

// The start position drawn as the display draws it: the tiles over the 3D picture, and the
// 2D board with its frame.
Bitmap start_position_3d(const Bitmap& picture, const ImageSet& set);
Bitmap start_position_2d(const FlatTiles& flat);

Bitmap thumbnail_3d(const Bitmap& picture, const ImageSet& set);
Bitmap thumbnail_2d(const FlatTiles& flat);
