// Draws every board picture the display loads: for each 3D style its picture, its bare board
// and its image set of 360 tiles; the 2D tiles; the intro thumbnails.
//   render_boards <data folder>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/render_flat.h"
#include "tools/render_thumbnails.h"
#include "tools/render_tiles.h"

namespace fs = std::filesystem;

namespace {

// Board depth, in cells, between a tile origin and the back edge of its cell: room for a
// king standing at the back of the cell.
constexpr double ORIGIN_LIFT = 0.25;

void save(const Bitmap& b, const fs::path& path) {
    b.save_bmp(path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_boards <data folder>\n");
        return 2;
    }
    const fs::path out = argv[1];
    const auto start = std::chrono::steady_clock::now();
    try {
        const Camera camera = board_camera(ORIGIN_LIFT);
        ImageSet set1;
        for (int n = 1; n <= NB_STYLES; ++n) {
            const Scene scene(style(n), camera);
            const Bitmap picture = render_picture(scene);
            save(picture, out / nom_fond_damier(n));
            save(crop(picture, bare_board_area(scene)), out / nom_damier_nu(n));
            const int jeu = jeu_du_style(n);
            Contrast legibility;
            ImageSet set = jeu == n ? render_image_set(scene, picture, legibility) : set1;
            if (jeu == n) {
                std::printf("style %d: %s\n", n, summary(legibility).c_str());
                const fs::path folder = out / dossier_jeu(jeu);
                fs::create_directories(folder);
                for (int code = 0; code < NB_CODES; ++code)
                    for (int p = 1; p <= NB_POSITIONS; ++p)
                        save(set[code][p], folder / nom_tuile_3d(jeu, code, p));
            }
            save(thumbnail_3d(picture, set), out / vignettes[n]);
            if (n == 1) set1 = std::move(set);
        }
        const FlatTiles flat = render_flat_tiles();
        const fs::path folder = out / dossier_jeu(1);
        for (int code = 0; code < NB_CODES; ++code)
            save(flat.squares[code], folder / tuiles_2d[code]);
        save(flat.light, folder / TUILE_CASE_CLAIRE);
        const auto pieces = render_setup_pieces();
        for (int code = 0; code < NB_CODES; ++code) save(pieces[code], folder / pieces_48[code]);
        save(thumbnail_2d(flat), out / vignettes[0]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_boards: %s\n", e.what());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("board pictures drawn in %.1f s\n", seconds);
    return 0;
}
