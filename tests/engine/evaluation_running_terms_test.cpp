// The running terms kept move by move with the per-square contributions equal the terms
// computed from scratch.
#include <random>

#include "engine/apply_move.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "tests/engine/evaluation_fixture.h"

namespace {

using RunningTermsTest = EvaluationTest;

bool est_pion(uint8_t c) {
    return c == PION_BLANC || c == PION_NOIR;
}

// A sens of -1 takes the piece out of the terms and 1 puts it in. Men and kings go through
// different counters, and kings read the shared table_dames.
void compter(TTermesCourants& t, uint8_t side, int sens, uint8_t code, int q) {
    if (est_pion(code))
        compter_pion(t, side, sens, code, q);
    else
        compter_dame(t, side, sens, code, q, table_dames);
}

// Plays the move on damier and keeps the terms as the search does; true when a man is crowned.
bool jouer(const TCoup& coup, uint8_t side, TTermesCourants& t) {
    // Read before appliquer_coup changes the board: the code is needed for both squares of the
    // move and to recognise a crowning.
    const uint8_t c = position.damier[coup.depart];
    compter(t, side, -1, c, coup.depart);
    // The taken pieces must leave the terms while damier still shows what they are.
    for (int k = 0; k < coup.nb_prises; ++k) {
        const uint8_t d = position.damier[coup.prises[k]];
        compter(t, side, -1, d, coup.prises[k]);
        --position.nb_pieces[d];
    }
    // A man reaching its last row is first counted there as a man, and couronner below corrects
    // the tables.
    compter(t, side, 1, c, coup.arrivee);
    appliquer_coup(coup);
    // A code other than c on the arrival square means that appliquer_coup crowned the man.
    if (position.damier[coup.arrivee] == c) return false;
    --position.nb_pieces[c];
    ++position.nb_pieces[position.damier[coup.arrivee]];
    couronner(t, side, c, coup.arrivee, table_dames);
    return true;
}

// A failed ASSERT leaves just this helper, so the caller has to test HasFatalFailure itself.
void attendre_egaux(const TTermesCourants& t, const TTermesCourants& attendu, bool couronne) {
    ASSERT_EQ(t.score_tables, attendu.score_tables);
    // A crowned man keeps counting as a man in these until the next search recomputes them.
    if (couronne) return;
    ASSERT_EQ(t.score_tempo, attendu.score_tempo);
    ASSERT_EQ(t.zones_cote, attendu.zones_cote);
    ASSERT_EQ(t.zones_adverse, attendu.zones_adverse);
    ASSERT_EQ(t.centre_cote, attendu.centre_cote);
    ASSERT_EQ(t.centre_adverse, attendu.centre_adverse);
}

TEST_F(RunningTermsTest, TermsKeptMoveByMoveInRandomGamesEqualTheTermsFromScratch) {
    // The fixed seed gives the same sequence of numbers on each run, so a failing game and ply can
    // be replayed.
    std::mt19937 gen(42);
    init_listes();
    // generer_coups fills the list of the current node depth, read below as liste_coups[1].
    listes.profondeur_noeud = 1;
    int couronnes = 0, prises = 0;
    for (int partie = 0; partie < 60; ++partie) {
        for (int q = 1; q <= NB_CASES; ++q) table_pions_active[q] = static_cast<uint8_t>(gen());
        installer_depart();
        // The side the terms are counted for stays the same through a game, while trait
        // alternates. Both colours are therefore counted on their own moves and on the opponent's.
        const uint8_t side = partie % 2 ? NOIR : BLANC;
        construire_table_dames(side, table_dames);
        // Computed from scratch once per game; from here on jouer updates t.
        TTermesCourants t = calculer_termes(side, table_dames);
        uint8_t trait = BLANC;
        for (int ply = 0; ply < 300; ++ply) {
            const uint32_t n = generer_coups(trait);
            if (n == 0) break;
            const TCoup& coup = liste_coups[1][gen() % n];
            prises += coup.nb_prises > 1;
            const bool couronne = jouer(coup, side, t);
            couronnes += couronne;
            trait = trait == BLANC ? NOIR : BLANC;

            const TTermesCourants attendu = calculer_termes(side, table_dames);
            SCOPED_TRACE(::testing::Message() << "game " << partie << " ply " << ply);
            attendre_egaux(t, attendu, couronne);
            if (HasFatalFailure()) return;
            // Without this restart, the tempo, zones and centre of the crowned man would differ at
            // the following plies too.
            if (couronne) t = attendu;
        }
    }
    // The games reached the cases that matter: multiple captures and crowned men.
    EXPECT_GT(prises, 0);
    EXPECT_GT(couronnes, 0);
}

TEST_F(RunningTermsTest, ACrownedManCountsAsAKingOnlyInTheTables) {
    for (int q = 1; q <= NB_CASES; ++q) table_pions_active[q] = static_cast<uint8_t>(q);
    // A man left standing on its crowning square gives the terms expected for one that is crowned
    // but still counted as a man.
    installer({.pb = {3, 50}, .pn = {30, 64}});
    const TTermesCourants avant = calculer_termes(NOIR, table_dames);
    installer({.pb = {9, 50}, .pn = {30, 64}});
    construire_table_dames(NOIR, table_dames);
    TTermesCourants t = calculer_termes(NOIR, table_dames);
    TCoup coup{};
    coup.depart = 9;
    coup.arrivee = 3;
    EXPECT_TRUE(jouer(coup, NOIR, t));
    EXPECT_EQ(position.damier[3], DAME_BLANCHE);

    const TTermesCourants apres = calculer_termes(NOIR, table_dames);
    EXPECT_EQ(t.score_tables, apres.score_tables);
    EXPECT_EQ(t.score_tempo, avant.score_tempo);
    // The man's and the king's tempo differ here, so the equality above can't hold by chance.
    EXPECT_NE(t.score_tempo, apres.score_tempo);
    EXPECT_EQ(t.zones_adverse, avant.zones_adverse);
    EXPECT_EQ(t.centre_adverse, avant.centre_adverse);
}

}  // namespace
