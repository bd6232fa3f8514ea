// The measure of legibility that the board generator holds every style to.
#include "tools/render_contrast.h"

#include <gtest/gtest.h>

namespace {

TEST(Legibility, ColoursCompareInCielab) {
    EXPECT_NEAR(lab_of(rgb(255, 255, 255)).l, 100, 0.1);
    EXPECT_NEAR(lab_of(rgb(0, 0, 0)).l, 0, 0.1);
    EXPECT_NEAR(chroma(lab_of(rgb(128, 128, 128))), 0, 0.1);
    // Mid grey lies half way up the lightness scale, and pure red far from it.
    EXPECT_NEAR(lab_of(rgb(119, 119, 119)).l, 50, 0.5);
    EXPECT_NEAR(delta_e(lab_of(rgb(255, 0, 0)), lab_of(rgb(119, 119, 119))), 106, 2);
}

// Cream and black men with gold crowns on their kings, standing on squares that are `square`.
PositionColours pieces_on(Colour square) {
    PositionColours p;
    const Colour bodies[2] = {rgb(236, 226, 204), rgb(30, 26, 24)};
    for (int side = 0; side < 2; ++side) {
        for (int kind = 0; kind < 2; ++kind)
            for (int i = 0; i < 10; ++i) {
                p.body[side][kind].add(bodies[side]);
                p.outline[side][kind].add(bodies[side], square);
            }
        p.crown[side].add(rgb(232, 184, 72));
    }
    return p;
}

TEST(Legibility, PiecesOnSquaresOfTheirOwnColourMissTheFloor) {
    const Contrast readable = measure(pieces_on(rgb(150, 100, 60)));
    EXPECT_GE(readable.outline[0], FLOOR_OUTLINE);
    EXPECT_GE(readable.outline[1], FLOOR_OUTLINE);
    EXPECT_EQ(faults(readable), "");

    const Contrast vanishing = measure(pieces_on(rgb(36, 32, 30)));
    EXPECT_LT(vanishing.outline[1], FLOOR_OUTLINE);
    EXPECT_NE(faults(vanishing), "");
}

TEST(Legibility, AnOrangeWhiteOrAHiddenCrownMissesTheFloor) {
    PositionColours orange = pieces_on(rgb(150, 100, 60));
    orange.body[0][0] = {};
    orange.body[0][0].add(rgb(248, 170, 100));
    EXPECT_GT(measure(orange).white_tint, CEILING_WHITE_TINT);
    EXPECT_NE(faults(measure(orange)), "");

    PositionColours hidden = pieces_on(rgb(150, 100, 60));
    hidden.crown[0] = {};
    hidden.crown[0].add(rgb(236, 226, 204));
    EXPECT_LT(measure(hidden).crown_body, FLOOR_CROWN_BODY);
    EXPECT_NE(faults(measure(hidden)), "");

    Contrast worst = measure(pieces_on(rgb(150, 100, 60)));
    worst.keep_worst(measure(pieces_on(rgb(36, 32, 30))));
    EXPECT_LT(worst.outline[1], FLOOR_OUTLINE) << "the worst position counts for the set";
}

}  // namespace
