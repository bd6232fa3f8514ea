// The time budget of a move, and a search that keeps it under a clock the test drives.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/board.h"
#include "engine/game_file.h"
#include "engine/game_settings.h"
#include "engine/position_notation.h"
#include "engine/search_clock.h"
#include "engine/search_state.h"
#include "engine/time_budget.h"
#include "position_fixture.h"
#include "search_test_support.h"

namespace {

struct Budget {
    int32_t budget, limite, coup, utilise;
    uint8_t analyse;
    int32_t pondering;
    int32_t cible, max_coup, max_total;
};

void PrintTo(const Budget& b, std::ostream* os) {
    *os << "budget " << b.budget << " limit " << b.limite << " half-move " << b.coup << " used "
        << b.utilise << (b.analyse ? " analysis" : "") << (b.pondering ? " pondering" : "");
}

class TimeBudget : public ::testing::TestWithParam<Budget> {};

TEST_P(TimeBudget, FollowsTheBlocksOfTheGame) {
    const Budget& b = GetParam();
    temps_calcul = b.budget;
    temps_limite = b.limite;
    coup_courant = b.coup;
    temps_avant_coup = b.utilise;
    analyse_en_cours = b.analyse;
    reflexion_adverse = b.pondering;
    fixer_budget_temps();
    EXPECT_EQ(temps_cible, b.cible);
    EXPECT_EQ(temps_max_coup, b.max_coup);
    EXPECT_EQ(temps_max_total, b.max_total);
    analyse_en_cours = 0;
    reflexion_adverse = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Search, TimeBudget,
    ::testing::Values(Budget{160, 178, 0, 0, 0, 0, 1, 5, 178},
                      Budget{160, 178, 120, 200, 0, 0, 1, 5, 215},
                      Budget{3360, 3598, 40, 1000, 0, 0, 35, 175, 3598},
                      Budget{1680, 1798, 150, 1500, 0, 0, 33, 165, 2714},
                      // Fast levels: nothing but the first poll after a second.
                      Budget{2, 58, 0, 0, 0, 0, 0, 0, 58}, Budget{9, 58, 0, 0, 0, 0, 0, 0, 58},
                      // 50 is not raised to one second.
                      Budget{50, 58, 0, 0, 0, 0, 0, 0, 58},
                      Budget{500, 600, 30, 0, 1, 0, 10, 50, 600},
                      Budget{32000, 600, 0, 0, 0, 0, 3200000, 3200000, 600},
                      Budget{160, 178, 0, 0, 0, 1, 3200000, 3200000, 178},
                      // A budget of 50 with the longest clock a game file may hold, on the last
                      // half-move of the first block: nine times the share passes 32 bits on the
                      // way, and the cap on the move is held at their bottom.
                      Budget{50, 58, 99, HORLOGE_MAX, 0, 0, -966367596, INT32_MIN, 58},
                      // The longest "Autre" at the last record of a game.
                      Budget{TEMPS_CALCUL_MAX, TEMPS_LIMITE_MAX, DERNIERE_FICHE_PARTIE, 0, 0, 0,
                             385984, 1929920, 21390549}));

using SearchClock = SearchTest;

// A clock that moves one second every 50000 nodes: a budget of 160 at the first move aims at
// one second and may run to five; the search ends within a second and a poll of its cap.
TEST_F(SearchClock, KeepsTheMoveWithinItsCap) {
    const uint8_t side = placer(POSITION_DEPART);
    hote.horloge = [] { return static_cast<int32_t>(1000 + calcul.nb_noeuds / 50000); };
    horloges.temps_blanc = 0;
    const TChoixCoup choix = reflechir(side);
    ASSERT_EQ(choix.issue, TIssueReflexion::coup);
    const int32_t utilise = heure_secondes() - base_horloge - temps_avant_coup;
    EXPECT_GT(calcul.profondeur_iteration, 5);
    EXPECT_LE(utilise, temps_max_coup + 1);
    ASSERT_FALSE(hote.horloges_montrees.empty()) << "the polls show the side's clock";
    EXPECT_EQ(hote.horloges_montrees.back(), temps_ecoule);
}

}  // namespace
