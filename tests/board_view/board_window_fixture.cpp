/*
 * Builds the window, the program state and the files that the board tests run against. Set-up
 * installs scripted dialogs and then resets the display, a step that a test may repeat between
 * cases. The start folder is made only on request, from links into the data folder, and helpers
 * then replace or remove single links in it. Tear-down puts the dialogs back and deletes that
 * folder. The board state is global, so it has to be cleared for each case.
 */
#include "board_window_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "board_view/board_images.h"
#include "board_view/display_state.h"
#include "board_view/start_folder.h"
#include "engine/game_settings.h"
#include "engine/position_notation.h"
#include "platform/form.h"
#include "platform/image_control.h"

namespace fs = std::filesystem;

namespace {

struct Item {
    const char* name;
    const char* parent;
};
// Added in this order, so each parent stands above its children and exists by the time they name
// it. An empty parent puts the item at the top level.
constexpr Item menu_items[] = {
    {"Fichier1", ""},
    {"Editerlimagefichierbmp1", "Fichier1"},
    {"Affichage1", ""},
    {"Damier2D1", "Affichage1"},
    {"Damier3D1", "Affichage1"},
    {"Damier3D4", "Affichage1"},
    {"Damier3D2", "Affichage1"},
    {"Damier3D3", "Affichage1"},
    {"Damier3D5", "Affichage1"},
    {"Damier3D6", "Affichage1"},
    {"Damier3D7", "Affichage1"},
    {"Damier3D8", "Affichage1"},
    {"Inverserdamier1", "Affichage1"},
    {"Options1", ""},
    {"Numroterlescase1", "Options1"},
    {"Indicationdesmouvements1", "Options1"},
    {"Arretrflexionparclicsouris1", "Options1"},
    {"Jeuenaveugle1", "Options1"},
    {"Ouvertures1", ""},
};

struct ControlDef {
    const char* name;
    ControlKind kind;
    const char* parent;
    Bounds bounds;
};
// Parents come before their children here too. The image is 785 × 521, the size of the full
// pictures the tests write.
const ControlDef controls[] = {
    {"Panel6", ControlKind::panel, "", {520, 8, 150, 60}},
    {"Panel7", ControlKind::panel, "", {520, 428, 150, 60}},
    {"Panel8", ControlKind::panel, "", {100, 100, 300, 200}},
    {"Label5", ControlKind::label, "Panel8", {10, 10, 100, 20}},
    {"Panel10", ControlKind::panel, "", {6, 0, 790, 521}},
    {"Image5", ControlKind::image, "Panel10", {0, -8, 785, 521}},
    {"Horlogenoir3d", ControlKind::panel, "Panel10", {600, 56, 150, 40}},
    {"Horlogeblanc3d", ControlKind::panel, "Panel10", {600, 448, 150, 40}},
    {"Intro", ControlKind::panel, "", {32, 8, 737, 489}},
    {"Label3", ControlKind::label, "Intro", {280, 8, 155, 29}},
    {"SpeedButton7", ControlKind::speed_button, "Intro", {16, 16, 137, 97}},
    {"SpeedButton15", ControlKind::speed_button, "Intro", {568, 16, 137, 97}},
    {"SpeedButton8", ControlKind::speed_button, "Intro", {16, 136, 137, 97}},
    {"SpeedButton17", ControlKind::speed_button, "Intro", {208, 136, 137, 97}},
    {"SpeedButton16", ControlKind::speed_button, "Intro", {392, 136, 137, 97}},
    {"SpeedButton9", ControlKind::speed_button, "Intro", {568, 136, 137, 97}},
    {"SpeedButton18", ControlKind::speed_button, "Intro", {16, 256, 137, 97}},
    {"SpeedButton19", ControlKind::speed_button, "Intro", {208, 256, 137, 97}},
    {"SpeedButton6", ControlKind::speed_button, "Intro", {392, 256, 137, 97}},
    {"Label67", ControlKind::label, "Intro", {584, 116, 105, 13}},
    {"Label68", ControlKind::label, "Intro", {408, 235, 105, 13}},
    {"Label71", ControlKind::label, "Intro", {216, 235, 105, 13}},
    {"Label73", ControlKind::label, "Intro", {224, 355, 105, 13}},
};

Bitmap flat_tile(int size, Colour fill, Colour corner) {
    Bitmap tile(size, size, fill);
    tile.set_pixel(0, 0, corner);
    return tile;
}

}  // namespace

void BoardWindowTest::SetUp() {
    auto scripted = std::make_unique<ScriptedDialogs>();
    // Taken before the ownership moves away: the dialog layer holds the object from the next line
    // on, and the pointer is good until the previous backend returns.
    script_ = scripted.get();
    previous_dialogs_ = set_dialog_backend(std::move(scripted));
    // Made before use_start_folder changes the current folder.
    folder_ = std::make_unique<FolderGuard>();
    reset_display();
}

