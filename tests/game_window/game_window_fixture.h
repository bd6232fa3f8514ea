// The main window brought up once in the data folder, as a board button leaves it, and a
// fresh game for each test: positions in the compact notation, clicks on squares.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game_window/form1.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"

class FenetreJeu : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;

    static TForm1& form() { return *Form1; }
    // Puts the position on the shown board, with its side to move, as the start of a game with
    // the human to move.
    static void poser_partie(std::string_view texte);
    // A click in the middle of the cell where the square is shown.
    static void cliquer(int square);
    // The items of a group of menu items that are checked, in the group's order.
    static std::vector<std::string> items_coches(std::span<const char* const> groupe);

  public:
    // The boxes and dialogs shown during the tests.
    static ScriptedDialogs* script_;
};

// A folder of its own, current for the test's lifetime; the start folder while it lives.
class DossierTemporaire {
  public:
    DossierTemporaire();
    ~DossierTemporaire();
    const std::filesystem::path& chemin() const { return chemin_; }
    // The intro's thumbnails, which every activation shows.
    void copier_vignettes() const;
    // A text list file of the folder, lines ended by CR LF.
    void ecrire(const std::string& nom, const std::vector<std::string>& lignes) const;
    std::vector<std::string> lire(const std::string& nom) const;

  private:
    FolderGuard retour_;
    std::string depart_;
    std::filesystem::path chemin_;
};
