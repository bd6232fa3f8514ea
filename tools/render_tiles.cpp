/*
 * Renders the bare 3D board and cuts from it the tiles that show each position empty or with one
 * of the four pieces. For each position a man and a king are placed, traced into patches of
 * changed pixels, and laid over a crop of the bare picture. The tiles must be paintable in any
 * order, so the code throws if a piece leaves its tile's origin corner or enters another
 * position's tile. It also throws if the pieces contrast too little with the board. Rows and
 * patches are computed on several threads, and the checks and the cutting follow on the calling
 * thread.
 */
#include "tools/render_tiles.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Samples per side of a pixel: a few first, many where they disagree.
constexpr int FIRST_SAMPLES = 2;
constexpr int PICTURE_SAMPLES = 4;
// Largest difference in one colour channel, before to_pixel, that the first samples of a pixel may
// show without a second round.
constexpr double AGREEMENT = 0.05;
constexpr int PIECE_SAMPLES = 4;
constexpr int MIN_TILE = FIN_MARQUE_3D;  // a repaint must cover the move marker

// Starts inside out, so the first point added sets all four sides.
struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    void add(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

// Where a piece, its shadow included, can show in the picture.
Box piece_box(const Scene& scene, const Piece& piece) {
    Box box;
    const double r = scene.radius(piece), top = scene.height(piece);
    const Vec3 shadow = scene.shadow_end(piece);
    // Projects 64 points on each of three circles: the contact area at the base, the far end of
    // the shadow, and the top rim of the piece. The result is a close estimate, which render_patch
    // widens by a margin.
    for (int i = 0; i < 64; ++i) {
        const double a = i * 6.28318530718 / 64;
        const Vec3 round = {std::cos(a), 0, std::sin(a)};
        for (const Vec3& p : {piece.base + round * scene.contact_reach(piece),
                              shadow + round * scene.shadow_reach(piece),
                              piece.base + round * r + Vec3{0, top, 0}}) {
            double x, y;
            scene.camera().project(p, x, y);
            box.add(x, y);
        }
    }
    return box;
}

// A piece near the middle of the cell of the position, moved so that everything it draws lies
// right of and below the position's tile origin, and as far as possible from the tiles of the
// positions to its right.
Piece place_piece(const Scene& scene, int position, bool king) {
    const Vec3 middle = {colonne_case(position) + 0.5, 0, ligne_case(position) + 0.5};
    const uint32_t seed = hash3(position, 0, 0, 4242);
    // Measured as a king whatever `king` says, so the man and the king of a position stand on the
    // same spot.
    const Box box = piece_box(scene, {middle, true, seed});
    const double left = coord3d_x[position] + 1.0;
    // Stays at 1e9 when there is no neighbour on the right; a 0 in voisins means none.
    double right = 1e9;
    for (int direction : {1, 3})
        if (const int q = voisins[direction][position])
            right = std::min<double>(right, coord3d_x[q] - 1.0);
    double dx = 0;
    if (right < 1e9) dx = (left + right) / 2 - (box.x0 + box.x1) / 2;
    // Centring between the two limits comes first, then the left limit overrides it, because
    // tile_area rejects anything left of the origin. A piece too wide for the gap therefore
    // overhangs on the right.
    dx = std::max(dx, left - box.x0);
    // Moves the piece down only when its box starts too high, and never up.
    const double dy = std::max(0.0, coord3d_y[position] + 1.0 - box.y0);
    // Picture pixels to board cells near the piece.
    double x0, y0, xu, yu, xv, yv;
    // A small step along x and z gives the projection's local slopes, in pixels per cell. The
    // camera's mapping is treated as linear here, so the shift is approximate and tile_area checks
    // the outcome.
    const double e = 0.01;
    scene.camera().project(middle, x0, y0);
    scene.camera().project(middle + Vec3{e, 0, 0}, xu, yu);
    scene.camera().project(middle + Vec3{0, 0, e}, xv, yv);
    const double a = (xu - x0) / e, b = (xv - x0) / e, c = (yu - y0) / e, d = (yv - y0) / e;
    const double det = a * d - b * c;
    // Solves a·u + b·v = dx and c·u + d·v = dy for the board shift (u, v) by Cramer's rule. Height
    // stays 0, so the piece remains on the board.
    const Vec3 shift = {(d * dx - b * dy) / det, 0, (a * dy - c * dx) / det};
    return {middle + shift, king, seed};
}

// What a pixel of a patch shows: mostly board, mostly the piece's body, mostly its crown.
enum Part : uint8_t { BOARD, BODY, CROWN };

// The pixels a piece changes, with their colours for the white and the black piece.
struct Patch {
    Rect area{};
    std::vector<uint8_t> touched;
    std::vector<uint8_t> part;
    std::array<std::vector<Colour>, 2> colour;
};

// Traces one piece into a patch, both colours in one pass, since the white and the black piece
// share their geometry and so their touched pixels.
Patch render_patch(const Scene& scene, const Piece& piece) {
    const Box box = piece_box(scene, piece);
    Patch patch;
    // A margin of two or more pixels guards against the box being slightly too small, and the
    // clipping keeps the patch inside the picture. The right and lower bounds are exclusive.
    const int x0 = std::max(0, static_cast<int>(box.x0) - 2);
    const int y0 = std::max(0, static_cast<int>(box.y0) - 2);
    const int x1 = std::min(LARGEUR_IMAGE_3D, static_cast<int>(box.x1) + 3);
    const int y1 = std::min(HAUTEUR_IMAGE_3D, static_cast<int>(box.y1) + 3);
    patch.area = {x0, y0, x1 - x0, y1 - y0};
    const size_t n = static_cast<size_t>(patch.area.w) * patch.area.h;
    patch.touched.assign(n, 0);
    patch.part.assign(n, BOARD);
    patch.colour[0].assign(n, 0);
    patch.colour[1].assign(n, 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            auto ray = [&](int i, int j) {
                return scene.camera().ray(x + (i + 0.5) / PIECE_SAMPLES,
                                          y + (j + 0.5) / PIECE_SAMPLES);
            };
            // A cheaper first pass over the same sample points stops at the first hit. Pixels
            // without one stay untouched and are never traced.
            bool touched = false;
            for (int j = 0; j < PIECE_SAMPLES && !touched; ++j)
                for (int i = 0; i < PIECE_SAMPLES && !touched; ++i)
                    touched = scene.touches(ray(i, j), piece);
            if (!touched) continue;
            std::array<Vec3, 2> sum{};
            int body = 0;
            int crown = 0;
            for (int j = 0; j < PIECE_SAMPLES; ++j)
                for (int i = 0; i < PIECE_SAMPLES; ++i) {
                    const PieceView v = scene.trace(ray(i, j), piece);
                    sum[0] += v.colour[0];
                    sum[1] += v.colour[1];
                    body += v.body;
                    crown += v.crown;
                }
            const size_t k = static_cast<size_t>(y - y0) * patch.area.w + (x - x0);
            // A part needs three quarters of the 16 samples, that is 12. Crown samples are taken
            // off the body count: 13 body samples of which 3 are crown leave 10, so the pixel
            // stays BOARD.
            constexpr int SAMPLES = PIECE_SAMPLES * PIECE_SAMPLES;
            const double w = 1.0 / SAMPLES;
            patch.touched[k] = 1;
            // Edges that mix the piece with the board count for neither.
            if (4 * crown >= 3 * SAMPLES)
                patch.part[k] = CROWN;
            else if (4 * (body - crown) >= 3 * SAMPLES)
                patch.part[k] = BODY;
            patch.colour[0][k] = to_pixel(sum[0] * w);
            patch.colour[1][k] = to_pixel(sum[1] * w);
        }
    return patch;
}

// Calls f with picture coordinates, not patch ones, and with the index k into the patch's vectors.
template <typename F>
void for_each_touched(const Patch& patch, F f) {
    for (int y = 0; y < patch.area.h; ++y)
        for (int x = 0; x < patch.area.w; ++x) {
            const size_t k = static_cast<size_t>(y) * patch.area.w + x;
            if (patch.touched[k]) f(patch.area.x + x, patch.area.y + y, k);
        }
}

// The tile is anchored at the position's fixed origin and can grow only to the right and down,
// until it covers both the man and the king. A touched pixel above or left of the origin cannot be
// covered, hence the exception.
Rect tile_area(int position, const Patch& man, const Patch& king) {
    const int x0 = coord3d_x[position], y0 = coord3d_y[position];
    int x1 = x0 + MIN_TILE, y1 = y0 + MIN_TILE;
    for (const Patch* patch : {&man, &king})
        for_each_touched(*patch, [&](int x, int y, size_t) {
            if (x < x0 || y < y0)
                throw std::runtime_error("the piece on position " + std::to_string(position) +
                                         " reaches above or left of its tile origin at (" +
                                         std::to_string(x) + ", " + std::to_string(y) + ")");
            // The bounds are exclusive, so a touched pixel at x needs x1 to be at least x + 1.
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
        });
    return {x0, y0, x1 - x0, y1 - y0};
}

// Any painting order must give the same picture: no piece may change a pixel of another
// position's tile.
void check_apart(const Scene& scene,
                 const std::array<std::array<Patch, 2>, NB_POSITIONS + 1>& patches,
                 const std::array<Rect, NB_POSITIONS + 1>& tiles) {
    // Gathers every offending pair before throwing, so a single run names them all.
    std::string faults;
    for (int p = 1; p <= NB_POSITIONS; ++p)
        for (int q = 1; q <= NB_POSITIONS; ++q) {
            bool inside = false;
            for (const Patch& patch : patches[p])
                for_each_touched(patch, [&](int x, int y, size_t) {
                    inside = inside || (q != p && tiles[q].contains(x, y));
                });
            if (inside)
                faults.append(" ")
                    .append(std::to_string(p))
                    .append(" into ")
                    .append(std::to_string(q));
        }
    if (!faults.empty())
        throw std::runtime_error("style " + std::to_string(scene.style().number) +
                                 ": pieces reach into other tiles:" + faults);
}

// How well the pieces of one position read against the board and each other. The outline
// pairs each body pixel on the edge of a silhouette with the board two pixels out, past the
// pixels that mix both, as the board is without the piece and its shadow.
Contrast position_contrast(const Bitmap& picture, const std::array<Patch, 2>& patches) {
    PositionColours colours;
    for (int king = 0; king < 2; ++king) {
        const Patch& patch = patches[king];
        // Neighbours outside the patch count as board, which lets the outline search run past the
        // patch's edge.
        auto part = [&](int x, int y) {
            if (!patch.area.contains(x, y)) return BOARD;
            return static_cast<Part>(
                patch
                    .part[static_cast<size_t>(y - patch.area.y) * patch.area.w + x - patch.area.x]);
        };
        for (int side = 0; side < 2; ++side)
            for_each_touched(patch, [&](int x, int y, size_t k) {
                // Both sides share the part map and differ only in their colours.
                const Colour piece = patch.colour[side][k];
                if (patch.part[k] == CROWN) colours.crown[side].add(piece);
                if (patch.part[k] != BODY) return;
                colours.body[side][king].add(piece);
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (part(x + dx, y + dy) == BOARD && part(x + 2 * dx, y + 2 * dy) == BOARD) {
                        // Reads the bare picture rather than the patch, whose pixel there may hold
                        // the piece's shadow.
                        colours.outline[side][king].add(piece,
                                                        picture.pixel(x + 2 * dx, y + 2 * dy));
                        // One pair per pixel is enough; a corner pixel with two free sides would
                        // otherwise count twice.
                        break;
                    }
            });
    }
    return measure(colours);
}

}  // namespace

