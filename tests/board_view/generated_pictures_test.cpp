// Checks the board pictures that the build draws into the data folder against what the
// painting code relies on.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "board_view/tile_positions.h"
#include "platform/bitmap.h"

namespace {

// These numbers index the tile cache directly, so a set that jeu_du_style returns has to be listed
// here, or the style tests would read tiles that were never loaded. Set 2 is left out, and its
// slots stay default-constructed.
constexpr int SETS[] = {1, 3, 4, 5, 6, 7, 8};

// Joins a file name to the folder in TRAMDEK_DATA_DIR, or to the current folder when the variable
// is unset. Set names arrive with their subfolder already in front.
std::string data(const std::string& name) {
    const char* dir = std::getenv("TRAMDEK_DATA_DIR");
    return std::string(dir ? dir : ".") + "/" + name;
}

struct Rect {
    int x, y, w, h;
    // The right and bottom edges are exclusive: x = 10 with w = 5 covers 10 to 14. Two rectangles
    // that merely touch therefore share no pixel.
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The pixels where a piece tile differs from the empty tile of its position.
struct Footprint {
    // The box starts inverted, so the first differing pixel sets all four sides. With count 0 it
    // stays inverted and has no usable middle, so check count before using the corners.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    long count = 0;
    // Holds the running sum of the three channels while the tile is scanned and becomes the mean
    // only at the end; it stays 0 if nothing differs.
    double light = 0;  // mean brightness
};

class GeneratedPictures : public testing::Test {
  protected:
    // Runs once before the tests of this suite, which then share the loaded tiles and only read
    // them. A test that changed one would affect those after it.
    static void SetUpTestSuite() {
        for (int jeu : SETS)
            for (int code = 0; code < NB_CODES; ++code)
                for (int p = 1; p <= NB_POSITIONS; ++p)
                    tiles_[jeu][code][p] =
                        Bitmap::load_bmp(data(dossier_jeu(jeu) + "/" + nom_tuile_3d(jeu, code, p)));
    }

    static const Bitmap& tile(int jeu, int code, int p) { return tiles_[jeu][code][p]; }
    // The size comes from the empty tile, so the rectangle holds for a piece tile only while the
    // tiles of a position share one size, which the first test checks.
    static Rect area(int jeu, int p) {
        return {coord3d_x[p], coord3d_y[p], tile(jeu, VIDE, p).width(),
                tile(jeu, VIDE, p).height()};
    }

    // Compares a piece tile with the empty tile pixel by pixel, reading both at the same
    // coordinates, so the two must have the same size. A pixel of the piece that happens to match
    // the board beneath is not counted.
    static Footprint footprint(int jeu, int code, int p) {
        Footprint f;
        const Bitmap& piece = tile(jeu, code, p);
        const Bitmap& empty = tile(jeu, VIDE, p);
        for (int y = 0; y < piece.height(); ++y)
            for (int x = 0; x < piece.width(); ++x) {
                const Colour c = piece.pixel(x, y);
                if (c == empty.pixel(x, y)) continue;
                // Adding the tile's origin turns tile coordinates into picture coordinates, the
                // ones position_touchee takes.
                f.x0 = std::min(f.x0, x + coord3d_x[p]);
                f.y0 = std::min(f.y0, y + coord3d_y[p]);
                f.x1 = std::max(f.x1, x + coord3d_x[p]);
                f.y1 = std::max(f.y1, y + coord3d_y[p]);
                ++f.count;
                f.light += red_of(c) + green_of(c) + blue_of(c);
            }
        // Each counted pixel added three channels: two pixels with sums 300 and 600 give 900 / 6 =
        // 150. The guard avoids dividing by zero for a tile without a difference.
        if (f.count) f.light /= 3.0 * f.count;
        return f;
    }

    // The style's background as the loader leaves it: the bare board over the picture.
    static Bitmap background(int style) {
        // The bare board is copied over the picture's top-left corner, so the picture must be at
        // least as large. Outside that area the picture keeps its own pixels.
        Bitmap picture = Bitmap::load_bmp(data(nom_fond_damier(style)));
        const Bitmap bare = Bitmap::load_bmp(data(nom_damier_nu(style)));
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x) picture.set_pixel(x, y, bare.pixel(x, y));
        return picture;
    }

