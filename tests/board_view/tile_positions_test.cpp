#include "board_view/tile_positions.h"

#include <gtest/gtest.h>

namespace {

struct Press {
    int x, y;
    int position;  // 0: no tile
};

TEST(HitTest, FindsThePositionUnderThePress) {
    const Press presses[] = {
        {207, 80, 1},    // inside position 1 only
        {179, 80, 0},    // x on the left edge of position 1: the test is strict
        {239, 80, 0},    // x on its right edge
        {207, 61, 0},    // y on the top edge of row 1
        {207, 101, 0},   // y on the bottom edge of row 1's band, between row 2's tiles
        {190, 90, 7},    // in the bands of rows 1 and 2 and on both tiles: the lower row wins
        {10, 10, 0},     // the table around the board
        {100, 400, 67},  // the bottom-left position
        {560, 420, 72},  // the bottom-right position
    };
    for (const Press& p : presses)
        EXPECT_EQ(position_touchee(p.x, p.y), p.position) << p.x << ", " << p.y;
}

TEST(HitTest, ClickLandsInTheSameScreenPositionOfThe2dBoard) {
    EXPECT_EQ(clic_de_position(1), (Point2{80, 38}));
    EXPECT_EQ(clic_de_position(7), (Point2{40, 76}));
    EXPECT_EQ(clic_de_position(72), (Point2{440, 456}));
    // Move entry reads a click as column x div 41, row y div 41.
    for (int p = 1; p <= NB_POSITIONS; ++p) {
        const Point2 c = clic_de_position(p);
        EXPECT_EQ(6 * (c.y / PAS_2D) + (c.x / PAS_2D) / 2 + 1, p) << p;
    }
}

TEST(BoardGeometry, CellOriginsOfThe2dBoard) {
    EXPECT_EQ(origine_case_2d(position_ecran(1, false)), (Point2{50, 9}));
    EXPECT_EQ(origine_case_2d(position_ecran(7, false)), (Point2{9, 50}));
    EXPECT_EQ(origine_case_2d(position_ecran(72, false)), (Point2{419, 460}));
    EXPECT_EQ(origine_case_2d(position_ecran(72, true)), (Point2{50, 9}));
    EXPECT_EQ(origine_case_2d(position_ecran(1, true)), (Point2{419, 460}));
    EXPECT_EQ(origine_case_claire(1), (Point2{10, 10}));
    EXPECT_EQ(origine_case_claire(7), (Point2{51, 51}));
    EXPECT_EQ(origine_case_claire(72), (Point2{461, 461}));
}

TEST(BoardGeometry, TileOriginsOfThe3dPicture) {
    EXPECT_EQ(coord3d_x[1], 179);
    EXPECT_EQ(coord3d_y[1], 61);
    EXPECT_EQ(coord3d_x[17], 452);
    EXPECT_EQ(coord3d_y[17], 112);
    EXPECT_EQ(coord3d_x[72], 518);
    EXPECT_EQ(coord3d_y[72], 391);
}

TEST(PictureNames, FollowTheSetDigitAndPosition) {
    EXPECT_EQ(dossier_jeu(1), "Images1c");
    EXPECT_EQ(nom_tuile_3d(1, VIDE, 1), "pv1_1.bmp");
    EXPECT_EQ(nom_tuile_3d(3, DAME_BLANCHE, 17), "db3_17.bmp");
    EXPECT_EQ(nom_tuile_3d(4, PION_BLANC, 30), "pb4_30.bmp");
    EXPECT_EQ(nom_tuile_3d(4, PION_NOIR, 30), "pn4_30.bmp");
    EXPECT_EQ(nom_tuile_3d(8, DAME_NOIRE, 72), "dn8_72.bmp");
    EXPECT_EQ(nom_fond_damier(1), "damier1c.bmp");
    EXPECT_EQ(nom_damier_nu(8), "damier8wc.bmp");
    EXPECT_EQ(jeu_du_style(2), 1);
    EXPECT_EQ(jeu_du_style(5), 5);
}

}  // namespace
