// Rendering the board pictures of one style and cutting its image set from them.
#pragma once

#include <array>
#include <functional>

#include "board_view/tile_positions.h"
#include "platform/bitmap.h"
#include "tools/render_contrast.h"
#include "tools/render_scene.h"

struct Rect {
    int x, y, w, h;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Runs fn(0) .. fn(n - 1) on a few threads; each call must write only its own results.
void parallel_for(int n, const std::function<void(int)>& fn);

// A linear colour averaged over a pixel's samples, as a picture colour.
Colour to_pixel(Vec3 linear);

// A small picture whose pixels each average a 4 x 4 grid of the colours at points (x, y) of it.
Bitmap sample_picture(int width, int height, const std::function<Vec3(double x, double y)>& at);

// The part of `picture` under `r`.
Bitmap crop(const Bitmap& picture, const Rect& r);

// The whole 3D picture of the style without pieces.
Bitmap render_picture(const Scene& scene);
// The smallest picture from the top-left corner that holds the whole board.
Rect bare_board_area(const Scene& scene);

// Tiles by content code and screen position, cut from the picture without pieces.
using ImageSet = std::array<std::array<Bitmap, NB_POSITIONS + 1>, NB_CODES>;

// Stands each piece on each position, sizes every position's tile to hold its pieces, checks
// that no piece reaches into another position's tile and measures how legible the pieces are;
// throws std::runtime_error when a piece reaches too far or the set misses a floor of
// legibility.
ImageSet render_image_set(const Scene& scene, const Bitmap& picture, Contrast& legibility);