void BoardWindowTest::reset_display() {
    // These globals outlive the form, so without this a case would begin with the board, pictures
    // and match state of the case before.
    affichage = {};
    calcul_en_cours = 0;
    etat_match = 0;
    arret_calcul = 0;
    images_damier = {};
    repertoire_depart.clear();

    // The old window is destroyed here, so references got earlier from form() or image() must not
    // be used after a reset.
    form_ = std::make_unique<Form>("Form1", 800, 560);
    for (const Item& item : menu_items) form_->menu().add(item.name, item.parent, item.name);
    // The check marks a test starts from; the tests of blind play and of the style items rely on
    // them.
    form_->menu_item("Damier3D1").set_checked(true);
    form_->menu_item("Indicationdesmouvements1").set_checked(true);
    form_->menu_item("Arretrflexionparclicsouris1").set_checked(true);
    form_->menu_item("Fichier1").set_visible(false);
    for (const ControlDef& c : controls) form_->add(c.kind, c.name, c.parent, c.bounds);
    // Hidden at first, so that a test can see a style's command show it.
    form_->get<Control>("Panel10").set_visible(false);
}

void BoardWindowTest::TearDown() {
    // The guard goes before the start folder is deleted, since that folder was the current one
    // during the test.
    folder_.reset();
    set_dialog_backend(std::move(previous_dialogs_));
    form_.reset();
    // Empty when the test never asked for a start folder. Deleting the tree removes the links and
    // not the pictures they lead to.
    if (!start_.empty()) fs::remove_all(start_);
}

Image& BoardWindowTest::image() {
    return form_->get<Image>("Image5");
}

std::string differences(const Bitmap& actual, const Bitmap& expected) {
    if (actual.width() != expected.width() || actual.height() != expected.height())
        return "sizes differ";
    std::string listed;
    int count = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
            // Every differing pixel is counted but only the first five are listed, row by row:
            // seven differences give "7 pixels differ:" and five coordinates.
            if (++count <= 5) listed += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    return count == 0 ? "" : std::to_string(count) + " pixels differ:" + listed;
}

// Without the variable the path is empty, and use_start_folder then looks for the pictures in the
// current folder. A path given there must be absolute, because the links store it as it is and are
// resolved from another folder.
fs::path data_folder() {
    const char* folder = std::getenv("TRAMDEK_DATA_DIR");
    return folder ? fs::path(folder) : fs::path();
}

void BoardWindowTest::use_start_folder() {
    const fs::path data = data_folder();
    ASSERT_TRUE(fs::exists(data / "damier1c.bmp")) << "build the data target first";
    // The process number keeps test programs that run at the same time out of each other's folder.
    start_ = fs::temp_directory_path() / ("board_view_" + std::to_string(::getpid()));
    // In a table of cases the old start folder is still the current one, so it is left before it
    // is deleted.
    fs::current_path(data);
    fs::remove_all(start_);
    fs::create_directory(start_);
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name.starts_with("Images")) {
            // A real folder with one link per tile: were the folder itself a link, removing a tile
            // would delete it from the data folder.
            fs::create_directory(start_ / name);
            for (const auto& tile : fs::directory_iterator(entry.path()))
                fs::create_symlink(tile.path(), start_ / name / tile.path().filename());
        } else if (entry.path().extension() == ".bmp") {
            fs::create_symlink(entry.path(), start_ / name);
        }
    }
    // The current folder and the program's own record of its start folder have to agree, as the
    // tests compare the two after each load.
    fs::current_path(start_);
    repertoire_depart = start_.string();
}

void BoardWindowTest::replace_file(const std::string& name, const Bitmap& picture) {
    // The link has to go first; saving through it would overwrite the generated picture it leads
    // to.
    fs::remove(start_ / name);
    picture.save_bmp((start_ / name).string());
}

void BoardWindowTest::remove_file(const std::string& name) {
    // Removes the link alone; the picture in the data folder stays for the other tests.
    fs::remove(start_ / name);
}

void BoardWindowTest::write_file(const std::string& name, const std::string& bytes) {
    // As in replace_file, writing through the link would damage the shared picture.
    fs::remove(start_ / name);
    std::ofstream(start_ / name, std::ios::binary) << bytes;
}

void BoardWindowTest::use_flat_tiles() {
    // Codes 0 to 4 get the fills 0x101010 to 0x505050 and the corners 0x0100F0 to 0x0500F0, so no
    // two tiles share a colour.
    for (int code = 0; code < 5; ++code)
        images_damier.images2d[code] = flat_tile(41, tile_colour(code), corner_colour(code));
    images_damier.image_cache = flat_tile(40, LIGHT, LIGHT_CORNER);
}

// Fills only the array of displayed pieces and draws nothing; a load or command run afterwards
// shows them. The side to move is read and dropped, and an empty message means that the text was
// accepted.
void BoardWindowTest::show_position(std::string_view position) {
    uint8_t side = 0;
    ASSERT_EQ(parse_position(position, affichage.damier_affiche, side), "");
}
