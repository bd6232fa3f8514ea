// Draws the pictures of the game window's controls and its icon (board_view/window_pictures.h).
//   render_window_pictures <data folder>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "board_view/window_pictures.h"
#include "tools/render_window.h"

namespace fs = std::filesystem;

namespace {

using Drawing = std::function<Bitmap(int width, int height)>;

// The width alone sets the side of the square picture; the height is ignored, as it is for pieces.
Drawing glyph(Glyph g) {
    return [g](int width, int) { return draw_glyph(g, width); };
}

Drawing piece(bool king, int side, Ground ground) {
    return [=](int width, int) { return draw_piece(king, side, width, ground); };
}

Drawing clock_face(int side) {
    return [side](int width, int height) { return draw_clock_face(side, width, height); };
}

// Filled before main starts, but the entries only hold what to draw: nothing is rendered until
// draw calls one with the image's size. Lookup is by control name, so the order of entries does
// not matter.
const std::map<std::string, Drawing> drawings = {
    {"SpeedButton1", glyph(Glyph::back)},
    {"SpeedButton2", glyph(Glyph::forward)},
    {"SpeedButton4", glyph(Glyph::to_start)},
    {"SpeedButton5", glyph(Glyph::to_end)},
    {"SpeedButton3", glyph(Glyph::flip)},
    {"Image1", clock_face(1)},
    {"Image2", clock_face(0)},
    {"Image4", piece(false, 1, Ground::face)},
    {"Image3", piece(false, 0, Ground::face)},
    {"Image10", piece(true, 0, Ground::face)},
    {"", piece(true, 0, Ground::board)},  // the icon
};

// An image whose control has no entry in drawings throws here, before its file is touched, and the
// message names that file.
void draw(const ImageFenetre& image, const fs::path& out) {
    const auto it = drawings.find(image.controle);
    if (it == drawings.end())
        throw std::runtime_error(std::string("no drawing for ") + image.fichier);
    it->second(image.largeur, image.hauteur).save_bmp((out / image.fichier).string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_window_pictures <data folder>\n");
        return 2;
    }
    // The first exception ends the run with status 1, and pictures saved before it stay in the
    // folder. A wrong argument count gives 2 instead.
    try {
        for (const ImageFenetre& image : images_fenetre) draw(image, argv[1]);
        draw(ICONE_FENETRE, argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_window_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
