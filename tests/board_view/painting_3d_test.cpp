// The 3D picture: tiles by screen position, names and markers, the press handler with its hit
// test and click conversion, and saving the picture.
#include <unistd.h>

#include <filesystem>
#include <tuple>

#include "board_view/board_images.h"
#include "board_view/display_state.h"
#include "board_view/painting_2d.h"
#include "board_view/painting_3d.h"
#include "board_window_fixture.h"
#include "engine/game_settings.h"
#include "platform/form.h"
#include "platform/image_control.h"

namespace {

using Painting3d = BoardWindowTest;

// Every 3D tile a 2 × 2 picture of a colour that names its code and position.
Colour tile_3d_colour(int code, int position) {
    // The code sits above the position's bits: code 2 at position 5 gives 0x300005. Positions up
    // to 72 fit in the low byte, so two tiles never share a colour, and adding 1 keeps code 0
    // apart from plain small numbers.
    return static_cast<Colour>(0x100000 * (code + 1) + position);
}
// Tiles of 2 × 2 pixels keep positions whose real tiles would overlap from covering each other, so
// each position can be read on its own.
void use_coded_3d_tiles() {
    for (int code = 0; code < 5; ++code)
        for (int p = 1; p <= 72; ++p)
            images_damier.images3d[code][p] = Bitmap(2, 2, tile_3d_colour(code, p));
}

// Move entry's reading of a click: the square shown in the 2D cell under it.
int square_of_click(int x, int y, bool flipped) {
    // Integer division undoes the handler's conversion: a click at (80, 38) falls in row 0, column
    // 1 and gives square 1, while (40, 76) falls in row 1, column 0 and gives 7.
    const int square = 6 * (y / 41) + (x / 41) / 2 + 1;
    return flipped ? 73 - square : square;
}

TEST_F(Painting3d, EachSquareIsDrawnWithTheTileOfItsScreenPosition) {
    use_coded_3d_tiles();
    show_position("W:WK6,45,72:B1,23,K67");
    for (const bool flipped : {false, true}) {
        affichage.damier_inverse = flipped;
        placer_pions(form());
        for (int square = 1; square <= 72; ++square) {
            const int p = flipped ? 73 - square : square;
            // Reads the tile's bottom-right pixel, whose colour carries the code and the screen
            // position, so a wrong tile and a wrong place both show up.
            EXPECT_EQ(image().picture().pixel(coord3d_x[p] + 1, coord3d_y[p] + 1),
                      tile_3d_colour(affichage.damier_affiche[square], p))
                << "square " << square;
        }
    }
}

TEST_F(Painting3d, NamesAreWrittenAtTheTileCornerOnWhite) {
    use_coded_3d_tiles();
    affichage.damier_inverse = 1;
    affichage.numeros_affiches = 1;
    // On the flipped board square 1 is drawn at position 72, but its name stays that of the
    // square, written with two digits.
    dessiner_case(form(), 1, VIDE);
    Bitmap expected(40, 20, 0xFFFFFF);
    Canvas reference(expected);
    reference.text_out(0, 0, "01");
    for (int dy = 0; dy < reference.text_height("01"); ++dy)
        for (int dx = 0; dx < reference.text_width("01"); ++dx)
            ASSERT_EQ(image().picture().pixel(coord3d_x[72] + dx, coord3d_y[72] + dy),
                      expected.pixel(dx, dy));
}

TEST_F(Painting3d, MarkerIsABlackFiveByFiveSquareUnlessTheComputersMoveIsNotShown) {
    const std::tuple<uint8_t, bool, bool> cases[] = {
        // computer's turn, "Indication des mouvements" checked, marker drawn
        {0, true, true},
        {0, false, true},
        {1, true, true},
        {1, false, false}};
    for (const auto& [thinking, indication, drawn] : cases) {
        // A fresh plain picture for each case keeps an earlier marker from passing for a new one.
        image().set_picture(Bitmap(785, 521, 0x336699));
        calcul_en_cours = thinking;
        form().menu_item("Indicationdesmouvements1").set_checked(indication);
        affichage.damier_inverse = 1;
        marquer_case(form(), 1, 0xFFFF00);
        const int x = coord3d_x[72] + 25;
        const int y = coord3d_y[72] + 25;
        // The scan goes one pixel beyond the marker on each side, so one that is too large or
        // shifted fails as well.
        for (int dy = -1; dy <= 5; ++dy)
            for (int dx = -1; dx <= 5; ++dx) {
                Colour expected = 0x336699;
                // The border is black and the inside white, whatever colour was passed to
                // marquer_case.
                if (drawn && dx >= 0 && dx < 5 && dy >= 0 && dy < 5)
                    expected = dx == 0 || dx == 4 || dy == 0 || dy == 4 ? 0x000000 : 0xFFFFFF;
                EXPECT_EQ(image().picture().pixel(x + dx, y + dy), expected)
                    << int(thinking) << indication << " at " << dx << "," << dy;
            }
        // The 2D mark appears in the requested colour in all four cases, even when the 3D marker
        // is held back. Position 72 is row 11, column 10.
        EXPECT_EQ(form().canvas().pixel(41 * 10 + 9, 41 * 11 + 9), 0xFFFF00u);
    }
}

TEST_F(Painting3d, APressOnEveryTileQueuesTheClickOfItsScreenPosition) {
    for (const bool flipped : {false, true}) {
        affichage.damier_inverse = flipped;
        for (int p = 1; p <= 72; ++p) {
            // Cleared for each press, so a request left from the previous position cannot satisfy
            // the check.
            affichage.clic_en_attente = 0;
            const int row = (p - 1) / 6;
            // One pixel below the top edge is the first line that counts as a hit. Further down,
            // the tile of the next row may overlap and would win.
            DamierImage1Click(form(), coord3d_x[p] + 30, coord3d_y[p] + 1);
            ASSERT_EQ(affichage.clic_en_attente, 1) << "position " << p;
            // The handler answers with a point inside the matching 2D cell. Position 8 gives x = 2
            // × 80 - 40 = 120 and y = 38 × 2 = 76, which square_of_click reads as row 1, column 2,
            // square 8.
            EXPECT_EQ(affichage.clic_x, ((p - 1) % 6 + 1) * 80 - (row % 2 == 1 ? 40 : 0));
            EXPECT_EQ(affichage.clic_y, 38 * (row + 1));
            EXPECT_EQ(square_of_click(affichage.clic_x, affichage.clic_y, flipped),
                      flipped ? 73 - p : p);
        }
    }
}

TEST_F(Painting3d, HitTestBordersAndOverlappingRows) {
    struct Press {
        int x, y;
        bool hit;
        int clic_x, clic_y;
    };
    // Edges do not count on any side: position 1 has its borders at 179 and 239 across and at 61
    // and 101 down, so presses from (180, 62) to (238, 100) lie inside it.
    const Press presses[] = {
        {205, 61, false, 0, 0},      // on row 1's top edge
        {205, 101, false, 0, 0},     // on row 1's bottom edge, between two tiles of row 2
        {205, 100, true, 80, 38},    // just above it
        {179, 70, false, 0, 0},      // on position 1's left edge
        {239, 70, false, 0, 0},      // on position 1's right edge
        {180, 62, true, 80, 38},     // just inside position 1
        {190, 90, true, 40, 76},     // positions 1 and 7 both: the lower row wins
        {560, 420, true, 440, 456},  // position 72
        {10, 10, false, 0, 0},       // background
    };
    for (const Press& press : presses) {
        affichage.clic_en_attente = 0;
        // The value -1 is no valid click, so it shows that a miss leaves the coordinates
        // untouched.
        affichage.clic_x = affichage.clic_y = -1;
        arret_calcul = 0;
        DamierImage1Click(form(), press.x, press.y);
        // The stop request is expected even for a press that hits no tile.
        EXPECT_EQ(arret_calcul, 1);
        EXPECT_EQ(affichage.clic_en_attente, press.hit ? 1 : 0) << press.x << "," << press.y;
        if (press.hit) {
            EXPECT_EQ(affichage.clic_x, press.clic_x);
            EXPECT_EQ(affichage.clic_y, press.clic_y);
        } else {
            EXPECT_EQ(affichage.clic_x, -1);
            EXPECT_EQ(affichage.clic_y, -1);
        }
    }
}

TEST_F(Painting3d, APressWhileTheComputerThinksCountsOnlyWhenClicksStopItOutsideAMatch) {
    // A press counts whenever the computer is not thinking. While it is, the menu option must be
    // checked and no match may be running.
    const std::tuple<uint8_t, uint8_t, bool, bool> cases[] = {
        // thinking, match, clicks stop the search, accepted
        {0, 0, true, true},
        {0, 1, false, true},
        {1, 0, true, true},
        {1, 0, false, false},
        {1, 1, true, false}};
    for (const auto& [thinking, match, stops, accepted] : cases) {
        calcul_en_cours = thinking;
        etat_match = match;
        form().menu_item("Arretrflexionparclicsouris1").set_checked(stops);
        arret_calcul = 0;
        affichage.clic_en_attente = 0;
        // This point lies just inside position 1, so a press that queues nothing was refused and
        // did not simply miss.
        DamierImage1Click(form(), 180, 62);
        // A refused press must leave both flags alone: it neither stops the search nor queues a
        // click.
        EXPECT_EQ(arret_calcul, accepted ? 1 : 0);
        EXPECT_EQ(affichage.clic_en_attente, accepted ? 1 : 0);
    }
}

TEST_F(Painting3d, SavingWritesThePictureAsABitmapAndKeepsTheCurrentFolder) {
    use_coded_3d_tiles();
    show_position("W:W43-72:B1-30");
    placer_pions(form());
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("board_view_save_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string before = current_folder();
    FileDialog save(FileDialogKind::save);
    // The answer has to be queued before the handler opens the dialog. The name has no extension,
    // so finding vue.bmp below shows that the default one was added.
    script_->choose_file((folder / "vue").string());
    Editerlimagefichierbmp1Click(form(), save);

    const auto& request = std::get<FileDialogRequest>(script_->transcript().at(0));
    EXPECT_EQ(request.filter, "Picture (*.bmp)|*.BMP| ");
    EXPECT_EQ(request.default_extension, "bmp");
    EXPECT_EQ(request.file_name, "*.bmp");
    EXPECT_EQ(Bitmap::load_bmp((folder / "vue.bmp").string()), image().picture());
    EXPECT_EQ(current_folder(), before);

    script_->cancel_file();
    // The file from the first save is removed, so that its absence afterwards proves that a
    // cancelled dialog writes nothing.
    std::filesystem::remove(folder / "vue.bmp");
    Editerlimagefichierbmp1Click(form(), save);
    EXPECT_FALSE(std::filesystem::exists(folder / "vue.bmp"));

    // The subfolder was not created, so the file cannot be opened for writing, and the error must
    // name the full path.
    script_->choose_file((folder / "absent" / "vue.bmp").string());
    try {
        Editerlimagefichierbmp1Click(form(), save);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Impossible de créer le fichier " + (folder / "absent" / "vue.bmp").string());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
