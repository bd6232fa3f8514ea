// The board commands on the generated pictures: what each style loads and shows, what it
// reloads when switching, blind play, and failed loads that leave the display as it was.
#include <optional>
#include <vector>

#include "board_view/board_images.h"
#include "board_view/board_styles.h"
#include "board_view/display_state.h"
#include "board_view/intro_boards.h"
#include "board_view/painting_2d.h"
#include "board_view/picture_files.h"
#include "board_window_fixture.h"
#include "platform/form.h"
#include "platform/image_control.h"

namespace {

using BoardStyles = BoardWindowTest;

// White stands on squares 43 to 72 and black on 1 to 30, which leaves 31 to 42 empty, so the board
// shows pieces of both sides and bare squares.
constexpr std::string_view START = "W:W43-72:B1-30";

// A style's picture with its bare board drawn over it, from the data folder.
Bitmap background(int style) {
    // Read from the data folder and not from the start folder, so that files a test has replaced
    // or removed do not change what it expects.
    const auto folder = data_folder();
    Bitmap picture = Bitmap::load_bmp((folder / nom_fond_damier(style)).string());
    Canvas(picture).draw(0, 0, Bitmap::load_bmp((folder / nom_damier_nu(style)).string()));
    return picture;
}

Bitmap tile(int jeu, int code, int position) {
    return Bitmap::load_bmp(
        (data_folder() / dossier_jeu(jeu) / nom_tuile_3d(jeu, code, position)).string());
}

// Runs a board command: 1 to 8 the style's, 0 the 2D board's.
void choose(Form& form, int board) {
    if (board == 0)
        Damier2D1Click(form);
    else
        Damier3DClick(form, board);
}

// The names come in the order of this list, not of the menu. Comparing the whole list also catches
// a second item left checked.
std::vector<std::string> checked_boards(const Form& form) {
    std::vector<std::string> checked;
    for (const char* item : {"Damier2D1", "Damier3D1", "Damier3D2", "Damier3D3", "Damier3D4",
                             "Damier3D5", "Damier3D6", "Damier3D7", "Damier3D8"})
        if (form.menu_item(item).checked()) checked.push_back(item);
    return checked;
}

// The styles follow one another in the same window without a reset, so each is also loaded over
// what the one before it left behind.
TEST_F(BoardStyles, EveryStyleShowsTheStartPositionOnItsBackgroundWithTheTilesOfItsSet) {
    use_start_folder();
    show_position(START);
    for (int style = 1; style <= 8; ++style) {
        SCOPED_TRACE(style);
        charger_damier_intro(form(), style);
        EXPECT_EQ(affichage.style_damier, style);
        EXPECT_EQ(checked_boards(form()), std::vector<std::string>{nom_item_style(style)});
        EXPECT_TRUE(form().get<Control>("Panel10").visible());
        const int jeu = jeu_du_style(style);
        // An assertion here stops at the first wrong tile, where an expectation could print 360
        // failures.
        for (int p = 1; p <= 72; ++p)
            for (int code = 0; code < 5; ++code)
                ASSERT_EQ(images_damier.images3d[code][p], tile(jeu, code, p))
                    << code << " at " << p;

        const Bitmap& picture = image().picture();
        const Bitmap expected_background = background(style);
        ASSERT_EQ(picture.width(), expected_background.width());
        // Two points that no tile covers, so they must show the background alone.
        EXPECT_EQ(picture.pixel(5, 5), expected_background.pixel(5, 5));
        EXPECT_EQ(picture.pixel(700, 500), expected_background.pixel(700, 500));
        // Each tile is drawn with its top-left corner at the square's coordinates, so that one
        // pixel is compared with the tile of the piece the position puts there.
        for (int square = 1; square <= 72; ++square)
            EXPECT_EQ(picture.pixel(coord3d_x[square], coord3d_y[square]),
                      images_damier.images3d[affichage.damier_affiche[square]][square].pixel(0, 0))
                << "square " << square;
        EXPECT_EQ(current_folder(), start_folder());
    }
}

// One row: the boards visited in order, the command then run, and which files it is expected to
// read.
struct Reload {
    std::vector<int> before;  // the first through its intro button
    int board;
    bool set_loaded;
    bool background_loaded;
};

TEST_F(BoardStyles, CommandsReloadOnlyWhatTheStyleTheyLeaveDoesNotShare) {
    // Styles 1 and 2 share their tiles, so going between them reads only a background. Choosing
    // style 3 again reads nothing, while choosing 4 or 6 again reads everything. The 2D board
    // reads style 1's files when it is reached from 7 and nothing when reached from 2, which is
    // why 7, then 0, then 1 ends with nothing left to read.
    const Reload cases[] = {
        {{1}, 1, false, false}, {{1}, 2, false, true},     {{1, 2}, 1, false, true},
        {{5}, 1, true, true},   {{3}, 3, false, false},    {{6}, 6, true, true},
        {{7}, 0, true, true},   {{7, 0}, 1, false, false}, {{2}, 0, false, false},
        {{4}, 4, true, true},   {{3}, 2, true, true},
    };
    // Three different colours, so that a pixel tells which of the replaced files it came from.
    constexpr Colour set_mark = 0x0102F3;
    constexpr Colour bare_mark = 0x00F4F5;
    constexpr Colour picture_mark = 0xF60708;
    for (const Reload& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.board << " from " << c.before.back());
        // Each row needs a new window and newly linked files, since the row before it replaced
        // some of them.
        reset_display();
        use_start_folder();
        show_position(START);
        charger_damier_intro(form(), c.before[0]);
        for (size_t i = 1; i < c.before.size(); ++i) choose(form(), c.before[i]);
        // Taken before the command under test, because the style expected after the 2D board
        // depends on it.
        const int before = affichage.style_damier;

        // Files the command would read are marked; the display shows whether it read them.
        const int style = c.board == 0 ? 1 : c.board;
        const int jeu = jeu_du_style(style);
        replace_file(dossier_jeu(jeu) + "/" + nom_tuile_3d(jeu, VIDE, 1), Bitmap(3, 3, set_mark));
        // Only 4 × 4, so that it covers the corner of the picture and leaves the picture's own
        // mark visible elsewhere.
        replace_file(nom_damier_nu(style), Bitmap(4, 4, bare_mark));
        replace_file(nom_fond_damier(style), Bitmap(785, 521, picture_mark));
        const Bitmap picture_before = image().picture();

        choose(form(), c.board);
        EXPECT_EQ(images_damier.images3d[VIDE][1] == Bitmap(3, 3, set_mark), c.set_loaded);
        // The bare board is drawn last, so the corner has its colour once the background is read,
        // while the point (700, 500) keeps the picture's.
        EXPECT_EQ(image().picture().pixel(0, 0) == bare_mark, c.background_loaded);
        if (c.background_loaded) {
            EXPECT_EQ(image().picture().pixel(700, 500), picture_mark);
        }
        // With nothing read, the picture must be the same to the last pixel, pieces included.
        if (!c.set_loaded && !c.background_loaded) {
            EXPECT_EQ(image().picture(), picture_before);
        }
        // The 2D board keeps a style of 1 or 2 and turns a higher one into 1: coming from 7 the
        // style becomes 1, coming from 2 it stays 2.
        const int expected_style = c.board != 0 ? c.board : before > 2 ? 1 : before;
        EXPECT_EQ(affichage.style_damier, expected_style);
    }
}

