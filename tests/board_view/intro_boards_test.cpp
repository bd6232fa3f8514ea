// The intro screen's thumbnails and style names, and the board each intro button starts in.
#include "board_view/intro_boards.h"
#include "board_view/board_images.h"
#include "board_view/board_styles.h"
#include "board_view/display_state.h"
#include "board_view/picture_files.h"
#include "board_window_fixture.h"
#include "platform/basic_controls.h"
#include "platform/form.h"

namespace {

using IntroBoards = BoardWindowTest;

// One row ties a menu item to its intro label, since both are expected to show the same name.
struct FixedName {
    const char* item;
    const char* label;
    const char* name;
};
constexpr FixedName fixed_names[] = {
    {"Damier3D4", "Label67", "Toronto"},
    {"Damier3D5", "Label68", "Saint-Laurent"},
    {"Damier3D6", "Label71", "Vancouver"},
    {"Damier3D8", "Label73", "Montreal"},
};

// Reads the file afresh from the data folder, so a button's glyph is compared by content with what
// is on disk.
Bitmap thumbnail(const char* name) {
    return Bitmap::load_bmp((data_folder() / name).string());
}

TEST_F(IntroBoards, OnTheIntroScreenEveryButtonGetsItsThumbnailAndTheFixedNamesTheirLabels) {
    use_start_folder();
    styles_edition(form());
    // The rows do not follow the loading order: when minifeuc.bmp is missing, SpeedButton16
    // already has its picture although it stands after SpeedButton17 here.
    const std::pair<const char*, const char*> buttons[] = {
        {"SpeedButton7", "miniclassicc.bmp"}, {"SpeedButton15", "minicopac.bmp"},
        {"SpeedButton8", "mininuitc.bmp"},    {"SpeedButton17", "minifeuc.bmp"},
        {"SpeedButton16", "miniverrec.bmp"},  {"SpeedButton9", "minimarbrec.bmp"},
        {"SpeedButton18", "miniluxec.bmp"},   {"SpeedButton19", "minigaletsc.bmp"},
        {"SpeedButton6", "mini2dc.bmp"},
    };
    for (const auto& [button, file] : buttons)
        EXPECT_EQ(form().get<Button>(button).glyph(), thumbnail(file)) << button;
    for (const FixedName& n : fixed_names) {
        EXPECT_EQ(form().menu_item(n.item).caption(), n.name);
        EXPECT_EQ(form().get<Control>(n.label).caption(), n.name);
    }
    EXPECT_EQ(form().get<Control>("Label3").caption(), "QUOREL 3D");
    EXPECT_EQ(form().get<Control>("Label5").caption(), "QUOREL 3D");
}

TEST_F(IntroBoards, OnceTheGameHasStartedOnlyTheMenuItemsAreNamed) {
    form().tag = 1;
    // With the intro panel gone, styles_edition must get by without its controls. Label5 can still
    // be looked up, and its empty caption shows that the intro branch was not taken.
    form().destroy("Intro");
    styles_edition(form());
    for (const FixedName& n : fixed_names) EXPECT_EQ(form().menu_item(n.item).caption(), n.name);
    EXPECT_EQ(form().get<Control>("Label5").caption(), "");
}

TEST_F(IntroBoards, AMissingThumbnailStopsWithTheErrorAndKeepsWhatCameBefore) {
    use_start_folder();
    remove_file("minifeuc.bmp");
    try {
        styles_edition(form());
        // Reached only if nothing was thrown; without it a silent success would pass the test.
        ADD_FAILURE() << "no error";
    } catch (const PictureError& e) {
        EXPECT_EQ(std::string(e.what()), "Impossible d'ouvrir le fichier minifeuc.bmp");
    }
    // These four checks fix the order of work: menu names come first, SpeedButton16 is filled
    // before the failing file, and SpeedButton18 and Label3 would have come after it.
    EXPECT_EQ(form().get<Button>("SpeedButton16").glyph(), thumbnail("miniverrec.bmp"));
    EXPECT_TRUE(form().get<Button>("SpeedButton18").glyph().empty());
    EXPECT_EQ(form().get<Control>("Label3").caption(), "");
    EXPECT_EQ(form().menu_item("Damier3D8").caption(), "Montreal");
}

TEST_F(IntroBoards, ADisabledStyleStartsInStyleOneAndTheTwoDimensionalBoardInTwoD) {
    use_start_folder();
    form().menu_item("Damier3D5").set_enabled(false);
    // Style 5 is asked for while its menu item is disabled, so both the stored style and the check
    // mark must fall back to 1.
    charger_damier_intro(form(), 5);
    EXPECT_EQ(affichage.style_damier, 1);
    EXPECT_TRUE(form().menu_item("Damier3D1").checked());
    EXPECT_FALSE(form().menu_item("Damier3D5").checked());

    reset_display();
    use_start_folder();
    // Style 0 selects the 2D board, yet the 3D tiles are expected to be loaded too, as the last
    // check shows.
    charger_damier_intro(form(), 0);
    EXPECT_TRUE(form().menu_item("Damier2D1").checked());
    EXPECT_FALSE(images_damier.images3d[PION_NOIR][1].empty());
}

}  // namespace
