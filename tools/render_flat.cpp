#include "tools/render_flat.h"

#include "tools/render_scene.h"
#include "tools/render_tiles.h"

namespace {

// Cell (col, row) of the board seen from above, `size` pixels to the cell.
template <typename Trace>
Bitmap draw_cell(int col, int row, int size, Trace trace) {
    return sample_picture(size, size, [&](double x, double y) {
        return trace(Ray{{col + x / size, 5, row + y / size}, {0, -1, 0}});
    });
}

// Diagonal neighbours overlap on one corner pixel, since a dark tile is a pixel wider than its
// cell. With one colour in the four corners of every dark tile, that pixel no longer depends on
// which of the two squares was painted last: the mean of the empty square's corners.
void share_corners(std::array<Bitmap, NB_CODES>& squares) {
    constexpr int LAST = FLAT_DARK_TILE - 1;
    constexpr std::array<std::array<int, 2>, 4> CORNERS = {
        {{0, 0}, {LAST, 0}, {0, LAST}, {LAST, LAST}}};
    auto mean = [&](uint8_t (*channel)(Colour)) {
        int sum = 0;
        for (const auto [x, y] : CORNERS) sum += channel(squares[VIDE].pixel(x, y));
        return static_cast<uint8_t>((sum + 2) / 4);
    };
    const Colour shared = rgb(mean(red_of), mean(green_of), mean(blue_of));
    for (Bitmap& tile : squares)
        for (const auto [x, y] : CORNERS) tile.set_pixel(x, y, shared);
}

Scene flat_scene() {
    return Scene(style(1), board_camera(0), Scene::Shadows::overhead);
}

// The dark cell (1, 0) by content code.
std::array<Bitmap, NB_CODES> draw_dark_squares(const Scene& scene, int size) {
    const Vec3 middle = {1.5, 0, 0.5};
    std::array<Bitmap, NB_CODES> squares;
    squares[VIDE] = draw_cell(1, 0, size, [&](const Ray& r) { return scene.trace(r); });
    for (uint8_t code : {PION_BLANC, DAME_BLANCHE, PION_NOIR, DAME_NOIRE}) {
        const bool king = code == DAME_BLANCHE || code == DAME_NOIRE;
        const int colour = code == PION_NOIR || code == DAME_NOIRE ? 1 : 0;
        const Piece piece{middle, king, 1};
        squares[code] = draw_cell(
            1, 0, size, [&](const Ray& r) { return scene.trace(r, piece).colour[colour]; });
    }
    return squares;
}

}  // namespace

FlatTiles render_flat_tiles() {
    const Scene scene = flat_scene();
    FlatTiles flat;
    flat.light = draw_cell(0, 0, FLAT_LIGHT_TILE, [&](const Ray& r) { return scene.trace(r); });
    flat.squares = draw_dark_squares(scene, FLAT_DARK_TILE);
    share_corners(flat.squares);
    return flat;
}

std::array<Bitmap, NB_CODES> render_setup_pieces() {
    return draw_dark_squares(flat_scene(), SETUP_PIECE_SIZE);
}
