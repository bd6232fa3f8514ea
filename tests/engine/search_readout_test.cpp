/*
 * Checks the text that afficher_reflexion hands to the host during a search. SetUp puts fixed
 * values in the engine's globals and the host's clock; a test changes what it needs, calls the
 * function and compares the recorded strings. Time, node rate and the clock belong to the engine's
 * own move, so pondering gives a shorter list.
 */
#include "engine/search_readout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_settings.h"
#include "engine/principal_variation.h"
#include "engine/search_clock.h"
#include "engine/search_state.h"
#include "tests/engine/recording_host.h"

namespace {

using Lignes = std::vector<std::string>;

TCoup coup(uint8_t depart, uint8_t arrivee, uint8_t nb_prises = 0) {
    TCoup c{};
    c.depart = depart;
    c.arrivee = arrivee;
    c.nb_prises = nb_prises;
    return c;
}

class SearchReadout : public ::testing::Test {
  protected:
    void SetUp() override {
        for (auto& ligne : variante) ligne.fill(TCoup{});
        reflexion_adverse = 0;
        calcul.profondeur_iteration = 7;
        calcul.nb_noeuds = 12000;
        coup_courant = 2;
        base_horloge = 100;
        temps_avant_coup = 10;
        // No elapsed time is negative here, so a -1 found afterwards means the call left
        // temps_ecoule alone.
        temps_ecoule = -1;
        hote.now = 130;  // 30 s used in all, 20 s on this move
    }
    void TearDown() override { reflexion_adverse = 0; }

    // Skips the six fixed lines of a normal search. Pondering puts only four before the variation,
    // so this does not fit that case.
    Lignes lignes_variante() const {
        const Lignes& l = hote.search_lines;
        return l.size() < 6 ? Lignes{} : Lignes(l.begin() + 6, l.end());
    }

    RecordingHost hote;
};

TEST_F(SearchReadout, ShowsTheSearchAndTheClock) {
    variante[1][1] = coup(32, 28);
    variante[1][2] = coup(23, 32, 1);
    variante[1][3] = coup(37, 28, 1);
    afficher_reflexion(-3);
    // The rate is 12000 nodes over the 20 s of this move, not over the 30 s in all, and -3 halves
    // toward zero to -1.
    EXPECT_EQ(hote.search_lines, (Lignes{"Profondeur :     7", "Noeuds :    12000",
                                         "Temps :     20 s", "Noeuds/s :      600", "Score :    -1",
                                         "Coups :   2", "32 - 28 , 23 x 32", "37 x 28"}));
    EXPECT_EQ(temps_ecoule, 30);
    EXPECT_EQ(hote.clocks, std::vector<int32_t>{30});
}

TEST_F(SearchReadout, ScoreAndMoveNumber) {
    struct Cas {
        int score, coup;
        const char* ligne_score;
        const char* ligne_coup;
    };
    for (const Cas& cas :
         {Cas{399, 0, "Score :   199", "Coups :   1"}, Cas{-399, 1, "Score :  -199", "Coups :   1"},
          Cas{1, 3, "Score :     0", "Coups :   2"}}) {
        // Half-move 3 gives 3 / 2 + 1 = 2, while 0 and 1 both belong to move 1.
        coup_courant = cas.coup;
        afficher_reflexion(cas.score);
        ASSERT_EQ(hote.search_lines.size(), 6u);
        EXPECT_EQ(hote.search_lines[4], cas.ligne_score);
        EXPECT_EQ(hote.search_lines[5], cas.ligne_coup);
    }
}

TEST_F(SearchReadout, NoRateInTheFirstSecond) {
    // Zero seconds on this move would make the rate a division by zero.
    hote.now = base_horloge + temps_avant_coup;
    afficher_reflexion(0);
    EXPECT_EQ(hote.search_lines[2], "Temps :      0 s");
    EXPECT_EQ(hote.search_lines[3], "Noeuds/s : //");
}

TEST_F(SearchReadout, PonderingLeavesTimeAndClocksAlone) {
    reflexion_adverse = 1;
    variante[1][1] = coup(32, 28);
    afficher_reflexion(10);
    EXPECT_EQ(hote.search_lines, (Lignes{"Profondeur :     7", "Noeuds :    12000", "Score :     5",
                                         "Coups :   2", "32 - 28"}));
    EXPECT_TRUE(hote.clocks.empty());
    EXPECT_EQ(temps_ecoule, -1);
}

TEST_F(SearchReadout, VariationShowsAtMostSixteenLines) {
    for (int i = 1; i < NB_PLIS; ++i) variante[1][i] = coup(5, 10);
    afficher_reflexion(0);
    // Sixteen lines of two hold 32 half-moves, so later plies must not show.
    const Lignes l = lignes_variante();
    ASSERT_EQ(l.size(), 16u);
    EXPECT_EQ(l.back(), "05 - 10 , 05 - 10");
}

TEST_F(SearchReadout, NodeCountBeyond32Bits) {
    // Cut to 32 bits, this count would read 705032704 and the rate 35251635.
    calcul.nb_noeuds = 5'000'000'000ULL;
    afficher_reflexion(0);
    EXPECT_EQ(hote.search_lines[1], "Noeuds : 5000000000");
    EXPECT_EQ(hote.search_lines[3], "Noeuds/s : 250000000");
}

}  // namespace
