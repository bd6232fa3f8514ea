// Repainting single squares, as move entry and the computer's move do, in any order, leaves
// both views as a full repaint of the new position does, marks included.
#include <algorithm>
#include <random>
#include <vector>

#include "board_view/board_images.h"
#include "board_view/display_state.h"
#include "board_view/intro_boards.h"
#include "board_view/painting_2d.h"
#include "board_window_fixture.h"
#include "platform/form.h"
#include "platform/image_control.h"

namespace {

using Repaint = BoardWindowTest;

constexpr std::string_view BEFORE = "W:W43-72:B1-30";
// Men gone from and arrived on both sides, kings on the edges and in the middle.
constexpr std::string_view AFTER = "B:WK3,37,40-41,44-71:B1-2,4-26,29,K34,K72";

// Marks the squares of a move on the display of BEFORE, then repaints, in a shuffled order,
// the squares whose content changed and the marked ones.
void move_and_repaint(Form& form, std::mt19937& random) {
    BoardWindowTest::show_position(BEFORE);
    placer_pions(form);
    const std::vector<int> marked = {43, 37, 30, 34};
    for (const int square : marked) marquer_case(form, square, 0xFF00FF);

    const TDamier before = affichage.damier_affiche;
    BoardWindowTest::show_position(AFTER);
    std::vector<int> squares;
    for (int s = 1; s <= 72; ++s)
        if (before[s] != affichage.damier_affiche[s] ||
            std::ranges::find(marked, s) != marked.end())
            squares.push_back(s);
    std::shuffle(squares.begin(), squares.end(), random);
    for (const int s : squares) dessiner_case(form, s, affichage.damier_affiche[s]);
}

// Dark tiles reach one pixel into the next row and column, so that a repaint also covers the
// outer line of a mark; diagonal neighbours then share a corner pixel, which the tiles agree on.
TEST_F(Repaint, TwoDimensionalSquaresInAnyOrderWithTheGeneratedTiles) {
    use_start_folder();
    charger_tuiles_2d();
    form().menu_item("Fichier1").set_visible(true);
    std::mt19937 random(72);
    for (const bool flipped : {false, true}) {
        affichage.damier_inverse = flipped;
        show_position(AFTER);
        placer_pions(form());
        const Bitmap after = form().canvas().bitmap();
        for (int round = 0; round < 3; ++round) {
            move_and_repaint(form(), random);
            EXPECT_EQ(differences(form().canvas().bitmap(), after), "") << flipped;
        }
    }
}

TEST_F(Repaint, ThreeDimensionalSquaresInAnyOrderWithTheGeneratedSets) {
    use_start_folder();
    std::mt19937 random(72);
    for (const int style : {1, 4, 7}) {
        charger_damier_intro(form(), style);
        for (const bool flipped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "style " << style << (flipped ? " flipped" : ""));
            affichage.damier_inverse = flipped;
            show_position(AFTER);
            placer_pions(form());
            const Bitmap after = image().picture();
            for (int round = 0; round < 3; ++round) {
                move_and_repaint(form(), random);
                EXPECT_EQ(differences(image().picture(), after), "");
            }
        }
    }
}

}  // namespace