// Runs fn once for each index from 0 to n - 1 and returns when all are done. The order is not
// fixed, so calls must not write to the same data. Nor may fn throw, because an exception leaving
// a std::thread ends the program.
void parallel_for(int n, const std::function<void(int)>& fn) {
    // hardware_concurrency may return 0 when the count is unknown; the clamp then still gives one
    // thread.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            // The atomic increment hands each index to exactly one thread, and a thread that draws
            // slow items simply takes fewer.
            for (int i = next++; i < n; i = next++) fn(i);
        });
    for (auto& t : pool) t.join();
}

Colour to_pixel(Vec3 c) {
    // A soft shoulder keeps bright highlights from clipping flat.
    auto channel = [](double v) {
        // Negative values must go first, as pow of a negative base with this exponent is not a
        // number.
        v = std::max(0.0, v);
        // The curve leaves 0.8 with slope 1, so no edge shows, and approaches 1 without passing
        // it. An input of 1.0 becomes about 0.926, which the gamma step turns into 246.
        if (v > 0.8) v = 0.8 + 0.2 * (1 - std::exp(-(v - 0.8) / 0.2));
        return static_cast<uint8_t>(std::lround(255 * std::pow(v, 1 / 2.2)));
    };
    return rgb(channel(c.x), channel(c.y), channel(c.z));
}