TEST_F(BoardStyles, TheTwoDimensionalBoardHidesThePictureAndChecksItsItem) {
    use_start_folder();
    charger_damier_intro(form(), 0);
    EXPECT_FALSE(form().get<Control>("Panel10").visible());
    EXPECT_EQ(checked_boards(form()), std::vector<std::string>{"Damier2D1"});
    // Chosen in the intro, the 2D board records style 0; chosen from the menu, as at the end of
    // this test, it leaves the style at 2.
    EXPECT_EQ(affichage.style_damier, 0);
    // The tiles of set 1 are loaded although the picture is hidden; the last square stands for the
    // others.
    EXPECT_EQ(images_damier.images3d[PION_BLANC][72], tile(1, PION_BLANC, 72));

    // Disabled by hand first, so that finding them enabled proves the command did it.
    form().menu_item("Ouvertures1").set_enabled(false);
    form().menu_item("Jeuenaveugle1").set_enabled(false);
    Damier3DClick(form(), 2);
    EXPECT_TRUE(form().get<Control>("Panel10").visible());
    EXPECT_TRUE(form().menu_item("Ouvertures1").enabled());
    EXPECT_TRUE(form().menu_item("Jeuenaveugle1").enabled());

    form().menu_item("Ouvertures1").set_enabled(false);
    form().menu_item("Numroterlescase1").set_enabled(false);
    Damier2D1Click(form());
    EXPECT_TRUE(form().menu_item("Ouvertures1").enabled());
    EXPECT_TRUE(form().menu_item("Numroterlescase1").enabled());
    EXPECT_EQ(affichage.style_damier, 2);
}

