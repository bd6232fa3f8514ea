// Fixed-depth searches whose best move, score and node count were recorded once: a change to
// the generator, the making of moves or the evaluation that alters what the search visits or
// decides shows here. The parameters are a fixed block, not the shipped defaults.
#include <gtest/gtest.h>

#include <string>

#include "engine/board.h"
#include "engine/move_lists.h"
#include "engine/search_driver.h"
#include "engine/search_state.h"
#include "fixed_parameters.h"
#include "search_test_support.h"

namespace {

struct Recherche {
    const char* position;
    int profondeur;
    const char* coup;
    int16_t score;
    uint64_t noeuds;
};

constexpr const char* DEPART = "W:W43-72:B1-30";
constexpr const char* OUVERTURE = "W:W43-46,48-51,53-72,38,41:B1-26,28,30,31";
constexpr const char* MILIEU_DAMES =
    "W:W32,35,37-40,44-47,49-52,55-58,61,63,K20:B2-5,8-11,13-17,19,21-23,25-28,31,K66";
constexpr const char* MILIEU = "B:W31,33,34,38-40,44-47,51,52,56:B9,13-17,20-22,25-28";
constexpr const char* FINALE = "B:W44,50,51,57,K12:B8,14,21,22,K61";

const Recherche recherches[] = {
    {DEPART, 2, "44-38", -1, 85},          {DEPART, 4, "44-37", 22, 2506},
    {DEPART, 6, "48-41", -1, 44592},       {OUVERTURE, 2, "45-39", 282, 87},
    {OUVERTURE, 4, "59-52", 272, 2999},    {OUVERTURE, 6, "58-52", 256, 50861},
    {MILIEU_DAMES, 2, "20x7", 218, 909},   {MILIEU_DAMES, 4, "20x7", 209, 5787},
    {MILIEU_DAMES, 6, "20x7", 209, 35275}, {MILIEU, 2, "28-35", 142, 75},
    {MILIEU, 4, "28-35", 271, 1051},       {MILIEU, 6, "28-35", 271, 15502},
    {FINALE, 2, "61x6", 908, 152},         {FINALE, 4, "61x6", 912, 3063},
    {FINALE, 6, "61x6", 1097, 21267},
};

using SearchTable = SearchTest;

TEST_F(SearchTable, FixedDepthResultsStayAsRecorded) {
    const ParametresFixes parametres;
    for (const Recherche& r : recherches) {
        reinitialiser_moteur();
        const uint8_t side = placer(r.position);
        temps_calcul = r.profondeur - 1;  // the level of budget k searches to depth k + 1
        const TChoixCoup choix = reflechir(side);
        ASSERT_TRUE(choix.a_jouer()) << r.position;
        const TCoup& c = liste_coups[1][choix.indice];
        const std::string coup =
            std::to_string(c.depart) + (c.nb_prises ? "x" : "-") + std::to_string(c.arrivee);
        EXPECT_EQ(coup, r.coup) << r.position << " depth " << r.profondeur;
        EXPECT_EQ(dernier_score, r.score) << r.position << " depth " << r.profondeur;
        EXPECT_EQ(calcul.nb_noeuds, r.noeuds) << r.position << " depth " << r.profondeur;
    }
}

}  // namespace
