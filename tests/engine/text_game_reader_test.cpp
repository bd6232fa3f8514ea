/*
 * Checks how lire_fichier_texte turns a text file of games into the engine's globals: the two
 * names, the half-moves as departure and arrival squares, and the written text of each half-move.
 * Each test writes its text to a scratch file, reads it back through the function and compares the
 * globals. When a file holds several games, the host's chooser picks one by an index from 0. SetUp
 * fills the results with marker values, which shows whether a refused read left them alone.
 */
#include "engine/text_game_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <utility>
#include <vector>

#include "engine/game_settings.h"
#include "tests/engine/recording_host.h"

namespace {

namespace fs = std::filesystem;
using Coups = std::vector<std::pair<int, int>>;

// Pairs up the two square arrays as far as nb_coups_texte. Even places are White's half-moves and
// odd ones Black's, and {0, 0} stands for a half-move that the text lacks. With the marker count
// of -7 the loop does not run and the list is empty.
Coups coups_lus() {
    Coups c;
    for (int t = 0; t < nb_coups_texte; ++t)
        c.emplace_back(coups_texte_depart[t], coups_texte_arrivee[t]);
    return c;
}

class TextGameReader : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's own name is part of the file name, so tests running side by side in separate
        // processes do not overwrite each other's file.
        fichier =
            fs::temp_directory_path() /
            ("tramdek_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".txt");
        // A read stores squares and counts from 0 up, so -7 can only be left over from here.
        coups_texte_depart.fill(-7);
        coups_texte_arrivee.fill(-7);
        nb_coups_texte = -7;
        copier_nom(nom_joueur_blanc, TNom{"Ancien blanc"});
        copier_nom(nom_joueur_noir, TNom{"Ancien noir"});
    }
    // Removing a file that was never written is no error, which suits the tests that call the
    // reader directly.
    void TearDown() override { fs::remove(fichier); }

    bool lire(const std::string& texte) {
        // Binary mode keeps CR, LF and zero bytes as given. The temporary stream closes at the end
        // of this statement, so the bytes are on file before the read begins.
        std::ofstream(fichier, std::ios::binary) << texte;
        return lire_fichier_texte(fichier.string());
    }
    // Holds only after a read that returned false, and only if no earlier read in the same test
    // succeeded.
    void attendre_resultats_intacts() const {
        EXPECT_EQ(nb_coups_texte, -7);
        EXPECT_EQ(coups_texte_depart[0], -7);
        EXPECT_STREQ(nom_joueur_blanc.data(), "Ancien blanc");
        EXPECT_STREQ(nom_joueur_noir.data(), "Ancien noir");
    }

    RecordingHost hote;
    fs::path fichier;
};