struct Failure {
    int style;
    const char* file;
    bool garbage;  // a file that is not a bitmap, else no file at all
    const char* error;
};

TEST_F(BoardStyles, AFailedLoadLeavesEveryImageAndTheStartFolderAsTheyWere) {
    // The rows break a tile partway through a set, each of the two background files of style 5,
    // and a whole tile folder. Messages name the file without its folder, and when the folder
    // itself is gone they still name a tile.
    const Failure cases[] = {
        {4, "Images4c/pn4_30.bmp", false, "Impossible d'ouvrir le fichier pn4_30.bmp"},
        {3, "Images3c/db3_17.bmp", true, "Image bitmap incorrecte"},
        {5, "damier5wc.bmp", false, "Impossible d'ouvrir le fichier damier5wc.bmp"},
        {5, "damier5c.bmp", true, "Image bitmap incorrecte"},
        {8, "Images8c", false, "Impossible d'ouvrir le fichier pv8_1.bmp"},
    };
    for (const Failure& f : cases) {
        SCOPED_TRACE(f.file);
        reset_display();
        use_start_folder();
        show_position(START);
        charger_damier_intro(form(), 1);
        // The unreadable file begins with a bitmap's "BM", so it is what follows that gets
        // refused. Removing everything under the path also serves the row that names a folder;
        // links are deleted without being followed, so the data folder stays whole.
        if (f.garbage)
            write_file(f.file, "BM not a picture");
        else
            std::filesystem::remove_all(start_folder() / f.file);
        // Full copies, since the load under test could change the originals in place.
        const TImages3d tiles_before = images_damier.images3d;
        const Bitmap picture_before = image().picture();
        const Bitmap bare_before = images_damier.fond3d;

        // Caught by hand because the message is compared as well as the type; a load that succeeds
        // is reported as a failure.
        try {
            Damier3DClick(form(), f.style);
            ADD_FAILURE() << "no error";
        } catch (const PictureError& e) {
            EXPECT_EQ(std::string(e.what()), f.error);
        }
        // The tiles are compared in the background rows too: a set that loaded well must not be
        // kept when the picture going with it fails.
        EXPECT_TRUE(images_damier.images3d == tiles_before);
        EXPECT_EQ(image().picture(), picture_before);
        EXPECT_EQ(images_damier.fond3d, bare_before);
        EXPECT_EQ(affichage.style_damier, 1);
        EXPECT_EQ(current_folder(), start_folder());
        // The check mark is not taken back: the failed style's item stays checked while the
        // recorded style is still 1.
        EXPECT_TRUE(form().menu_item(nom_item_style(f.style)).checked());

        // Despite that check mark, choosing style 1 again must work and show the same picture.
        Damier3DClick(form(), 1);
        EXPECT_EQ(image().picture(), picture_before);
    }
}

