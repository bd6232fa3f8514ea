/*
 * Checks the endgame tables from file to score in three settings: zero-filled files in which a
 * test plants one value at a time, files that are absent or of the wrong size, and the generated
 * databases. A test places pieces on the global board, then probes with a root colour and a ply,
 * and gets a score or nullopt when no table can answer. The tables and the finales_chargees flag
 * are global too, so each test resets them with reinitialiser_finales both before and after its
 * work.
 */
#include "engine/endgame_databases.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/error_box.h"
#include "tables_test_support.h"

namespace {

// A zero byte means a draw, so an untouched entry of such a table probes as 0, which is distinct
// from nullopt.
void ecrire_finale(const TDescriptionFinale& d, int32_t taille) {
    std::ofstream(d.fichier, std::ios::binary) << std::string(taille, '\0');
}

// All sixteen tables read from zero files of their exact sizes, in a scratch folder.
class EndgameProbes : public ::testing::Test {
  protected:
    void SetUp() override {
        reinitialiser_finales();
        for (const auto& d : descriptions_finales) ecrire_finale(d, d.taille);
        // With the flag already at 1, the probes work on the tables read here and start no lazy
        // load of their own.
        finales_chargees = 1;
        charger_finales();
    }
    void TearDown() override { reinitialiser_finales(); }
    RecordingHost host_;
    ScratchFolder dossier_;
};

// v is seen from the side to move, score from the root colour. A win in v scores 32000 - ply - v
// and a loss its negative, with the sign turned when the opponent of the root moves: v = 3 at ply
// 4 is a win for the opponent, so -(32000 - 4 - 3) = -31993.
struct CasSonde {
    const char* position;
    std::initializer_list<std::pair<int, uint8_t>> pieces;
    uint8_t racine;
    int8_t ply;
    IndiceFinale table;
    int32_t indice;
    int8_t v;
    int16_t score;
};

// The mover's squares come first. Two pieces index as 72 * a + b, so 10 v 20 gives 740, and Black
// moving from 20 against 10 gives 1450. When Black moves and a man is on the board, each square s
// becomes 73 - s: men on 40 and 50 turn into 33 and 23, and 72 * 33 + 23 = 2399.
TEST_F(EndgameProbes, WorkedIndicesAndScores) {
    // Three-piece indices count squares from 0. A like pair low < high gives low + high * (high -
    // 1) / 2, below 2556, plus 2556 times the single piece: kings 5 and 9 v 30 give 4 + 28 + 2556
    // * 29 = 74156, whichever side owns the pair. Three unlike pieces give 5184 * a + 72 * b + c
    // in the order of the table's name.
    const CasSonde cas[] = {
        {"kings 10 v 20, White to move",
         {{10, DAME_BLANCHE}, {20, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_DOD,
         740,
         5,
         31992},
        {"kings 10 v 20, Black root to move",
         {{10, DAME_BLANCHE}, {20, DAME_NOIRE}},
         NOIR,
         3,
         FINALE_DOD,
         1450,
         -4,
         -31993},
        {"kings 10 v 20, Black to move below a White root",
         {{10, DAME_BLANCHE}, {20, DAME_NOIRE}},
         BLANC,
         4,
         FINALE_DOD,
         1450,
         3,
         -31993},
        {"men, Black to move",
         {{40, PION_NOIR}, {50, PION_BLANC}},
         NOIR,
         1,
         FINALE_POP,
         2399,
         7,
         31992},
        {"draw at any ply", {{40, PION_NOIR}, {50, PION_BLANC}}, BLANC, 6, FINALE_POP, 2399, 0, 0},
        {"two kings v king",
         {{5, DAME_BLANCHE}, {9, DAME_BLANCHE}, {30, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_DDOD,
         74156,
         1,
         31996},
        {"king v two kings",
         {{30, DAME_BLANCHE}, {5, DAME_NOIRE}, {9, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_DODD,
         74156,
         -2,
         -31995},
        {"two kings v man, half turn",
         {{60, DAME_NOIRE}, {64, DAME_NOIRE}, {50, PION_BLANC}},
         NOIR,
         5,
         FINALE_DDOP,
         56306,
         9,
         31986},
        {"man v two kings, half turn",
         {{13, PION_NOIR}, {5, DAME_BLANCHE}, {9, DAME_BLANCHE}},
         BLANC,
         2,
         FINALE_PODD,
         153078,
         -10,
         31988},
        {"largest two-piece index",
         {{72, DAME_BLANCHE}, {71, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_DOD,
         5255,
         1,
         31996},
        {"largest pair index",
         {{70, DAME_BLANCHE}, {71, DAME_BLANCHE}, {72, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_DDOD,
         183960,
         1,
         31996},
        {"largest unlike index",
         {{72, PION_BLANC}, {71, DAME_BLANCHE}, {70, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_PDOD,
         373173,
         1,
         31996},
        {"largest unlike index, half turn",
         {{1, DAME_NOIRE}, {2, PION_BLANC}, {3, DAME_BLANCHE}},
         NOIR,
         3,
         FINALE_DOPD,
         373173,
         1,
         31996},
        {"man and king v man",
         {{20, PION_BLANC}, {30, DAME_BLANCHE}, {40, PION_NOIR}},
         BLANC,
         3,
         FINALE_PDOP,
         5184 * 19 + 72 * 29 + 39,
         -1,
         -31996},
        {"man v man and king",
         {{20, PION_BLANC}, {30, PION_NOIR}, {40, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_POPD,
         5184 * 19 + 72 * 29 + 39,
         1,
         31996},
        {"men pair v king",
         {{20, PION_BLANC}, {10, PION_BLANC}, {40, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_PPOD,
         9 + 19 * 18 / 2 + 2556 * 39,
         1,
         31996},
        {"no legal move",
         {{7, PION_BLANC}, {1, DAME_NOIRE}, {2, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_PODD,
         0 + 0 + 2556 * 6,
         FINALE_SANS_COUP,
         -31997},
        {"no legal move below the root",
         {{7, PION_BLANC}, {1, DAME_NOIRE}, {2, DAME_NOIRE}},
         NOIR,
         2,
         FINALE_PODD,
         2556 * 6,
         FINALE_SANS_COUP,
         31998},
    };
    for (const CasSonde& c : cas) {
        SCOPED_TRACE(c.position);
        poser_pieces(c.pieces);
        // The root colour moves at odd plies. The subtraction relies on the two colours being 0
        // and 1.
        const uint8_t au_trait = c.ply % 2 == 1 ? c.racine : 1 - c.racine;
        const auto p = position_finale(au_trait);
        // An assertion rather than an expectation, because the lines below dereference p.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->table, c.table);
        EXPECT_EQ(p->indice, c.indice);
        // The value is planted at the expected index, so the probe finds it only if it computes
        // that same index; anywhere else it would read a zero and score 0.
        table_finale(c.table)[c.indice] = c.v;
        EXPECT_EQ(sonder_finale(c.racine, c.ply), c.score);
        // Cases share tables, and some share an entry, so the planted value must not outlive its
        // case.
        table_finale(c.table)[c.indice] = 0;
    }
}

// No table covers a side without pieces, even with two or three pieces on the board, nor four
// pieces or more.
TEST_F(EndgameProbes, MaterialWithoutATable) {
    for (const auto& pieces : {
             // Only the first list spells out its type: the loop deduces the element type from it
             // and converts the other braces to it.
             std::initializer_list<std::pair<int, uint8_t>>{{10, DAME_BLANCHE}},
             {{10, DAME_BLANCHE}, {20, PION_BLANC}},
             {{10, DAME_BLANCHE}, {20, PION_BLANC}, {30, DAME_BLANCHE}},
             {{10, DAME_BLANCHE}, {20, PION_NOIR}, {30, DAME_NOIRE}, {40, PION_NOIR}},
             {{1, PION_NOIR}, {2, PION_NOIR}, {3, PION_NOIR}, {4, PION_NOIR}, {5, PION_NOIR}},
         }) {
        poser_pieces(pieces);
        EXPECT_EQ(sonder_finale(BLANC, 3), std::nullopt);
    }
}

TEST(EndgameLoading, MissingOrShortFilesAreReportedOnceAndNeverProbed) {
    RecordingHost host;
    ScratchFolder dossier;
    reinitialiser_finales();
    for (const auto& d : descriptions_finales)
        if (d.forme != FormeFinale::trois) ecrire_finale(d, d.taille);
    // One byte short of the 5256 that indices 0 to 5255 need. The next file is one byte too long,
    // since the size must match exactly. With the four three-piece files left out above, that
    // makes six errors.
    ecrire_finale(descriptions_finales[FINALE_DOD], 5255);
    ecrire_finale(descriptions_finales[FINALE_DOP], 5257);
    charger_finales();
    EXPECT_EQ(host.errors, std::vector<std::string>(6, TEXTE_OUVERTURE_IMPOSSIBLE));
    EXPECT_FALSE(finale_lue(FINALE_DOD));
    EXPECT_FALSE(finale_lue(FINALE_DOP));
    EXPECT_FALSE(finale_lue(FINALE_PDOD));
    EXPECT_TRUE(finale_lue(FINALE_POD));

    poser_pieces({{10, DAME_BLANCHE}, {20, DAME_NOIRE}});
    finales_chargees = 1;
    EXPECT_EQ(sonder_finale(BLANC, 3), std::nullopt);
    poser_pieces({{10, PION_BLANC}, {20, DAME_NOIRE}});
    // The contrast with the probe before it: this table was read and holds a draw, so the answer
    // is 0, not nullopt.
    EXPECT_EQ(sonder_finale(BLANC, 3), 0);

    // The next game reads the files again, lazily, and says nothing more about the same files.
    ecrire_finale(descriptions_finales[FINALE_DOD], 5256);
    // Clearing the flag makes the next probe reload. The repaired file is now accepted, while the
    // five still wrong or absent add nothing to the six errors.
    finales_chargees = 0;
    poser_pieces({{10, DAME_BLANCHE}, {20, DAME_NOIRE}});
    EXPECT_EQ(sonder_finale(BLANC, 3), 0);
    EXPECT_EQ(finales_chargees, 1);
    EXPECT_EQ(host.errors.size(), 6u);
    reinitialiser_finales();
}

// The piece count is tested before the lazy load: five pieces leave the flag at 0, four trigger
// the load although no table fits them. The folder is empty, so all sixteen files are reported,
// and the flag still becomes 1.
TEST(EndgameLoading, NoReadWithMoreThanFourPieces) {
    RecordingHost host;
    ScratchFolder dossier;
    reinitialiser_finales();
    poser_pieces(
        {{1, PION_NOIR}, {2, PION_NOIR}, {3, PION_NOIR}, {4, PION_NOIR}, {70, PION_BLANC}});
    EXPECT_EQ(sonder_finale(BLANC, 3), std::nullopt);
    EXPECT_EQ(finales_chargees, 0);
    EXPECT_TRUE(host.errors.empty());
    poser_pieces({{1, PION_NOIR}, {2, PION_NOIR}, {3, PION_NOIR}, {70, PION_BLANC}});
    EXPECT_EQ(sonder_finale(BLANC, 3), std::nullopt);
    EXPECT_EQ(finales_chargees, 1);
    EXPECT_EQ(host.errors.size(), 16u);
    reinitialiser_finales();
}

// The databases the build generates, on positions worked out by hand.
class GeneratedEndgameDatabases : public ::testing::Test {
  protected:
    // The table files are opened by relative name, so the working directory moves to the data
    // folder for the load and is put back straight after it.
    void SetUp() override {
        reinitialiser_finales();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(data_folder());
        finales_chargees = 1;
        charger_finales();
        std::filesystem::current_path(previous_);
    }
    void TearDown() override { reinitialiser_finales(); }
    RecordingHost host_;
    std::filesystem::path previous_;
};

// The two stuck-man cases are one line of play seen a ply apart, and must agree: a win in 1 at ply
// 1 gives 32000 - 1 - 1, and no legal move at ply 2 gives 32000 - 2, both 31998.
TEST_F(GeneratedEndgameDatabases, HandWorkedPositions) {
    ASSERT_TRUE(host_.errors.empty());
    const struct {
        const char* position;
        std::initializer_list<std::pair<int, uint8_t>> pieces;
        uint8_t racine;
        int8_t ply;
        int8_t v;  // for the side to move
        int16_t score;
    } cas[] = {
        // The king takes the king next to it, landing on 28 (White) or 9 (Black).
        {"king 15 takes king 22", {{15, DAME_BLANCHE}, {22, DAME_NOIRE}}, BLANC, 3, 1, 31996},
        {"king 22 takes king 15", {{15, DAME_BLANCHE}, {22, DAME_NOIRE}}, BLANC, 2, 1, -31997},
        // The man on 8 is crowned on 1; Black's only move, 54-60, steps onto the new king's
        // diagonal, and the king takes it from the far end.
        {"crowning on 1, then 1x66", {{8, PION_BLANC}, {54, PION_NOIR}}, BLANC, 3, 3, 31994},
        {"the same, colours turned", {{65, PION_NOIR}, {19, PION_BLANC}}, NOIR, 1, 3, 31996},
        // A black man on 72 can neither step nor take: whatever White plays, Black is stuck.
        {"stuck black man, White to move", {{7, PION_BLANC}, {72, PION_NOIR}}, BLANC, 1, 1, 31998},
        {"stuck black man, Black to move",
         {{7, PION_BLANC}, {72, PION_NOIR}},
         BLANC,
         2,
         FINALE_SANS_COUP,
         31998},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.position);
        poser_pieces(c.pieces);
        // The raw value is checked apart from the score, which shows whether a failure lies in the
        // table or in the conversion to a score.
        EXPECT_EQ(valeur_finale(c.ply % 2 == 1 ? c.racine : 1 - c.racine), c.v);
        EXPECT_EQ(sonder_finale(c.racine, c.ply), c.score);
    }
}

}  // namespace
