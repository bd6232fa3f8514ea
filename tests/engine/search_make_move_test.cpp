// Making a move in the search: every running term after jouer_coup equals the same term
// computed from scratch on the new board.
#include <gtest/gtest.h>

#include <ostream>

#include <random>

#include "engine/board.h"
#include "engine/board_masks.h"
#include "engine/game_phase.h"
#include "engine/make_move.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/position_keys.h"
#include "engine/running_terms.h"
#include "engine/search_data.h"
#include "engine/search_state.h"
#include "search_test_support.h"

namespace {

class MakeMove : public SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        // Distinct men-table entries, so that a term read from a wrong square shows.
        for (int q = 1; q <= NB_CASES; ++q)
            table_pions_active[q] = static_cast<uint8_t>(3 * q % 41);
        calcul.profondeur_iteration = 99;
        position.ajustement_racine = 0;
    }

    // Sets up the terms as the driver does at the root, for root side `racine`.
    void preparer(uint8_t racine) {
        calcul.cote_racine = racine;
        position.nb_pieces.fill(0);
        for (int s = 1; s <= NB_CASES; ++s) ++position.nb_pieces[position.damier[s]];
        position.termes_courants.score_tables = somme_tables(racine);
        position.termes_courants.score_tempo = calculer_tempo(racine);
        compter_zones(racine);
        position.termes_courants.bilan_materiel = 0;
        calculer_cle();
        materiel_depart = materiel();
    }

    // Men count 1, kings 3, the root side's plus.
    int materiel() const {
        const int blanc = position.nb_pieces[PION_BLANC] + 3 * position.nb_pieces[DAME_BLANCHE];
        const int noir = position.nb_pieces[PION_NOIR] + 3 * position.nb_pieces[DAME_NOIRE];
        return calcul.cote_racine == BLANC ? blanc - noir : noir - blanc;
    }

    // Generates side's moves at ply 1 and plays move i of them.
    void jouer(uint8_t side, uint32_t i) {
        listes.profondeur_noeud = 1;
        ASSERT_LT(i, generer_coups(side));
        position.nb_prises_coup = position.prises_max;
        jouer_coup(i);
    }

    uint32_t indice(uint8_t side, int depart, int arrivee) {
        listes.profondeur_noeud = 1;
        const uint32_t n = generer_coups(side);
        for (uint32_t i = 0; i < n; ++i)
            if (liste_coups[1][i].depart == depart && liste_coups[1][i].arrivee == arrivee)
                return i;
        ADD_FAILURE() << depart << "-" << arrivee << " is not legal";
        return 0;
    }

    // The terms that survive a promotion unchanged: keys, pieces, square tables, material.
    void verifier_invariants() const {
        const TClePosition cles = position.cles_position;
        calculer_cle();
        EXPECT_EQ(cles, position.cles_position);
        std::array<uint8_t, 5> compte{};
        for (int s = 1; s <= NB_CASES; ++s) ++compte[position.damier[s]];
        for (int c = PION_BLANC; c <= DAME_NOIRE; ++c) EXPECT_EQ(position.nb_pieces[c], compte[c]);
        const TTermesCourants zero = calculer_termes(calcul.cote_racine, table_dames);
        EXPECT_EQ(position.termes_courants.score_tables, zero.score_tables);
        EXPECT_EQ(position.termes_courants.bilan_materiel, materiel() - materiel_depart);
        EXPECT_EQ(position.damier[0], BORD);
        EXPECT_TRUE(masques_a_jour());
    }

    // The men-only terms, which a promotion leaves counting the crowned man.
    void verifier_termes_pions() const {
        const TTermesCourants zero = calculer_termes(calcul.cote_racine, table_dames);
        EXPECT_EQ(position.termes_courants.score_tempo, zero.score_tempo);
        EXPECT_EQ(position.termes_courants.zones_cote, zero.zones_cote);
        EXPECT_EQ(position.termes_courants.zones_adverse, zero.zones_adverse);
        EXPECT_EQ(position.termes_courants.centre_cote, zero.centre_cote);
        EXPECT_EQ(position.termes_courants.centre_adverse, zero.centre_adverse);
    }

    int materiel_depart = 0;
};

