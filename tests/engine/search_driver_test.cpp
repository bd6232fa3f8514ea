// What reflechir answers: decided positions, the cases without a search, stops and abandons,
// the depth levels, a forced capture sequence, and repeatability.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/game_settings.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/principal_variation.h"
#include "engine/search_state.h"
#include "engine/transposition_table.h"
#include "position_fixture.h"
#include "search_test_support.h"

namespace {

using SearchResults = SearchTest;

std::string coup_choisi(const TChoixCoup& choix) {
    if (!choix.a_jouer()) return "none";
    const TCoup& c = liste_coups[1][choix.indice];
    return std::to_string(c.depart) + (c.nb_prises ? "x" : "-") + std::to_string(c.arrivee);
}

// White to move. The black man on 61 is walled in by 50, 55, 56, 67 and 68; moving 55 or 56
// keeps it walled, so Black has no move at ply 2.
TEST_F(SearchResults, WonPositionScoresTheWinningPly) {
    const uint8_t side = placer("W:W50,55,56,67,68:B61");
    const TChoixCoup choix = reflechir(side);
    EXPECT_EQ(dernier_score, 32000 - 2);
    const std::string c = coup_choisi(choix);
    EXPECT_TRUE(c == "55-49" || c == "56-49") << c;
}

// Both captures take the last black piece at the root.
TEST_F(SearchResults, TakingTheLastPieceScores31999) {
    const uint8_t side = placer("W:W67,68,71,72:B61");
    const TChoixCoup choix = reflechir(side);
    EXPECT_EQ(choix.issue, TIssueReflexion::coup);
    EXPECT_EQ(dernier_score, 31999);
    const std::string c = coup_choisi(choix);
    EXPECT_TRUE(c == "67x56" || c == "68x55") << c;
}

struct SansRecherche {
    const char* position;
    uint8_t analyse;
    TIssueReflexion issue;
    int16_t score;  // dernier_score afterwards, 123 before the call
};

void PrintTo(const SansRecherche& c, std::ostream* os) {
    *os << c.position << (c.analyse ? " analysis" : "");
}

class ResultsWithoutSearch : public SearchTest,
                             public ::testing::WithParamInterface<SansRecherche> {};

TEST_P(ResultsWithoutSearch, ReturnAtOnce) {
    const SansRecherche& cas = GetParam();
    const uint8_t side = placer(cas.position);
    dernier_score = 123;
    arret_calcul = 1;
    analyse_en_cours = cas.analyse;
    limite_analyse = 10;
    const TChoixCoup choix = reflechir(side);
    EXPECT_EQ(choix.issue, cas.issue);
    EXPECT_EQ(choix.indice, 0u);
    EXPECT_EQ(dernier_score, cas.score);
    EXPECT_EQ(calcul.nb_noeuds, 0u);
    EXPECT_FALSE(recherche_en_cours);
    if (std::string(cas.position) == "W:B1,2,3,4,5") {
        EXPECT_EQ(arret_calcul, 1) << "a side without pieces leaves the stop flag alone";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SearchResults, ResultsWithoutSearch,
    ::testing::Values(
        // White has no piece.
        SansRecherche{"W:B1,2,3,4,5", 0, TIssueReflexion::aucun_coup, 123},
        // The white man on 7 is blocked by the black man on 1, which cannot be jumped.
        SansRecherche{"W:W7:B1,40,41,42,50", 0, TIssueReflexion::aucun_coup, 123},
        // The white man on 67 has the single move 67-61.
        SansRecherche{"W:W67:B1,2,3,4", 0, TIssueReflexion::coup_unique, 123},
        // The same during an analysis away from its start: the single-move mark.
        SansRecherche{"W:W67:B1,2,3,4", 1, TIssueReflexion::coup_unique, 32001}));

// White plays 39-33; Black must take it with 26x39, and 46x39x27 wins a man back with one more.
TEST_F(SearchResults, FindsTheShotAtTheFirstFixedDepth) {
    const uint8_t side = placer("W:W38,39,46,52,71,72:B1,2,26,27");
    temps_calcul = 1;  // depth 2; the capture plies extend the line to the recapture
    EXPECT_EQ(coup_choisi(reflechir(side)), "39-33");
    EXPECT_EQ(calcul.profondeur_iteration, 2);
    EXPECT_GT(dernier_score, 200);
}

// The line of the shot keeps every captured square of its captures.
TEST_F(SearchResults, PrincipalVariationKeepsWholeCaptures) {
    const uint8_t side = placer("W:W38,39,46,52,71,72:B1,2,26,27");
    temps_calcul = 1;
    reflechir(side);
    const auto& ligne = variante[1];
    EXPECT_EQ(texte_coup(ligne[1]), "39-33");
    EXPECT_EQ(texte_coup(ligne[2]), "26x39(33)");
    EXPECT_EQ(texte_coup(ligne[3]), "46x22(39,27)");
}

// Ten kings give a root list far longer than 70 moves: every one is searched and shown.
TEST_F(SearchResults, SearchesEveryMoveOfALongRootList) {
    const uint8_t side = placer("W:WK13,K16,K25,K28,K37,K40,K49,K52,K61,K64:B1-5");
    temps_calcul = 1;
    const TChoixCoup choix = reflechir(side);
    ASSERT_GT(listes.nb_coups[1], 100u);
    EXPECT_EQ(hote.lignes_racine.size(), listes.nb_coups[1]);
    for (const std::string& ligne : hote.lignes_racine)
        EXPECT_EQ(ligne.find('?'), std::string::npos) << ligne;
    EXPECT_EQ(choix.issue, TIssueReflexion::coup);
    EXPECT_LT(choix.indice, listes.nb_coups[1]);
}

TEST_F(SearchResults, FixedDepthLevelsStopAtTheirDepth) {
    for (int k = 1; k <= 5; ++k) {
        reinitialiser_moteur();
        const uint8_t side = placer(POSITION_DEPART);
        temps_calcul = k;
        const TChoixCoup choix = reflechir(side);
        EXPECT_EQ(choix.issue, TIssueReflexion::coup);
        EXPECT_EQ(calcul.profondeur_iteration, k + 1) << "budget " << k;
    }
}

TEST_F(SearchResults, SamePositionAndSettingsGiveTheSameMove) {
    const char* position = "B:W40,43-48,50-54,57,60-72:B1-24,26,28,30,31";
    temps_calcul = 4;
    std::string coups[2];
    uint64_t noeuds[2];
    int16_t scores[2];
    for (int fois = 0; fois < 2; ++fois) {
        reinitialiser_moteur();
        semer_aleatoire(7);
        coups[fois] = coup_choisi(reflechir(placer(position)));
        noeuds[fois] = calcul.nb_noeuds;
        scores[fois] = dernier_score;
    }
    EXPECT_EQ(coups[0], coups[1]);
    EXPECT_EQ(noeuds[0], noeuds[1]);
    EXPECT_EQ(scores[0], scores[1]);
}

// The host raises the flags from the message pump once the search is well under way.
class SearchStops : public SearchTest {
  protected:
    void arreter_apres(uint64_t noeuds, bool abandon) {
        hote.pendant_pompage = [=] {
            if (calcul.nb_noeuds < noeuds) return;
            arret_calcul = 1;
            calcul_abandonne = abandon;
        };
    }
};

TEST_F(SearchStops, AbandonGivesIndexZeroScoreZeroAndSaysSo) {
    arreter_apres(20000, true);
    dernier_score = 77;
    const TChoixCoup choix = reflechir(placer(POSITION_DEPART));
    EXPECT_EQ(choix.issue, TIssueReflexion::abandon);
    EXPECT_FALSE(choix.a_jouer());
    EXPECT_EQ(choix.indice, 0u);
    EXPECT_EQ(dernier_score, 0);
}

TEST_F(SearchStops, StopRequestReturnsTheBestMoveSoFar) {
    arreter_apres(20000, false);
    const TChoixCoup choix = reflechir(placer(POSITION_DEPART));
    EXPECT_EQ(choix.issue, TIssueReflexion::coup);
    EXPECT_LT(choix.indice, listes.nb_coups[1]);
    EXPECT_EQ(arret_calcul, 1) << "the stop stays raised for the caller";
}

// Raised at the first root move, before any root move is complete.
TEST_F(SearchStops, StopDuringTheFirstIterationKeepsThePreviousScore) {
    hote.pendant_ligne_racine = [] { arret_calcul = 1; };
    dernier_score = 55;
    const TChoixCoup choix = reflechir(placer(POSITION_DEPART));
    EXPECT_EQ(choix.issue, TIssueReflexion::coup);
    EXPECT_EQ(choix.indice, 0u);
    EXPECT_EQ(dernier_score, 55);
}

// Work handed over while the search runs waits for its caller; a handler that regenerates the
// root list anyway does not change the list the returned index refers to.
TEST_F(SearchStops, HandlersCannotPullTheRootListFromUnderTheSearch) {
    const uint8_t side = placer(POSITION_DEPART);
    temps_calcul = 4;
    int differees = 0;
    hote.pendant_pompage = [&] {
        differer_commande([&] { ++differees; });
        coups_legaux(NOIR);
    };
    const TChoixCoup choix = reflechir(side);
    ASSERT_TRUE(choix.a_jouer());
    EXPECT_GT(hote.pompages, 0);
    EXPECT_EQ(differees, 0);
    EXPECT_EQ(position.damier[liste_coups[1][choix.indice].depart], PION_BLANC);
    executer_commandes_differees();
    EXPECT_EQ(differees, hote.pompages);
}

// A table resize asked for from inside the search waits until reflechir returns: the table the
// search reads is not freed under it.
TEST_F(SearchStops, TableResizeWaitsForTheSearchToEnd) {
    const uint32_t avant = capacite_hash();
    std::vector<uint32_t> pendant;
    hote.pendant_pompage = [&] {
        taille_hash = 20;
        redimensionner_hash();
        pendant.push_back(capacite_hash());
    };
    temps_calcul = 4;
    reflechir(placer(POSITION_DEPART));
    ASSERT_FALSE(pendant.empty());
    for (uint32_t n : pendant) EXPECT_EQ(n, avant);
    EXPECT_LT(capacite_hash(), avant) << "the reserve of the start-up gave way to 20 units";
    EXPECT_GE(capacite_hash(), 20u * ENTREES_PAR_UNITE);
    taille_hash = 10;
    redimensionner_hash();
}

// On the opponent's time a single legal move is searched too, until the window stops it.
TEST_F(SearchStops, PonderingSearchesASingleMoveUntilStopped) {
    reflexion_adverse = 1;
    hote.pendant_pompage = [] { arret_calcul = 1; };
    const TChoixCoup choix = reflechir(placer("W:W67:B1,2,3,4"));
    EXPECT_EQ(choix.issue, TIssueReflexion::coup);
    EXPECT_EQ(choix.indice, 0u);
    EXPECT_GT(calcul.nb_noeuds, 0u);
    EXPECT_TRUE(hote.horloges_montrees.empty()) << "pondering leaves the clock alone";
}

}  // namespace