    // The extents let set numbers up to 8 and positions counted from 1 serve as indices without
    // conversion; position 0 stays unused.
    static inline Bitmap tiles_[9][NB_CODES][NB_POSITIONS + 1];
};

TEST_F(GeneratedPictures, TilesOfAPositionShareOneSizeThatCoversTheMarker) {
    for (int jeu : SETS)
        for (int p = 1; p <= NB_POSITIONS; ++p) {
            const Bitmap& empty = tile(jeu, VIDE, p);
            // A repaint of the tile has to wipe out a marker drawn on it, so a tile that ended
            // before the marker does would leave part of it behind.
            EXPECT_GE(empty.width(), FIN_MARQUE_3D) << jeu << " " << p;
            EXPECT_GE(empty.height(), FIN_MARQUE_3D) << jeu << " " << p;
            for (int code = 1; code < NB_CODES; ++code) {
                // The other tests walk one tile's size and read a second tile at the same
                // coordinates, which stays in bounds only if these sizes agree.
                EXPECT_EQ(tile(jeu, code, p).width(), empty.width()) << jeu << " " << p;
                EXPECT_EQ(tile(jeu, code, p).height(), empty.height()) << jeu << " " << p;
            }
        }
}

TEST_F(GeneratedPictures, EmptyTileIsTheBareBoardBeneathIt) {
    for (int style = 1; style <= NB_STYLES; ++style) {
        const Bitmap board = background(style);
        // These are fatal checks because the loops below read the board at tile positions, which a
        // smaller picture might not contain.
        ASSERT_EQ(board.width(), LARGEUR_IMAGE_3D);
        ASSERT_EQ(board.height(), HAUTEUR_IMAGE_3D);
        const int jeu = jeu_du_style(style);
        for (int p = 1; p <= NB_POSITIONS; ++p) {
            const Rect r = area(jeu, p);
            const Bitmap& empty = tile(jeu, VIDE, p);
            // Counting first gives one message per tile instead of one per wrong pixel; each
            // comparison adds 0 or 1.
            int differing = 0;
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x)
                    differing += empty.pixel(x, y) != board.pixel(r.x + x, r.y + y);
            EXPECT_EQ(differing, 0) << "style " << style << " position " << p;
        }
    }
}

TEST_F(GeneratedPictures, BlindPlayBareBoardCoversEveryTile) {
    for (int style = 1; style <= NB_STYLES; ++style) {
        const Bitmap bare = Bitmap::load_bmp(data(nom_damier_nu(style)));
        const int jeu = jeu_du_style(style);
        for (int p = 1; p <= NB_POSITIONS; ++p) {
            const Rect r = area(jeu, p);
            // x + w is the first column after the tile, so a tile that ends flush with the bare
            // board still passes.
            EXPECT_LE(r.x + r.w, bare.width()) << style << " " << p;
            EXPECT_LE(r.y + r.h, bare.height()) << style << " " << p;
        }
    }
}

// The rectangles of neighbouring tiles may overlap, but not where a piece is drawn. Otherwise
// repainting the neighbour could cut into the piece, and the result would depend on the painting
// order.
TEST_F(GeneratedPictures, NoPieceReachesIntoAnotherTile) {
    for (int jeu : SETS)
        for (int p = 1; p <= NB_POSITIONS; ++p)
            for (int code = 1; code < NB_CODES; ++code) {
                const Bitmap& piece = tile(jeu, code, p);
                const Bitmap& empty = tile(jeu, VIDE, p);
                int intrusions = 0;
                for (int y = 0; y < piece.height(); ++y)
                    for (int x = 0; x < piece.width(); ++x) {
                        // Only pixels that the piece changes are tested against the other tiles. A
                        // pixel lying in two of them counts twice, which does no harm as the
                        // expected total is zero.
                        if (piece.pixel(x, y) == empty.pixel(x, y)) continue;
                        for (int q = 1; q <= NB_POSITIONS; ++q)
                            intrusions +=
                                q != p && area(jeu, q).contains(x + coord3d_x[p], y + coord3d_y[p]);
                    }
                EXPECT_EQ(intrusions, 0) << "set " << jeu << " code " << code << " position " << p;
            }
}

TEST_F(GeneratedPictures, PressOnTheMiddleOfAPieceFindsItsPosition) {
    for (int jeu : SETS)
        for (int p = 1; p <= NB_POSITIONS; ++p)
            for (int code = 1; code < NB_CODES; ++code) {
                const Footprint f = footprint(jeu, code, p);
                // Must come before the middle is taken: an untouched box would give (1048576 - 1)
                // / 2 = 524287, far outside the picture.
                ASSERT_GT(f.count, 0) << "set " << jeu << " code " << code << " position " << p;
                // The middle is that of the bounding box, rounded down: columns 100 to 131 give
                // 115. It need not lie on a pixel of the piece.
                EXPECT_EQ(position_touchee((f.x0 + f.x1) / 2, (f.y0 + f.y1) / 2), p)
                    << "set " << jeu << " code " << code;
            }
}

TEST_F(GeneratedPictures, PiecesShowTheirColourAndKingsStandOut) {
    for (int jeu : SETS)
        for (int p = 1; p <= NB_POSITIONS; ++p) {
            const Footprint white_man = footprint(jeu, PION_BLANC, p);
            const Footprint black_man = footprint(jeu, PION_NOIR, p);
            // The mean covers everything that differs from the empty tile, not just the body of
            // the piece. The margin of 40 asks for a plain contrast rather than any difference at
            // all.
            EXPECT_GT(white_man.light, black_man.light + 40) << "set " << jeu << " position " << p;
            EXPECT_GT(footprint(jeu, DAME_BLANCHE, p).light,
                      footprint(jeu, DAME_NOIRE, p).light + 40)
                << "set " << jeu << " position " << p;
            // A king (crowned, and taller) looks clearly unlike a man.
            for (auto [man, king] :
                 {std::pair{PION_BLANC, DAME_BLANCHE}, {PION_NOIR, DAME_NOIRE}}) {
                long differing = 0;
                const Bitmap &a = tile(jeu, man, p), &b = tile(jeu, king, p);
                for (int y = 0; y < a.height(); ++y)
                    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
                // The whole tiles are compared, so parts of the king outside the man's footprint
                // count too. For a man of 402 pixels the limit is 402 / 4 = 100, and at least 101
                // must differ.
                EXPECT_GT(differing, footprint(jeu, man, p).count / 4)
                    << "set " << jeu << " position " << p;
            }
        }
}

