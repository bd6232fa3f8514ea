/*
 * Checks what a Canvas leaves in the Bitmap it was built on. A test sets the pen, brush or font
 * fields, draws, and then reads the bitmap directly, often by collecting the pixels of one colour
 * with pixels_of. The canvas keeps a pen position between calls: line_to starts from it, and both
 * line_to and text_out move it. Several tests draw partly or wholly outside the picture to see
 * that only the visible part changes.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr Colour WHITE = rgb(255, 255, 255);
constexpr Colour RED = rgb(255, 0, 0);
constexpr Colour BLUE = rgb(0, 0, 255);
constexpr Colour SILVER = rgb(0xC0, 0xC0, 0xC0);

// Matches the exact colour and returns a set, so results compare without regard to the order of
// drawing and their size counts distinct pixels.
std::set<std::pair<int, int>> pixels_of(const Bitmap& b, Colour c) {
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == c) found.insert({x, y});
    return found;
}

// The end point is missing from drawn, which is why a line from a point to itself has an empty
// set.
struct LineCase {
    Point from;
    Point to;
    std::set<std::pair<int, int>> drawn;
};

TEST(CanvasLine, DrawsFromThePenAndLeavesOutTheEndPoint) {
    // The same line is tried in both directions, because the pixel left out changes: (1, 1) to (5,
    // 1) paints x = 1 to 4, the way back x = 5 to 2.
    const std::vector<LineCase> cases = {
        {{1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {{5, 1}, {1, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
        {{2, 0}, {2, 3}, {{2, 0}, {2, 1}, {2, 2}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
        {{4, 4}, {4, 4}, {}},
    };
    for (const auto& c : cases) {
        Bitmap b(8, 8, WHITE);
        Canvas canvas(b);
        canvas.pen_colour = RED;
        canvas.move_to(c.from.x, c.from.y);
        canvas.line_to(c.to.x, c.to.y);
        EXPECT_EQ(pixels_of(b, RED), c.drawn) << c.from.x << "," << c.from.y;
        // The pen stands on the end point although that pixel was not painted; the next line_to
        // starts there and paints it.
        EXPECT_EQ(canvas.pen_position(), c.to);
    }
}

TEST(CanvasLine, ClosedOutlineJoinsUpAndClipsAtTheEdges) {
    Bitmap b(6, 6, WHITE);
    Canvas canvas(b);
    canvas.pen_colour = BLUE;
    // The outline starts two pixels left of the picture, so x = -2 and -1 are cut off while the
    // rest of the line keeps its place.
    canvas.move_to(-2, 1);
    canvas.line_to(4, 1);
    canvas.line_to(4, 4);
    canvas.line_to(1, 4);
    canvas.line_to(1, 1);
    // Each side omits its last corner and the next side paints it, so no corner counts twice: 4 +
    // 3 + 3 + 3 = 13.
    EXPECT_EQ(pixels_of(b, BLUE).size(), 4u + 3 + 3 + 3);  // x = 0..3 on row 1, then 3 sides
    EXPECT_EQ(b.pixel(1, 1), BLUE);
    EXPECT_EQ(b.pixel(4, 4), BLUE);
}

TEST(CanvasRectangle, LeavesOutTheRightColumnAndBottomRow) {
    // The 3D marker: (25, 25) to (30, 30) is a 5 x 5 square, black outline, white inside.
    Bitmap b(40, 40, SILVER);
    Canvas canvas(b);
    canvas.pen_colour = 0;
    canvas.brush_colour = WHITE;
    canvas.rectangle(25, 25, 30, 30);
    // The 5 x 5 square has 25 pixels: 9 inside and 16 in the outline.
    EXPECT_EQ(pixels_of(b, 0).size(), 16u);
    EXPECT_EQ(pixels_of(b, WHITE).size(), 9u);
    EXPECT_EQ(b.pixel(25, 25), 0u);
    EXPECT_EQ(b.pixel(29, 29), 0u);
    EXPECT_EQ(b.pixel(27, 27), WHITE);
    EXPECT_EQ(b.pixel(30, 27), SILVER);
    EXPECT_EQ(b.pixel(27, 30), SILVER);
}

TEST(CanvasRectangle, FillUsesTheBrushOnlyAndEmptyRectanglesDrawNothing) {
    Bitmap b(10, 10, WHITE);
    Canvas canvas(b);
    canvas.brush_colour = RED;
    // Only x = 0 and 1 and y = 8 and 9 lie both in the rectangle and in the picture.
    canvas.fill_rect(-3, 8, 2, 20);
    EXPECT_EQ(pixels_of(b, RED), (std::set<std::pair<int, int>>{{0, 8}, {1, 8}, {0, 9}, {1, 9}}));
    canvas.rectangle(5, 5, 5, 9);
    // Corners given in reverse are not swapped; the rectangle counts as empty, like the one of
    // zero width above.
    canvas.rectangle(6, 6, 3, 3);
    EXPECT_EQ(pixels_of(b, RED).size(), 4u);
}

TEST(CanvasDraw, CopiesUnscaledAndClipsOnEverySide) {
    // The six pixels all differ and none is white, so each copied pixel can be traced to its
    // source and counted as no longer WHITE.
    Bitmap tile(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) tile.set_pixel(x, y, rgb(10 * x + 1, 10 * y + 1, 7));

    Bitmap b(4, 4, WHITE);
    Canvas canvas(b);
    canvas.draw(2, 3, tile);    // right and bottom cut off
    // Only the tile's last pixel, (2, 1), is left, and it lands on (0, 0).
    canvas.draw(-2, -1, tile);  // left and top cut off
    EXPECT_EQ(b.pixel(2, 3), tile.pixel(0, 0));
    EXPECT_EQ(b.pixel(3, 3), tile.pixel(1, 0));
    EXPECT_EQ(b.pixel(0, 0), tile.pixel(2, 1));
    EXPECT_EQ(pixels_of(b, WHITE).size(), 16u - 3);
    // Both of these lie wholly outside: the second covers x = -5 to -3.
    canvas.draw(10, 10, tile);
    canvas.draw(-5, 0, tile);
    EXPECT_EQ(pixels_of(b, WHITE).size(), 16u - 3);
}

TEST(CanvasText, WritesInTheFontColourOnTheBrushAndMovesThePen) {
    Bitmap b(120, 40, WHITE);
    Canvas canvas(b);
    canvas.brush_colour = SILVER;
    canvas.font.colour = BLUE;
    // The measured size must be the size of the box text_out paints; the checks below rely on it.
    const int width = canvas.text_width("01");
    const int height = canvas.text_height("01");
    // A box of no size would let the loops pass over nothing.
    ASSERT_GT(width, 4);
    ASSERT_GT(height, 8);
    canvas.text_out(10, 5, "01");

    std::set<Colour> inside;
    for (int y = 5; y < 5 + height; ++y)
        for (int x = 10; x < 10 + width; ++x) inside.insert(b.pixel(x, y));
    EXPECT_EQ(inside, (std::set<Colour>{SILVER, BLUE}));  // no blending: two colours only
    // One pixel to the left, to the right and below must still be white: the background ends
    // exactly with the measured box.
    EXPECT_EQ(b.pixel(9, 5), WHITE);
    EXPECT_EQ(b.pixel(10 + width, 5), WHITE);
    EXPECT_EQ(b.pixel(10, 5 + height), WHITE);
    EXPECT_EQ(canvas.pen_position(), (Point{10 + width, 5}));
}

TEST(CanvasText, BoldAndFixedPitchFontsDiffer) {
    Bitmap b(10, 10);
    Canvas canvas(b);
    canvas.font.pixels = 13;
    const int plain = canvas.text_width("iiii");
    canvas.font.name = "Courier New";
    EXPECT_NE(canvas.text_width("iiii"), plain);
    // Narrow and wide letters taking the same room show that a fixed-pitch font was really chosen.
    EXPECT_EQ(canvas.text_width("iiii"), canvas.text_width("WWWW"));
    canvas.font.bold = true;
    canvas.text_out(-50, -50, "clipped away");  // must not write outside the picture
    // A bitmap made without a colour starts as 0 throughout, so all 100 pixels must still be 0.
    EXPECT_EQ(pixels_of(b, 0).size(), 100u);
}

TEST(CanvasText, AcceptsUtf8Accents) {
    Bitmap b(100, 30, WHITE);
    Canvas canvas(b);
    canvas.brush_colour = WHITE;
    // The letter is two bytes in UTF-8 and must be read as one character. The font colour is left
    // at its default, which has to be 0 for the next check.
    canvas.text_out(0, 0, "é");
    EXPECT_FALSE(pixels_of(b, 0).empty());
}

}  // namespace
