// The 2D board on the main window's canvas: where each square and light cell goes, flipped and
// not, the frame, the marks, the names and the flip command.
#include <set>
#include <tuple>
#include <utility>

#include "board_view/board_images.h"
#include "board_view/display_state.h"
#include "board_view/painting_2d.h"
#include "board_window_fixture.h"
#include "engine/board.h"
#include "platform/form.h"
#include "platform/image_control.h"

namespace {

using Painting2d = BoardWindowTest;

// White to move, with 30 men a side on the 72 dark squares; squares 31 to 42 are empty.
constexpr std::string_view START = "W:W43-72:B1-30";

// The square that a dark cell shows, worked out from the cell as move entry reads a click.
int square_in_cell(int row, int column, bool flipped) {
    // Each row has six dark cells, and halving the column numbers them 0 to 5 whether the row
    // starts dark or light: row 0, column 1 gives 1, and row 1, column 0 gives 7. Flipping
    // reverses the count, so 1 becomes 72.
    const int square = 6 * row + column / 2 + 1;
    return flipped ? 73 - square : square;
}

TEST_F(Painting2d, SquaresGoToTheCellsOfTheirScreenPositions) {
    use_flat_tiles();
    show_position("W:WK6,45,72:B1,23,K67");
    for (const bool flipped : {false, true}) {
        affichage.damier_inverse = flipped;
        placer_pions(form());
        const Canvas& canvas = form().canvas();
        for (int row = 0; row < 12; ++row)
            for (int column = (row + 1) % 2; column < 12; column += 2) {
                const int square = square_in_cell(row, column, flipped);
                // The tile's corner pixel has its own colour, so together with the next pixel
                // inwards this pins the origin exactly. A tile one pixel too far down and right
                // would show its corner at + 10, and one too far up and left its inner colour at +
                // 9.
                EXPECT_EQ(canvas.pixel(41 * column + 9, 41 * row + 9),
                          corner_colour(affichage.damier_affiche[square]))
                    << "square " << square << (flipped ? " flipped" : "");
                EXPECT_EQ(canvas.pixel(41 * column + 10, 41 * row + 10),
                          tile_colour(affichage.damier_affiche[square]));
            }
    }
}

TEST_F(Painting2d, CellOriginsOfTheCornerSquares) {
    use_flat_tiles();
    show_position(START);
    // Written out as plain numbers so that they do not depend on square_in_cell. Square 72 is row
    // 11, column 10, hence 41 × 10 + 9 = 419 and 41 × 11 + 9 = 460; flipped, it takes the place of
    // square 1.
    const std::tuple<int, bool, int, int> cases[] = {
        {1, false, 50, 9}, {7, false, 9, 50},   {72, false, 419, 460},
        {72, true, 50, 9}, {1, true, 419, 460},
    };
    for (const auto& [square, flipped, x, y] : cases) {
        affichage.damier_inverse = flipped;
        placer_pions(form());
        EXPECT_EQ(form().canvas().pixel(x, y), corner_colour(affichage.damier_affiche[square]))
            << "square " << square;
    }
}

TEST_F(Painting2d, LightCellsLieOnePixelInsideTheirCellsInBothViews) {
    use_flat_tiles();
    for (const bool flipped : {false, true}) {
        affichage.damier_inverse = flipped;
        placer_pions(form());
        // Cells (0, 0), (1, 1) and (11, 11) of the diagonal, the last at 41 × 11 + 10 = 461. The
        // loop below covers the remaining light cells through the formula.
        for (const auto& [x, y] : {std::pair{10, 10}, {51, 51}, {461, 461}})
            EXPECT_EQ(form().canvas().pixel(x, y), LIGHT_CORNER) << x << "," << y;
        for (int row = 0; row < 12; ++row)
            for (int column = row % 2; column < 12; column += 2)
                EXPECT_EQ(form().canvas().pixel(41 * column + 10, 41 * row + 10), LIGHT_CORNER);
    }
}

TEST_F(Painting2d, BeforeTheStartUpARepaintDrawsNothing) {
    show_position(START);
    const Bitmap before = form().canvas().bitmap();
    const Bitmap picture_before = image().picture();
    // No tiles have been loaded at this point, so both views must stay as they were, while the
    // canvas still ends up with the usual pen and brush colours.
    placer_pions(form());
    EXPECT_EQ(form().canvas().bitmap(), before);
    EXPECT_EQ(image().picture(), picture_before);
    EXPECT_EQ(form().canvas().pen_colour, NOIR_TRAIT);
    EXPECT_EQ(form().canvas().brush_colour, ARGENT);
}

TEST_F(Painting2d, FrameOnceTheFileMenuIsVisible) {
    use_flat_tiles();
    // The visible file menu is what makes placer_pions draw the frame, so it has to be set before
    // the call.
    form().menu_item("Fichier1").set_visible(true);
    placer_pions(form());
    const Canvas& canvas = form().canvas();
    constexpr Colour white = 0xFFFFFF;
    constexpr Colour grey = 0x808080;
    // The white outline runs from 7 to 503 and the grey one from 6 to 502, one pixel up and to the
    // left. Sampling both ends as well as a middle point catches a line that stops one pixel
    // short.
    for (const int along : {7, 100, 503}) {
        EXPECT_EQ(canvas.pixel(along, 7), white);
        EXPECT_EQ(canvas.pixel(7, along), white);
        EXPECT_EQ(canvas.pixel(503, along), white);
        EXPECT_EQ(canvas.pixel(along, 503), white);
    }
    for (const int along : {6, 100, 502}) {
        EXPECT_EQ(canvas.pixel(along, 6), grey);
        EXPECT_EQ(canvas.pixel(6, along), grey);
        EXPECT_EQ(canvas.pixel(502, along), grey);
        EXPECT_EQ(canvas.pixel(along, 502), grey);
    }
    // The first two points lie just outside the frame. (503, 6) is beyond the grey line's end and
    // above the white one's start, so neither may reach it.
    EXPECT_EQ(canvas.pixel(5, 5), ARGENT);
    EXPECT_EQ(canvas.pixel(504, 504), ARGENT);
    EXPECT_EQ(canvas.pixel(503, 6), ARGENT);
    EXPECT_EQ(canvas.pen_colour, NOIR_TRAIT);
    EXPECT_EQ(canvas.brush_colour, ARGENT);
}

// Pixels of the two nested outlines of the cell whose corner is (x, y) = 41 × (column, row).
// The path closes through the bottom-left corner of the outer square, which fills it; the
// top-right one stays open.
std::set<std::pair<int, int>> outline(int x, int y) {
    std::set<std::pair<int, int>> pixels{{x + 9, y + 50}};
    // The squares span 9 to 49 and 10 to 50. Their sides meet and cross, and the set absorbs the
    // pixels inserted more than once.
    for (const int d : {9, 10})
        for (int i = 0; i <= 40; ++i) {
            pixels.insert({x + d + i, y + d});
            pixels.insert({x + d + i, y + d + 40});
            pixels.insert({x + d, y + d + i});
            pixels.insert({x + d + 40, y + d + i});
        }
    return pixels;
}

TEST_F(Painting2d, MarkIsTwoOutlinesOnePixelApartAndThePenKeepsItsColour) {
    use_flat_tiles();
    // The last two numbers are the cell's corner before the offset of 9. Square 20 flipped is
    // shown at position 53, which is row 8, column 9.
    const std::tuple<int, bool, int, int> cases[] = {
        {1, false, 41, 0}, {72, false, 410, 451}, {72, true, 41, 0}, {20, true, 41 * 9, 41 * 8}};
    for (const auto& [square, flipped, x, y] : cases) {
        affichage.damier_inverse = flipped;
        // Repainting clears the previous case's mark, which matters because the first and third
        // cases use the same cell.
        placer_pions(form());
        constexpr Colour magenta = 0xFF00FF;
        marquer_case(form(), square, magenta);
        const auto expected = outline(x, y);
        // The window is wider than the outlines, which end at + 50, so stray pixels around them
        // are found too. Comparing two truth values fails on a missing pixel as well as on an
        // extra one.
        for (int py = y; py < y + 60; ++py)
            for (int px = x; px < x + 60; ++px)
                EXPECT_EQ(form().canvas().pixel(px, py) == magenta, expected.contains({px, py}))
                    << "square " << square << " at " << px << "," << py;
        // The pen is left in the mark's colour, unlike after placer_pions, so later drawing cannot
        // count on the usual one.
        EXPECT_EQ(form().canvas().pen_colour, magenta);
    }
}

TEST_F(Painting2d, NamesAreWrittenBelowEachCellOnSilverAndFollowTheirSquaresWhenFlipped) {
    use_flat_tiles();
    show_position(START);
    // The first call switches the names on; the flip that follows must keep them on and write them
    // anew.
    numerotation(form());
    EXPECT_TRUE(form().menu_item("Numroterlescase1").checked());
    Inverser(form());
    EXPECT_EQ(affichage.numeros_affiches, 1);

    // Position 1 now shows square 72; position 14 (row 2, column 3) square 59.
    for (const auto& [name, x, row] : {std::tuple{"72", 50, 0}, {"59", 132, 2}}) {
        // The expected name is drawn on a scratch bitmap with the canvas's own font, so the test
        // does not depend on how that font looks. The bitmap must be large enough for two digits.
        Bitmap expected(40, 20, ARGENT);
        Canvas reference(expected);
        reference.font = form().canvas().font;
        reference.brush_colour = ARGENT;
        reference.text_out(0, 0, name);
        const int width = reference.text_width(name);
        const int height = reference.text_height(name);
        for (int dy = 0; dy < height; ++dy)
            for (int dx = 0; dx < width; ++dx)
                ASSERT_EQ(form().canvas().pixel(x + dx, 41 * row + 41 + dy), expected.pixel(dx, dy))
                    << name << " at " << dx << "," << dy;
    }
}

// A name reaches below its cell into the light cell there, and in the last row over the frame:
// switching the names off leaves nothing of them.
TEST_F(Painting2d, NamesOffLeaveNoTraceOfThem) {
    use_start_folder();
    charger_tuiles_2d();
    form().menu_item("Fichier1").set_visible(true);
    show_position(START);
    placer_pions(form());
    const Bitmap without_names = form().canvas().bitmap();
    // The first call draws the names and the second has to remove them. The comparison picture was
    // taken before both, with the frame already visible.
    numerotation(form());
    numerotation(form());
    EXPECT_FALSE(form().menu_item("Numroterlescase1").checked());
    EXPECT_EQ(affichage.numeros_affiches, 0);
    EXPECT_EQ(differences(form().canvas().bitmap(), without_names), "");
}

TEST_F(Painting2d, SquareZeroAndUnknownCodesDrawNoTile) {
    use_flat_tiles();
    placer_pions(form());
    const Bitmap canvas_before = form().canvas().bitmap();
    const Bitmap picture_before = image().picture();
    // With names switched on, square 0 must produce neither a tile nor a name. They are switched
    // off again below because square 5 exists and would otherwise get its name.
    affichage.numeros_affiches = 1;
    dessiner_case(form(), 0, PION_BLANC);
    EXPECT_EQ(form().canvas().bitmap(), canvas_before);
    EXPECT_EQ(image().picture(), picture_before);
    affichage.numeros_affiches = 0;
    dessiner_case(form(), 5, PRIS);
    EXPECT_EQ(form().canvas().bitmap(), canvas_before);
}

TEST_F(Painting2d, FlipSwapsTheClocksBothWays) {
    auto top = [&](const char* name) { return form().get<Control>(name).bounds().top; };
    Inverser(form());
    EXPECT_EQ(affichage.damier_inverse, 1);
    // Each control has an upper and a lower place, 8 and 428 for the panels, 56 and 448 for the
    // clocks. One flip exchanges them and a second one restores them.
    EXPECT_EQ(top("Panel6"), 428);
    EXPECT_EQ(top("Panel7"), 8);
    EXPECT_EQ(top("Horlogenoir3d"), 448);
    EXPECT_EQ(top("Horlogeblanc3d"), 56);
    Inverser(form());
    EXPECT_EQ(affichage.damier_inverse, 0);
    EXPECT_EQ(top("Panel6"), 8);
    EXPECT_EQ(top("Panel7"), 428);
    EXPECT_EQ(top("Horlogenoir3d"), 56);
    EXPECT_EQ(top("Horlogeblanc3d"), 448);
}

TEST_F(Painting2d, FlipSendsStrayClocksToTheBottom) {
    // 100 is neither of the two places a flip normally finds, so there is no opposite place to
    // swap to; the lower one is expected.
    form().get<Control>("Panel6").set_top(100);
    form().get<Control>("Horlogenoir3d").set_top(100);
    Inverser(form());
    EXPECT_EQ(affichage.damier_inverse, 1);
    EXPECT_EQ(form().get<Control>("Panel6").bounds().top, 428);
    EXPECT_EQ(form().get<Control>("Horlogenoir3d").bounds().top, 448);
}

}  // namespace