TEST_F(MakeMove, RunningTermsFollowTheBoardOverRandomGames) {
    std::mt19937 hasard(12345);
    for (int partie = 0; partie < 40; ++partie) {
        placer(POSITION_DEPART);
        preparer(partie % 2 ? NOIR : BLANC);
        bool couronne = false;
        uint8_t side = BLANC;
        for (int demi = 0; demi < 300 && !HasFailure(); ++demi) {
            listes.profondeur_noeud = 1;
            const uint32_t n = generer_coups(side);
            if (n == 0) break;
            const int dames = position.nb_pieces[DAME_BLANCHE] + position.nb_pieces[DAME_NOIRE];
            jouer(side, hasard() % n);
            couronne = couronne ||
                       position.nb_pieces[DAME_BLANCHE] + position.nb_pieces[DAME_NOIRE] > dames;
            verifier_invariants();
            if (!couronne) verifier_termes_pions();
            side = side == BLANC ? NOIR : BLANC;
        }
    }
}

struct Couronnement {
    const char* position;
    int depart, arrivee;
    uint8_t code;     // on the to square afterwards
    int bilan_blanc;  // bilan_materiel with White as root side
};

void PrintTo(const Couronnement& c, std::ostream* os) {
    *os << c.position << " " << c.depart << "-" << c.arrivee;
}

class Crowning : public MakeMove, public ::testing::WithParamInterface<Couronnement> {};

TEST_P(Crowning, OnlyAManEndingOnItsFarRow) {
    const Couronnement& c = GetParam();
    const uint8_t side = placer(c.position);
    preparer(BLANC);
    jouer(side, indice(side, c.depart, c.arrivee));
    EXPECT_EQ(position.damier[c.arrivee], c.code);
    EXPECT_EQ(position.termes_courants.bilan_materiel, c.bilan_blanc);
    verifier_invariants();
}

INSTANTIATE_TEST_SUITE_P(
    Search, Crowning,
    ::testing::Values(Couronnement{"W:W9:B40,50", 9, 3, DAME_BLANCHE, 2},
                      Couronnement{"W:WK9:B40,50", 9, 3, DAME_BLANCHE, 0},
                      // Over the far row and back down: two men taken, no crown.
                      Couronnement{"W:W15:B8,9,60", 15, 13, PION_BLANC, 2},
                      Couronnement{"B:W40:B62", 62, 68, DAME_NOIRE, -2},
                      // Three men and a king taken by the root side.
                      Couronnement{"W:W50:B44,32,21,K22,60", 50, 28, PION_BLANC, 6}));

// A promotion within two plies of the horizon extends the search when the promoting side has
// no king yet and the balance lies in the range of its colour.
TEST_F(MakeMove, PromotionExtensionDependsOnTheColourOfTheMan) {
    struct Cas {
        const char* position;
        uint8_t racine;
        int bilan;
        int16_t extension;
    };
    const Cas cas[] = {
        {"W:W9,50:B40,41", NOIR, -2, 0},     // White 2 ahead seen from Black: outside White's range
        {"W:W9,50:B40,41", BLANC, 2, 2},     // the same promotion, White as root side
        {"W:W9,50:B40,41", BLANC, 5, 0},     // too far ahead
        {"B:W40,41:B62,20", NOIR, -2, 2},    // Black 2 behind, Black as root side
        {"B:W40,41:B62,20,K5", NOIR, 0, 0},  // Black has a king already
    };
    for (const Cas& c : cas) {
        const uint8_t side = placer(c.position);
        preparer(c.racine);
        position.termes_courants.bilan_materiel = c.bilan;
        position.extension_promotion = 0;
        calcul.profondeur_iteration = 2;  // ply 1 lies within two plies of the horizon
        const bool blanc = side == BLANC;
        jouer(side, indice(side, blanc ? 9 : 62, blanc ? 3 : 68));
        EXPECT_EQ(position.extension_promotion, c.extension)
            << c.position << " root " << int(c.racine);
    }
}

}  // namespace
