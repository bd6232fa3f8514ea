// Candidates of the opening lists for the next half-move, and the book move reflechir plays.
#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_lists.h"
#include "engine/opening_book.h"
#include "engine/position_notation.h"
#include "position_fixture.h"
#include "search_test_support.h"

namespace {

using Paires = std::vector<std::pair<int, int>>;

struct Cas {
    std::vector<std::string> lignes;
    Paires partie;  // half-moves 1, 2, ... already played
    Paires attendus;
};

void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.lignes.size() << " lines, " << c.partie.size() << " half-moves played";
}

class BookCandidates : public SearchTest, public ::testing::WithParamInterface<Cas> {};

TEST_P(BookCandidates, FollowTheGame) {
    const Cas& cas = GetParam();
    trait = cas.partie.size() % 2 ? NOIR : BLANC;
    hote.ouvertures[trait] = cas.lignes;
    coup_courant = static_cast<int32_t>(cas.partie.size());
    for (size_t j = 0; j < cas.partie.size(); ++j) {
        historique[j + 1].depart = static_cast<uint8_t>(cas.partie[j].first);
        historique[j + 1].arrivee = static_cast<uint8_t>(cas.partie[j].second);
    }
    chercher_coups_bibliotheque();
    Paires obtenus;
    for (int i = 0; i < coups_bibliotheque.nombre; ++i)
        obtenus.emplace_back(coups_bibliotheque.depart[i], coups_bibliotheque.arrivee[i]);
    EXPECT_EQ(obtenus, cas.attendus);
}

std::vector<std::string> vingt_cinq_lignes() {
    std::vector<std::string> l;
    for (int k = 0; k < 25; ++k) l.push_back(std::to_string(43 + k) + "-" + std::to_string(1 + k));
    return l;
}

Paires vingt_premieres() {
    Paires p;
    for (int k = 0; k < 20; ++k) p.emplace_back(43 + k, 1 + k);
    return p;
}

const std::vector<std::string> TROIS = {"45-39 26-32", "45-39 27-33", "46-40 26-32"};

INSTANTIATE_TEST_SUITE_P(
    Search, BookCandidates,
    ::testing::Values(
        // A continuation that repeats the last one collected is dropped.
        Cas{TROIS, {}, {{45, 39}, {46, 40}}}, Cas{TROIS, {{45, 39}}, {{26, 32}, {27, 33}}},
        // The first two lines end too early, the third does not match.
        Cas{TROIS, {{45, 39}, {26, 32}}, {}},
        // Blank-padded and compact one-digit squares read alike; a last square needs no blank.
        Cas{{"45-39  7-13 13-7"}, {{45, 39}}, {{7, 13}}},
        Cas{{"45-39 7-13 13-7"}, {{45, 39}}, {{7, 13}}},
        Cas{{"45-39 7-13 13-7"}, {{45, 39}, {7, 13}}, {{13, 7}}},
        // A square above 72 neither matches nor is proposed.
        Cas{{"45-73 26-32", "45-39 26-99"}, {{45, 39}}, {}},
        // Three squares are not one half-move: the third starts the next pair.
        Cas{{"45-39 29x18x7 26-32"}, {{45, 39}, {29, 18}}, {}},
        Cas{vingt_cinq_lignes(), {}, vingt_premieres()},
        // Lines the user typed badly give nothing and read nothing beyond their end.
        Cas{{"", "4", "45", "45-", "45-3", "-", "x", "  ", "45-39 2", "4-3-", std::string(600, '7'),
             "45x39x", "45-39 26-3"},
            {{45, 39}},
            {{26, 3}}}));

using BookMove = SearchTest;

TEST_F(BookMove, PlaysOnlyMovesOfMatchingLines) {
    bibliotheques_actives = 1;
    hote.ouvertures[BLANC] = {"45-39 26-32", "46-40 26-32", "47-41 27-33", "99-98"};
    std::set<std::string> vus;
    for (uint32_t graine = 1; graine <= 40; ++graine) {
        semer_aleatoire(graine);
        const TChoixCoup choix = reflechir(placer(POSITION_DEPART));
        ASSERT_EQ(choix.issue, TIssueReflexion::coup);
        const TCoup& c = liste_coups[1][choix.indice];
        vus.insert(std::to_string(c.depart) + "-" + std::to_string(c.arrivee));
    }
    EXPECT_EQ(vus, (std::set<std::string>{"45-39", "46-40", "47-41"}));
}

}  // namespace