TEST_F(TextGameReader, ReadsOneGame) {
    // The expected list has an even length, since a White half-move without a reply is followed by
    // {0, 0}. A square that cannot be read becomes 0 while the rest of its half-move stays:
    // "19-99" gives {19, 0}, and "1.32-2" at the end of the text gives {32, 0}.
    struct Cas {
        const char* nom;
        std::string texte;
        const char* blanc;
        const char* noir;
        Coups coups;
    };
    // A capture chain keeps its two ends, so "32x23x14" gives {32, 14}. A one-digit departure
    // needs a blank before it: "1. 5-10" gives 5, but "1.5-10" gives 0. Names of the 8 x 8 board
    // become numbers, B8 being 1 and A7 being 5. Comment text in braces may hold points and digits
    // without starting a move. The text with a zero byte passes its length, 34, because a string
    // built from the bare literal would stop at that byte.
    const Cas cas_lus[] = {
        {"the game window's own record",
         "Dupont-Martin  2-0\r\nQuorel101\r\n 1.32-28 19-23   2.37-32 14-19  \r\n",
         "Dupont",
         "Martin",
         {{32, 28}, {19, 23}, {37, 32}, {14, 19}}},
        {"header without score",
         "Dupont-Martin \r\n 1.32-28 19-23\r\n",
         "Dupont",
         "Martin",
         {{32, 28}, {19, 23}}},
        {"names ending in a number, and a score",
         "Joueur 1-Joueur 2  0-2\r\nQuorel101\r\n 1.32-28 19-23  \r\n",
         "Joueur 1",
         "Joueur 2",
         {{32, 28}, {19, 23}}},
        {"a 16-character Black name before its score",
         "A-ABCDEFGHIJKLMNOP  1-1\r\n 1.32-28 19-23\r\n",
         "A",
         "ABCDEFGHIJKLMNOP",
         {{32, 28}, {19, 23}}},
        {"White's last half-move alone",
         "A-B \r\nQuorel101\r\n 1.43-37 28-32   2.37x28  \r\n",
         "A",
         "B",
         {{43, 37}, {28, 32}, {37, 28}, {0, 0}}},
        {"capture and leading zero", "A-B\r\n 3.05-10 25x14\r\n", "A", "B", {{5, 10}, {25, 14}}},
        {"one-digit square after a blank",
         "A-B\r\n1. 5-10 21-17\r\n",
         "A",
         "B",
         {{5, 10}, {21, 17}}},
        {"one-digit square right after the point",
         "A-B\r\n1.5-10 21-17 2.32-28 19-23\r\n",
         "A",
         "B",
         {{0, 10}, {21, 17}, {32, 28}, {19, 23}}},
        {"capture chain", "A-B\r\n1.32x23x14 19-23\r\n", "A", "B", {{32, 14}, {19, 23}}},
        {"Black's chain",
         "A-B\r\n1.32-28 19x28x37 2.42x32 14-19",
         "A",
         "B",
         {{32, 28}, {19, 37}, {42, 32}, {14, 19}}},
        {"last reply missing",
         "A-B\r\n1.32-28 19-23 40.32-28",
         "A",
         "B",
         {{32, 28}, {19, 23}, {32, 28}, {0, 0}}},
        {"comments between move numbers",
         "A-B\r\n1.32-28 19-23 a fine start, then 2.37-32 14-19 (forced)\r\n",
         "A",
         "B",
         {{32, 28}, {19, 23}, {37, 32}, {14, 19}}},
        {"comments and extra blanks between half-moves",
         "A-B\r\n1.32-28 {a move. a good one}  19-23   2.37-32    14-19 {2. here?} 3.42-37 "
         "{the end.}\r\n",
         "A",
         "B",
         {{32, 28}, {19, 23}, {37, 32}, {14, 19}, {42, 37}, {0, 0}}},
        {"a comment without its end",
         "A-B\r\n1.32-28 19-23 {2.37-32 14-19\r\n\r\n",
         "A",
         "B",
         {{32, 28}, {19, 23}}},
        {"8 x 8 square names", "A-B\r\n1.B8-A7 19-23\r\n", "A", "B", {{1, 5}, {19, 23}}},
        {"bad square names", "A-B\r\n1.ab-cd 19-99\r\n", "A", "B", {{0, 0}, {19, 0}}},
        {"an empty line ends the game",
         "A-B\r\n1.32-28 19-23\r\n\r\n  2.37-32 14-19\r\n",
         "A",
         "B",
         {{32, 28}, {19, 23}}},
        {"a zero byte ends the text",
         std::string("A-B\r\n1.32-28 19-23\0 2.37-32 14-19", 34),
         "A",
         "B",
         {{32, 28}, {19, 23}}},
        {"tagged record",
         "[Event \"Club\"]\r\n[White \"Dupont\"]\r\n\r\n1. 32-28 19-23 2. 37-32",
         "",
         "",
         {{32, 28}, {19, 23}, {37, 32}, {0, 0}}},
        {"names cut to 19 characters",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ-Martin\r\n1.32-28 19-23",
         "ABCDEFGHIJKLMNOPQRS",
         "Martin",
         {{32, 28}, {19, 23}}},
        {"truncated in a name", "Dupont-Mar", "Dupont", "Mar", {}},
        {"truncated in a move", "A-B\r\n1.32-2", "A", "B", {{32, 0}, {0, 0}}},
        {"empty file", "", "", "", {}},
    };
    for (const Cas& cas : cas_lus) {
        SCOPED_TRACE(cas.nom);
        EXPECT_TRUE(lire(cas.texte));
        EXPECT_STREQ(nom_joueur_blanc.data(), cas.blanc);
        EXPECT_STREQ(nom_joueur_noir.data(), cas.noir);
        EXPECT_EQ(coups_lus(), cas.coups);
        // A single game is taken without asking the user, and so is an empty file; the choice then
        // reads 0.
        EXPECT_TRUE(hote.chooser_titles.empty());
        EXPECT_EQ(choix_partie_texte, 0);
    }
}

// A game that Black began leaves White's place of move 1 empty: "…" as the game writes it, in
// the file's Windows-1252 or in UTF-8, or points.
TEST_F(TextGameReader, AGameBlackBeganStartsWithBlacksHalfMove) {
    // Each form stands between the move number and Black's half-move, as in "1. ... 28-35".
    // White's place must still be counted as {0, 0}, or 28-35 would slide into White's column and
    // all later half-moves with it.
    for (const char* vide : {".\x85     ", ".\xE2\x80\xA6     ", ". ... ", "... ", ".... "}) {
        SCOPED_TRACE(vide);
        ASSERT_TRUE(
            lire(std::string("A-B \r\nQuorel101\r\n 1") + vide + "28-35   2.43-37 29-34\r\n"));
        EXPECT_TRUE(noirs_commencent);
        EXPECT_EQ(coups_lus(), (Coups{{0, 0}, {28, 35}, {43, 37}, {29, 34}}));
    }
    // A game that White begins must clear the flag left by the reads above.
    ASSERT_TRUE(lire("A-B\r\n 1.32-28 19-23\r\n"));
    EXPECT_FALSE(noirs_commencent);
}