// Averages 16 evenly spaced samples per pixel before to_pixel, so the mixing happens in linear
// light. The callback receives pixel coordinates with fractions, such as 0.125 and 0.375.
Bitmap sample_picture(int width, int height, const std::function<Vec3(double x, double y)>& at) {
    constexpr int SAMPLES = 4;
    Bitmap out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Vec3 sum;
            for (int j = 0; j < SAMPLES; ++j)
                for (int i = 0; i < SAMPLES; ++i)
                    sum += at(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES);
            out.set_pixel(x, y, to_pixel(sum * (1.0 / (SAMPLES * SAMPLES))));
        }
    return out;
}

Bitmap crop(const Bitmap& picture, const Rect& r) {
    Bitmap out(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) out.set_pixel(x, y, picture.pixel(r.x + x, r.y + y));
    return out;
}

Bitmap render_picture(const Scene& scene) {
    Bitmap picture(LARGEUR_IMAGE_3D, HAUTEUR_IMAGE_3D);
    // Each call writes only its own row.
    parallel_for(HAUTEUR_IMAGE_3D, [&](int y) {
        for (int x = 0; x < LARGEUR_IMAGE_3D; ++x) {
            auto average = [&](int n) {
                Vec3 sum, lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i) {
                        const Vec3 c =
                            scene.trace(scene.camera().ray(x + (i + 0.5) / n, y + (j + 0.5) / n));
                        sum += c;
                        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
                        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
                    }
                const double spread = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
                return std::pair{sum * (1.0 / (n * n)), spread};
            };
            auto [colour, spread] = average(FIRST_SAMPLES);
            // The second round takes 16 fresh samples and drops the first four. Flat areas thus
            // cost four rays a pixel and edges twenty.
            if (spread > AGREEMENT) colour = average(PICTURE_SAMPLES).first;
            picture.set_pixel(x, y, to_pixel(colour));
        }
    });
    return picture;
}

