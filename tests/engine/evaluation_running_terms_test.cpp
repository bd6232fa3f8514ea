// The running terms kept move by move with the per-square contributions equal the terms
// computed from scratch.
#include <random>
#include <vector>

#include "tests/engine/evaluation_fixture.h"

namespace {

using RunningTermsTest = EvaluationTest;

// Board-level steps, enough to move every kind of piece: a man one square forward, a king one
// square any way, or a single jump over an enemy piece. Men never land on their crowning row
// here: a crowned man keeps counting as a man in the tempo, zone and centre terms until the next
// search recomputes them, which is the move maker's rule, not a per-square contribution.
struct Pas {
    int depart, arrivee, prise;
};

bool est_pion(uint8_t c) {
    return c == PION_BLANC || c == PION_NOIR;
}
bool est_piece(uint8_t c) {
    return c >= PION_BLANC && c <= DAME_NOIRE;
}

std::vector<Pas> pas_possibles(uint8_t trait) {
    std::vector<Pas> liste;
    for (int s = 1; s <= NB_CASES; ++s) {
        const uint8_t c = damier[s];
        if (!est_piece(c) || cote_piece(c) != trait) continue;
        for (int d = 0; d < NB_DIRECTIONS; ++d) {
            const bool en_avant = trait == BLANC ? d < 2 : d >= 2;
            const int v = voisins[d][s];
            if (v == 0) continue;
            const int saut = voisins[d][v];
            const auto couronne = [&](int a) {
                return est_pion(c) && (trait == BLANC ? a <= 6 : a >= 67);
            };
            if (damier[v] == VIDE && (!est_pion(c) || en_avant) && !couronne(v))
                liste.push_back({s, v, 0});
            if (est_piece(damier[v]) && cote_piece(damier[v]) != trait && saut != 0 &&
                damier[saut] == VIDE && !couronne(saut))
                liste.push_back({s, saut, v});
        }
    }
    return liste;
}

void compter(TTermesCourants& t, uint8_t side, int sens, uint8_t code, int q) {
    if (est_pion(code))
        compter_pion(t, side, sens, code, q);
    else
        compter_dame(t, side, sens, code, q, table_dames);
}

void jouer(const Pas& p, uint8_t side, TTermesCourants& t) {
    const uint8_t c = damier[p.depart];
    compter(t, side, -1, c, p.depart);
    compter(t, side, 1, c, p.arrivee);
    damier[p.depart] = VIDE;
    damier[p.arrivee] = c;
    if (p.prise) {
        const uint8_t d = damier[p.prise];
        compter(t, side, -1, d, p.prise);
        --nb_pieces[d];
        damier[p.prise] = VIDE;
    }
}

TEST_F(RunningTermsTest, TermsKeptMoveByMoveEqualTheTermsFromScratch) {
    std::mt19937 gen(42);
    for (int partie = 0; partie < 100; ++partie) {
        for (int q = 1; q <= NB_CASES; ++q) table_pions_active[q] = static_cast<uint8_t>(gen());
        damier.fill(VIDE);
        damier[0] = BORD;
        for (int s = 1; s <= NB_CASES; ++s) {
            const int tirage = static_cast<int>(gen() % 12);
            if (tirage < 4) damier[s] = static_cast<uint8_t>(tirage + 1);
        }
        for (int s = 1; s <= 6; ++s)
            if (damier[s] == PION_BLANC) damier[s] = DAME_BLANCHE;
        for (int s = 67; s <= NB_CASES; ++s)
            if (damier[s] == PION_NOIR) damier[s] = DAME_NOIRE;
        compter_pieces();

        const uint8_t side = partie % 2 ? NOIR : BLANC;
        construire_table_dames(side, table_dames);
        TTermesCourants t = calculer_termes(side, table_dames);
        uint8_t trait = BLANC;
        for (int ply = 0; ply < 80; ++ply) {
            const std::vector<Pas> liste = pas_possibles(trait);
            if (liste.empty()) break;
            jouer(liste[gen() % liste.size()], side, t);
            trait = trait == BLANC ? NOIR : BLANC;

            const TTermesCourants attendu = calculer_termes(side, table_dames);
            ASSERT_EQ(t.score_tables, attendu.score_tables) << partie << ' ' << ply;
            ASSERT_EQ(t.score_tempo, attendu.score_tempo) << partie << ' ' << ply;
            ASSERT_EQ(t.zones_cote, attendu.zones_cote) << partie << ' ' << ply;
            ASSERT_EQ(t.zones_adverse, attendu.zones_adverse) << partie << ' ' << ply;
            ASSERT_EQ(t.centre_cote, attendu.centre_cote) << partie << ' ' << ply;
            ASSERT_EQ(t.centre_adverse, attendu.centre_adverse) << partie << ' ' << ply;
        }
    }
}

TEST_F(RunningTermsTest, ACrownedManCountsAsAKingOnlyInTheTables) {
    for (int q = 1; q <= NB_CASES; ++q) table_pions_active[q] = static_cast<uint8_t>(q);
    installer({.pb = {9, 50}, .pn = {30, 64}});
    construire_table_dames(NOIR, table_dames);
    TTermesCourants t = calculer_termes(NOIR, table_dames);
    // White 9 goes to 3 and is crowned there.
    jouer({9, 3, 0}, NOIR, t);
    couronner(t, NOIR, PION_BLANC, 3, table_dames);
    const TTermesCourants avant = calculer_termes(NOIR, table_dames);
    installer({.pb = {50}, .db = {3}, .pn = {30, 64}});
    const TTermesCourants apres = calculer_termes(NOIR, table_dames);
    EXPECT_EQ(t.score_tables, apres.score_tables);
    EXPECT_EQ(t.score_tempo, avant.score_tempo);
    EXPECT_NE(t.score_tempo, apres.score_tempo);
    EXPECT_EQ(t.zones_cote, avant.zones_cote);
    EXPECT_EQ(t.centre_adverse, avant.centre_adverse);
}

}  // namespace
