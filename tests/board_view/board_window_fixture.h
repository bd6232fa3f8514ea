// A main window holding just the controls and menu items the board display uses, with the
// display state reset around each test, scripted boxes and dialogs, and a start folder that
// links the generated pictures so a test may break single files of it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/board.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"

class Form;
class Image;

// Where two pictures differ: their sizes, or the count and the first few differing pixels;
// empty when they are equal.
std::string differences(const Bitmap& actual, const Bitmap& expected);

// The generated data folder (TRAMDEK_DATA_DIR).
std::filesystem::path data_folder();

class BoardWindowTest : public ::testing::Test {
  public:
    // Tiles of one flat colour, 41 × 41 for dark cells and 40 × 40 for light ones, whose
    // top-left pixel has a colour of its own so that a test can find where each one went.
    static Colour tile_colour(int code) { return 0x101010 * (code + 1); }
    static Colour corner_colour(int code) { return 0x0000F0 + 0x010000 * (code + 1); }
    static constexpr Colour LIGHT = 0x00E0E0;
    static constexpr Colour LIGHT_CORNER = 0x00E0F0;
    static void use_flat_tiles();

    // "W:W43-72:B1-30" into damier_affiche.
    static void show_position(std::string_view position);

  protected:
    void SetUp() override;
    void TearDown() override;

    // A new window and display state, as at the start of a run; for tables of cases.
    void reset_display();

    Form& form() { return *form_; }
    Image& image();

    // Makes a fresh folder of links to the data folder's pictures the current folder and the
    // start folder; single links can then be replaced or removed.
    void use_start_folder();
    std::filesystem::path start_folder() const { return start_; }
    void replace_file(const std::string& name, const Bitmap& picture);
    void remove_file(const std::string& name);
    void write_file(const std::string& name, const std::string& bytes);

    ScriptedDialogs* script_ = nullptr;

  private:
    std::unique_ptr<Form> form_;
    std::unique_ptr<DialogBackend> previous_dialogs_;
    std::unique_ptr<FolderGuard> folder_;
    std::filesystem::path start_;
};