// Projects the eight corners of the framed board slab. The area starts at the picture's own
// corner, not at the board's left edge, and ends a few pixels past the board.
Rect bare_board_area(const Scene& scene) {
    Box box;
    const double lo = -FRAME_WIDTH, hi = BOARD_SIZE + FRAME_WIDTH;
    for (double x : {lo, hi})
        for (double z : {lo, hi})
            for (double y : {0.0, -BOARD_THICKNESS}) {
                double px, py;
                scene.camera().project({x, y, z}, px, py);
                box.add(px, py);
            }
    return {0, 0, std::min(LARGEUR_IMAGE_3D, static_cast<int>(box.x1) + 3),
            std::min(HAUTEUR_IMAGE_3D, static_cast<int>(box.y1) + 3)};
}

ImageSet render_image_set(const Scene& scene, const Bitmap& picture, Contrast& legibility) {
    // Positions count from 1, so entry 0 stays empty.
    std::array<std::array<Patch, 2>, NB_POSITIONS + 1> patches;  // man, king
    parallel_for(2 * NB_POSITIONS, [&](int i) {
        // Consecutive indices pair up: 0 and 1 are the man and king of position 1, 2 and 3 those
        // of position 2. Each call therefore fills its own patch.
        const int position = i / 2 + 1;
        const bool king = i % 2 == 1;
        patches[position][king] = render_patch(scene, place_piece(scene, position, king));
    });
    std::array<Rect, NB_POSITIONS + 1> tiles{};
    for (int p = 1; p <= NB_POSITIONS; ++p) tiles[p] = tile_area(p, patches[p][0], patches[p][1]);
    // Needs the final size of every tile, so it has to wait until the loop above has finished.
    check_apart(scene, patches, tiles);
    // Filled in before the test below, so the caller's object holds the measured values even when
    // this throws.
    legibility = {};
    for (int p = 1; p <= NB_POSITIONS; ++p)
        legibility.keep_worst(position_contrast(picture, patches[p]));
    if (const std::string fault = faults(legibility); !fault.empty())
        throw std::runtime_error("style " + std::to_string(scene.style().number) +
                                 ": pieces hard to read: " + fault);

    struct Kind {
        uint8_t code;
        bool king;
        int colour;
    };
    constexpr Kind kinds[] = {{PION_BLANC, false, 0},
                              {DAME_BLANCHE, true, 0},
                              {PION_NOIR, false, 1},
                              {DAME_NOIRE, true, 1}};
    ImageSet set;
    for (int p = 1; p <= NB_POSITIONS; ++p) {
        // The empty tile comes from the bare picture and doubles as the background of the other
        // four.
        set[VIDE][p] = crop(picture, tiles[p]);
        for (const Kind& kind : kinds) {
            Bitmap tile = set[VIDE][p];
            const Patch& patch = patches[p][kind.king];
            for_each_touched(patch, [&](int x, int y, size_t k) {
                // Tile coordinates stay in range because tile_area has already stretched the tile
                // over every touched pixel of both patches.
                tile.set_pixel(x - tiles[p].x, y - tiles[p].y, patch.colour[kind.colour][k]);
            });
            set[kind.code][p] = std::move(tile);
        }
    }
    return set;
}