// What the text holds at each place, for the message of a half-move that cannot be played.
TEST_F(TextGameReader, KeepsTheTextOfEachHalfMove) {
    // The text is kept even where the square is not on the board, as in "28-99", but without the
    // comment joined to it. Move 3 has no reply, which adds an empty sixth entry.
    ASSERT_TRUE(lire("A-B\r\n 1.46-40 29-36   2.40-34 28-99{?}   3. 5-10  \r\n"));
    const std::vector<std::string> textes(coups_texte_ecrits.begin(),
                                          coups_texte_ecrits.begin() + nb_coups_texte);
    EXPECT_EQ(textes, (std::vector<std::string>{"46-40", "29-36", "40-34", "28-99", "5-10", ""}));
    ASSERT_TRUE(lire("A-B\r\n 1.46-40\r\n 2.40-34 28-32"));
    // This place held "29-36" after the first read, so the empty text also shows that nothing old
    // remains.
    EXPECT_EQ(coups_texte_ecrits[1], "") << "a reply missing before the line's end";
}

// The names as the export writes them before the result: each name's own blanks and accents
// (Windows-1252 bytes) stay, up to the 19 characters a name holds.
TEST_F(TextGameReader, NamesComeBackAsTheExportWroteThem) {
    // The literal with the accent is split because "a" is a hexadecimal digit and would otherwise
    // be taken into the escape before it. The longest names fill all 19 characters, once with a
    // blank as the last one.
    const std::pair<std::string, std::string> noms[] = {
        {"Ben ", "Zo\xe9 "},
        {"  L\xe9"
         "a",
         "Joueur 2"},
        {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRS"},
        {"A", "ABCDEFGHIJKLMNOPQR "},
        {"", "B  "}};
    for (const auto& [blanc, noir] : noms)
        for (const char* resultat : {" ", "  2-0", "  1-1", "  0-2"}) {
            // Only the ending added by the export may go: one blank when there is no result, or
            // two blanks and the score. "B  " followed by "  2-0" must come back with its own two
            // blanks.
            SCOPED_TRACE(blanc + "-" + noir + resultat);
            ASSERT_TRUE(
                lire(blanc + "-" + noir + resultat + "\r\nQuorel101\r\n 1.32-28 19-23  \r\n"));
            EXPECT_EQ(std::string(nom_joueur_blanc.data()), blanc);
            EXPECT_EQ(std::string(nom_joueur_noir.data()), noir);
            EXPECT_EQ(coups_lus(), (Coups{{32, 28}, {19, 23}}));
        }
}

// LF alone, as most Linux tools end lines, and CR alone read as CR LF does.
TEST_F(TextGameReader, ReadsLinesEndedByLfOrCrAlike) {
    // CR LF has to count as one line end, or an empty line would seem to follow the header and end
    // the game. Two CR in a row, however, are an empty line and separate two games.
    for (const std::string fin : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(::testing::PrintToString(fin));
        ASSERT_TRUE(
            lire("Ben -Zo\xe9 " + fin + "Quorel101" + fin + " 1.32-28 19-23   2.37-32 " + fin));
        EXPECT_STREQ(nom_joueur_blanc.data(), "Ben ");
        EXPECT_STREQ(nom_joueur_noir.data(), "Zo\xe9");
        EXPECT_EQ(coups_lus(), (Coups{{32, 28}, {19, 23}, {37, 32}, {0, 0}}));

        hote.choice = 1;
        // Titles left by the previous line ending could otherwise satisfy the check even if the
        // chooser did not open.
        hote.chooser_titles.clear();
        ASSERT_TRUE(lire("Dupont-Martin" + fin + "1.32-28 19-23" + fin + fin + "Durand-Petit" +
                         fin + "1.37-32 14-19" + fin));
        EXPECT_EQ(hote.chooser_titles,
                  (std::vector<std::string>{" 1:Dupont - Martin", " 2:Durand - Petit"}));
        EXPECT_STREQ(nom_joueur_noir.data(), "Petit");
        EXPECT_EQ(coups_lus(), (Coups{{37, 32}, {14, 19}}));
        hote.choice = 0;
    }
}

// The games differ in length, two half-moves against four, so a wrong choice or a stale count
// shows.
const std::string deux_parties =
    "Dupont-Martin\r\n1.32-28 19-23\r\n\r\nDurand-Petit\r\n1.37-32 14-19 2.32-28 19-23\r\n";

TEST_F(TextGameReader, LetsTheUserChooseAmongSeveralGames) {
    const std::vector<std::string> titres{" 1:Dupont - Martin", " 2:Durand - Petit"};
    // The index starts at 0 while the titles count from 1, so this picks "Durand - Petit".
    hote.choice = 1;
    ASSERT_TRUE(lire(deux_parties));
    EXPECT_EQ(hote.chooser_titles, titres);
    EXPECT_EQ(choix_partie_texte, 1);
    EXPECT_STREQ(nom_joueur_blanc.data(), "Durand");
    EXPECT_STREQ(nom_joueur_noir.data(), "Petit");
    EXPECT_EQ(coups_lus(), (Coups{{37, 32}, {14, 19}, {32, 28}, {19, 23}}));

    // Reading the shorter game second shows that the count drops from four back to two.
    hote.choice = 0;
    ASSERT_TRUE(lire(deux_parties));
    EXPECT_STREQ(nom_joueur_blanc.data(), "Dupont");
    EXPECT_EQ(coups_lus(), (Coups{{32, 28}, {19, 23}}));
}

TEST_F(TextGameReader, ChooserLeftWithoutAGameReadsNothing) {
    // Both values make the read return false and stay in choix_partie_texte, where a caller can
    // tell them apart. Names and half-moves must not be written before the choice is known.
    for (int choix : {CHOIX_ANNULE, CHOIX_AUCUN}) {
        SCOPED_TRACE(choix);
        hote.choice = choix;
        EXPECT_FALSE(lire(deux_parties));
        EXPECT_EQ(choix_partie_texte, choix);
        attendre_resultats_intacts();
    }
}

TEST_F(TextGameReader, ChoiceBeyondTheGamesReadsAnEmptyGame) {
    // An index past the last game is no failure: the read succeeds with no half-moves.
    hote.choice = 7;
    ASSERT_TRUE(lire(deux_parties));
    EXPECT_EQ(nb_coups_texte, 0);
}

TEST_F(TextGameReader, UnreadableFileIsReportedAndChangesNothing) {
    EXPECT_FALSE(lire_fichier_texte((fichier.parent_path() / "tramdek_absent.txt").string()));
    EXPECT_FALSE(lire_fichier_texte(fichier.parent_path().string()));  // a folder
    // Both calls report, the missing file and the folder, hence two equal messages.
    EXPECT_EQ(hote.errors, (std::vector<std::string>(2, "Impossible d'ouvrir ce fichier")));
    EXPECT_EQ(choix_partie_texte, 0);
    attendre_resultats_intacts();
}

TEST_F(TextGameReader, KeepsToItsBounds) {
    std::string longue = "A-B\r\n";
    // 300 moves make 600 half-moves, which is beyond what the arrays take; reading stops at the
    // limit and still succeeds.
    for (int i = 1; i <= 300; ++i) longue += std::to_string(i) + ".32-28 19-23 ";
    ASSERT_TRUE(lire(longue));
    EXPECT_EQ(nb_coups_texte, MAX_COUPS_TEXTE);

    std::string beaucoup;
    for (int i = 0; i < 60; ++i) beaucoup += "A-B\r\n1.32-28 19-23\r\n\r\n";
    // The list is cut at 50 titles, so 49 is the last one on offer, and its game must be read
    // whole.
    hote.choice = 49;
    ASSERT_TRUE(lire(beaucoup));
    EXPECT_EQ(hote.chooser_titles.size(), 50u);
    EXPECT_EQ(coups_lus(), (Coups{{32, 28}, {19, 23}}));
}

// Any bytes at all: the scans stay inside the text and the results inside their arrays.
TEST_F(TextGameReader, SurvivesArbitraryText) {
    // The characters are those that steer the scan, such as dashes, points, brackets and line
    // ends, so that random texts often come close to real moves and headers. The literal is split
    // after the escape because the digit 0 would otherwise join it.
    const std::string alphabet =
        "-x.1 \r\n[]{}\x85"
        "0123456789AB";
    // The fixed seed gives the same 500 texts on each run, so a failure can be repeated.
    std::mt19937 hasard(12345);
    for (int essai = 0; essai < 500; ++essai) {
        std::string texte(hasard() % 200, ' ');
        for (char& c : texte) c = alphabet[hasard() % alphabet.size()];
        // Often points past the last game found, which mixes that case in as well.
        hote.choice = static_cast<int>(hasard() % 4);
        lire(texte);
        // The lower bound admits the marker, because a read that returns false leaves the count
        // untouched.
        ASSERT_GE(nb_coups_texte, -7);
        ASSERT_LE(nb_coups_texte, MAX_COUPS_TEXTE);
        // At most 19 characters and the closing zero fit in a name; a lost zero would make the
        // length run on.
        ASSERT_LT(std::char_traits<char>::length(nom_joueur_blanc.data()), 20u);
    }
}

}  // namespace