TEST(GeneratedFlatTiles, DarkTilesCoverTheSquareOutline) {
    const Bitmap light = Bitmap::load_bmp(data(dossier_jeu(1) + "/" + TUILE_CASE_CLAIRE));
    const Bitmap empty = Bitmap::load_bmp(data(dossier_jeu(1) + "/" + tuiles_2d[VIDE]));
    // The outline of a marked square runs from x + 9 to x + 50 of its column's 41-pixel step.
    EXPECT_EQ(empty.width(), 42);
    // At a 41-pixel step, 42-pixel dark tiles overlap the next row and column by one pixel. A
    // 40-pixel light tile then fills x + 10 to x + 49, between dark tiles that end at x + 9 and
    // start again at x + 50.
    EXPECT_EQ(empty.height(), 42);
    // A light tile fits between the dark tiles one pixel right of and below its cell origin.
    EXPECT_EQ(light.width(), PAS_2D - 1);
    EXPECT_EQ(light.height(), PAS_2D - 1);
    // The middle of a man: white or black.
    auto middle = [&](uint8_t code) {
        const Bitmap piece = Bitmap::load_bmp(data(dossier_jeu(1) + "/" + tuiles_2d[code]));
        const Colour c = piece.pixel(piece.width() / 2, piece.height() / 2);
        // Returns the sum of the channels, not their mean, which is why the limits below are
        // multiplied by 3.
        return red_of(c) + green_of(c) + blue_of(c);
    };
    EXPECT_GT(middle(PION_BLANC), 3 * 170);
    EXPECT_LT(middle(PION_NOIR), 3 * 90);
    for (int code = 1; code < NB_CODES; ++code) {
        const Bitmap piece = Bitmap::load_bmp(data(dossier_jeu(1) + "/" + tuiles_2d[code]));
        EXPECT_EQ(piece.width(), empty.width());
        EXPECT_EQ(piece.height(), empty.height());
        EXPECT_NE(piece, empty) << code;
        // Nothing of the piece touches the tile's rim, so neighbouring squares join cleanly.
        for (int i = 0; i < piece.width(); ++i) {
            // One index walks both rows and columns, which works because the tiles are square.
            EXPECT_EQ(piece.pixel(i, 0), empty.pixel(i, 0));
            EXPECT_EQ(piece.pixel(0, i), empty.pixel(0, i));
            EXPECT_EQ(piece.pixel(i, piece.height() - 1), empty.pixel(i, piece.height() - 1));
            EXPECT_EQ(piece.pixel(piece.width() - 1, i), empty.pixel(piece.width() - 1, i));
        }
    }
}

// Diagonally adjacent dark squares overlap on one corner pixel: the bottom-right corner of the
// upper square on the top-left one of the lower, or its bottom-left corner on the top-right one.
// Whichever tiles the two squares show, that pixel must not depend on which was painted last.
TEST(GeneratedFlatTiles, DiagonalNeighboursAgreeOnTheirSharedCorner) {
    std::array<Bitmap, NB_CODES> tiles;
    for (int code = 0; code < NB_CODES; ++code)
        tiles[code] = Bitmap::load_bmp(data(dossier_jeu(1) + "/" + tuiles_2d[code]));
    // Serves as the last column and the last row alike, so it relies on square tiles; a width of
    // 42 gives 41.
    const int last = tiles[VIDE].width() - 1;
    for (int upper = 0; upper < NB_CODES; ++upper)
        for (int lower = 0; lower < NB_CODES; ++lower) {
            // As the pairs include each code with each other one and with itself, this holds only
            // if the bottom-right pixel of every tile equals the top-left pixel of every tile. The
            // check below asks the same of the other two corners.
            EXPECT_EQ(tiles[upper].pixel(last, last), tiles[lower].pixel(0, 0))
                << upper << " over " << lower << " to the right";
            EXPECT_EQ(tiles[upper].pixel(0, last), tiles[lower].pixel(last, 0))
                << upper << " over " << lower << " to the left";
        }
}

TEST(GeneratedThumbnails, AllNineFitTheirButtons) {
    for (const char* name : vignettes) {
        const Bitmap b = Bitmap::load_bmp(data(name));
        EXPECT_LE(b.width(), 137) << name;
        EXPECT_LE(b.height(), 97) << name;
        // The lower limit catches a thumbnail that fits merely because it is far too small;
        // accepted widths run from 101 to 137.
        EXPECT_GT(b.width(), 100) << name;
    }
}

}  // namespace
