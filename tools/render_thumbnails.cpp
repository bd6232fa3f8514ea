/*
 * Builds the start position at full size, by copying piece tiles onto a board, and then shrinks it
 * to a thumbnail. The 3D version starts from the rendered picture, while the 2D one draws its
 * frame and squares on a silver ground. Both thumbnails pass through the same area-averaging
 * reduction, and the square 2D board is then centred on a canvas of the common thumbnail size.
 */
#include "tools/render_thumbnails.h"

#include <cmath>

namespace {

constexpr TDamier DEPART = position_depart();
constexpr Colour SILVER = 0xC0C0C0;

// Copies every pixel without blending, so a tile has to bring its own background.
void draw(Bitmap& target, const Bitmap& tile, int x0, int y0) {
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) target.set_pixel(x0 + x, y0 + y, tile.pixel(x, y));
}

// Box-filtered reduction of the area `from` of the source into a w x h picture.
Bitmap reduce(const Bitmap& source, const Rect& from, int w, int h) {
    Bitmap out(w, h);
    // Source pixels per output pixel, usually not whole: 636 / 128 = 4.96875 across for the 3D
    // board.
    const double sx = double(from.w) / w, sy = double(from.h) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0, total = 0;
            const double x0 = from.x + x * sx, x1 = x0 + sx, y0 = from.y + y * sy, y1 = y0 + sy;
            for (int v = static_cast<int>(y0); v < std::ceil(y1); ++v)
                for (int u = static_cast<int>(x0); u < std::ceil(x1); ++u) {
                    // Each source pixel counts by how much of it the box covers. For x = 1 in the
                    // 3D thumbnail the box runs from 16.96875 to 21.9375: column 16 weighs
                    // 0.03125, columns 17 to 20 weigh 1 and column 21 weighs 0.9375.
                    const double wu = std::min<double>(u + 1, x1) - std::max<double>(u, x0);
                    const double wv = std::min<double>(v + 1, y1) - std::max<double>(v, y0);
                    const Colour c = source.pixel(u, v);
                    r += wu * wv * red_of(c);
                    g += wu * wv * green_of(c);
                    b += wu * wv * blue_of(c);
                    total += wu * wv;
                }
            out.set_pixel(x, y,
                          rgb(static_cast<uint8_t>(std::lround(r / total)),
                              static_cast<uint8_t>(std::lround(g / total)),
                              static_cast<uint8_t>(std::lround(b / total))));
        }
    return out;
}

}  // namespace

Bitmap start_position_3d(const Bitmap& picture, const ImageSet& set) {
    Bitmap board = picture;
    for (int p = 1; p <= NB_POSITIONS; ++p)
        draw(board, set[DEPART[p]][p], coord3d_x[p], coord3d_y[p]);
    return board;
}

Bitmap start_position_2d(const FlatTiles& flat) {
    constexpr int SIZE = 510;
    Bitmap board(SIZE, SIZE, SILVER);
    // A white square outline from 7 to 503 and a grey one shifted a pixel up and left, from 6 to
    // 502, together give an engraved line.
    for (int i = 7; i <= 503; ++i) {
        for (int j : {7, 503}) {
            board.set_pixel(i, j, 0xFFFFFF);
            board.set_pixel(j, i, 0xFFFFFF);
        }
        for (int j : {6, 502}) {
            board.set_pixel(i - 1, j, 0x808080);
            board.set_pixel(j, i - 1, 0x808080);
        }
    }
    // Each position brings a pair of tiles: a light square, and the dark square holding its
    // starting piece or none.
    for (int t = 1; t <= NB_POSITIONS; ++t) {
        const Point2 light = origine_case_claire(t);
        draw(board, flat.light, light.x, light.y);
        const Point2 dark = origine_case_2d(t);
        draw(board, flat.squares[DEPART[t]], dark.x, dark.y);
    }
    return board;
}

Bitmap thumbnail_3d(const Bitmap& picture, const ImageSet& set) {
    // The board with a little of the table around it, at the thumbnail's proportions.
    const Rect area = {12, 40, 636, 437};
    return reduce(start_position_3d(picture, set), area, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT);
}

Bitmap thumbnail_2d(const FlatTiles& flat) {
    // The source area spans pixels 6 to 503, exactly the outer edges of the frame lines.
    const Bitmap board =
        reduce(start_position_2d(flat), {6, 6, 498, 498}, THUMBNAIL_HEIGHT, THUMBNAIL_HEIGHT);
    Bitmap out(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, SILVER);
    // Leaves (128 - 88) / 2 = 20 silver columns on either side.
    draw(out, board, (THUMBNAIL_WIDTH - THUMBNAIL_HEIGHT) / 2, 0);
    return out;
}