TEST_F(BoardStyles, AFailedLoadFromTheMenuShowsTheErrorBoxAndTheProgramGoesOn) {
    use_start_folder();
    charger_damier_intro(form(), 1);
    remove_file("damier6wc.bmp");
    // The fixture attaches no handlers, so the command is attached here; the exception then leaves
    // the handler inside click(), where it has to end as a box.
    form().menu_item("Damier3D6").on_click = [this](Component&) { Damier3DClick(form(), 6); };
    form().menu_item("Damier3D6").click();
    // An assertion, because the next line reads the first entry.
    ASSERT_EQ(script_->transcript().size(), 1u);
    const auto& box = std::get<MessageBoxRequest>(script_->transcript()[0]);
    EXPECT_EQ(box.text, "Impossible d'ouvrir le fichier damier6wc.bmp");
    EXPECT_EQ(box.icon, MessageIcon::error);
    EXPECT_EQ(affichage.style_damier, 1);
}

TEST_F(BoardStyles, TwoDimensionalTilesLoadFromSetOneAndAFailureKeepsThePreviousOnes) {
    use_start_folder();
    charger_tuiles_2d();
    const auto folder = data_folder() / "Images1c";
    EXPECT_EQ(images_damier.images2d[PION_NOIR], Bitmap::load_bmp((folder / "1pna.bmp").string()));
    EXPECT_EQ(images_damier.image_cache, Bitmap::load_bmp((folder / "1cache.BMP").string()));
    EXPECT_EQ(current_folder(), start_folder());

    // Known flat tiles take the place of the loaded ones, so that any tile overwritten by the
    // failing load would show.
    use_flat_tiles();
    // Only the cache picture is missing and the tile files can still be read, so this checks that
    // a partial load is not kept.
    remove_file("Images1c/1cache.BMP");
    EXPECT_THROW(charger_tuiles_2d(), PictureError);
    // Read away from the top-left pixel, which has a colour of its own in the flat tiles.
    EXPECT_EQ(images_damier.images2d[VIDE].pixel(5, 5), tile_colour(VIDE));
    EXPECT_EQ(images_damier.image_cache.pixel(5, 5), LIGHT);
    EXPECT_EQ(current_folder(), start_folder());
}

TEST_F(BoardStyles, BlindPlayCoversThePiecesWithTheCheckedStylesBareBoard) {
    use_start_folder();
    show_position(START);
    charger_damier_intro(form(), 1);
    Damier3DClick(form(), 2);
    // Kept to check that leaving blind play brings every piece back exactly.
    const Bitmap with_pieces = image().picture();

    Jeuenaveugle1Click(form());
    EXPECT_EQ(image().picture(), background(2));
    EXPECT_TRUE(form().menu_item("Jeuenaveugle1").checked());
    // The fixture starts with this item checked. Blind play unchecks it, and leaving blind play
    // does not check it again.
    EXPECT_FALSE(form().menu_item("Arretrflexionparclicsouris1").checked());

    Jeuenaveugle1Click(form());
    EXPECT_EQ(image().picture(), with_pieces);
    EXPECT_FALSE(form().menu_item("Jeuenaveugle1").checked());
    EXPECT_FALSE(form().menu_item("Arretrflexionparclicsouris1").checked());

    Damier2D1Click(form());
    Jeuenaveugle1Click(form());
    // Started from the 2D board, blind play changes its menu item but leaves the hidden picture as
    // it was, with its pieces.
    EXPECT_EQ(image().picture(), with_pieces);
    EXPECT_TRUE(form().menu_item("Jeuenaveugle1").checked());
}

}  // namespace
