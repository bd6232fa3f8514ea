// The main window brought up once in the data folder, as a board button leaves it, and a
// fresh game for each test: positions in the compact notation, clicks on squares.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game_window/form1.h"
#include "platform/dialogs.h"

class FenetreJeu : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;

    static TForm1& form() { return *Form1; }
    // Puts the position on the shown board, with its side to move, as the start of a game with
    // the human to move.
    static void poser_partie(std::string_view position);
    // A click in the middle of the cell where the square is shown.
    static void cliquer(int square);
    // The items of a group of menu items that are checked, in the group's order.
    static std::vector<std::string> items_coches(std::span<const char* const> groupe);

  public:
    // The boxes and dialogs shown during the tests.
    static ScriptedDialogs* script_;
};
