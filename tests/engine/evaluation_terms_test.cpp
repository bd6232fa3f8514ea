// The static evaluation step by step, the running terms from scratch and the game phase.
#include "engine/evaluation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "tests/engine/evaluation_fixture.h"

namespace {

using TermsTest = EvaluationTest;

TEST_F(TermsTest, MenTablesAreReadTurnedForWhiteAndKingTablesAsTheyStand) {
    for (int q = 0; q < TAILLE_DAMIER; ++q) table_pions_active[q] = static_cast<uint8_t>(q);
    installer({.pb = {70}, .pn = {10}});
    EXPECT_EQ(somme_tables(BLANC), 3 - 10);
    EXPECT_EQ(somme_tables(NOIR), 10 - 3);

    // A lone black king against three white kings reads the chase table: 25 on 6, 99 on 67.
    installer({.db = {67, 1, 2}, .dn = {6}});
    EXPECT_EQ(somme_tables(NOIR), 25 - 99);
    EXPECT_EQ(table_dames, table_chasse);
    // Not for White, who has three kings: the default table, 0 in the double corners.
    EXPECT_EQ(somme_tables(BLANC), 1 + 0 + 1 - 1);
}

TEST_F(TermsTest, FourKingsAgainstOneUseTheirOwnKingsTable) {
    installer({.db = {1, 7, 14, 20}, .dn = {66}});
    EXPECT_EQ(somme_tables(BLANC), 40 + 40 + 10 + 10 - 0);
    EXPECT_EQ(table_dames[72], 0);
    // For Black, its lone king makes the chase table the kings table (66: 0; 14, 20: 10).
    EXPECT_EQ(somme_tables(NOIR), 0 - (0 + 0 + 10 + 10));
    installer({.db = {1, 7, 14, 20}, .dn = {67}});
    EXPECT_EQ(somme_tables(NOIR), 99 - 20);
}

TEST_F(TermsTest, TempoZonesAndCentreCountMenFromTheirOwnSide) {
    // White 7 has advanced 10 rows and stands in its far right wing (zone 4); white 45 in the
    // centre (weight 2). Black 20 stands in its own left wing (zone 1), black 9 in the centre.
    installer({.pb = {7, 45}, .db = {30}, .pn = {20, 9}, .dn = {40}});
    table_dames.fill(0);
    EXPECT_EQ(calculer_tempo(BLANC), (10 + 4) - (3 + 1));
    EXPECT_EQ(calculer_tempo(NOIR), (3 + 1) - (10 + 4));
    compter_zones(BLANC);
    EXPECT_EQ(position.termes_courants.zones_cote, (TZones{1, 0, 0, 0, 1}));
    EXPECT_EQ(position.termes_courants.zones_adverse, (TZones{1, 1, 0, 0, 0}));
    EXPECT_EQ(position.termes_courants.centre_cote, 2);
    EXPECT_EQ(position.termes_courants.centre_adverse, 2);
}

// The start position scores nothing in any pattern term, so these cases show the positional
// steps alone. Thresholds 44, 24, 12: 60 pieces are above all three.
class PositionalStepsTest : public EvaluationTest {
  protected:
    void SetUp() override {
        EvaluationTest::SetUp();
        seuils_phase = {44, 24, 12};
        poids_tempo = {1, 2, 3, 4, 5, 6, 7, 8};
        installer_depart();
    }
    int evaluer_avec(const TTermesCourants& t) {
        return evaluer_termes(t, 2, BLANC, -32000, 32000);
    }
};

TEST_F(PositionalStepsTest, TablesTempoCentreAndWingsInTheirOrder) {
    struct Cas {
        const char* nom;
        TTermesCourants termes;
        uint8_t drapeau_a, drapeau_b;
        int attendu;
    };
    const Cas cas[] = {
        {"tables count double", {.score_tables = 10}, 0, 0, 20},
        {"tempo, opening weight", {.score_tempo = 2}, 0, 0, 2},
        {"tempo, first structure", {.score_tempo = 2}, 1, 0, 10},
        {"tempo, second structure", {.score_tempo = 2}, 0, 1, 14},
        {"tempo, both structures", {.score_tempo = 2}, 1, 1, 10},
        {"centre", {.centre_cote = 3, .centre_adverse = 1}, 0, 0, 10},
        {"wing balance",
         {.zones_cote = {0, 2, 0, 0, 0}, .zones_adverse = {0, 3, 0, 0, 0}},
         0,
         0,
         24 - 16},
        {"positional sum limited", {.score_tables = 30}, 0, 0, 45},
        {"positional sum limited below", {.score_tables = -30}, 0, 0, -45},
        // The limit comes before the wing comparisons.
        {"own wing outnumbered after the limit",
         {.score_tables = 30, .zones_adverse = {0, 0, 0, 0, 2}},
         0,
         0,
         45 - 30},
        {"far wing held",
         {.zones_cote = {0, 0, 0, 3, 0}, .zones_adverse = {0, 0, 1, 0, 0}},
         0,
         0,
         8 + 30},
        {"all terms limited to 170", {.zones_cote = {0, 0, 0, 0, 20}}, 0, 0, 170},
    };
    for (const Cas& c : cas) {
        drapeau_structure_a = c.drapeau_a;
        drapeau_structure_b = c.drapeau_b;
        EXPECT_EQ(evaluer_avec(c.termes), c.attendu) << c.nom;
    }
}

TEST_F(PositionalStepsTest, CentreAndWingsLeaveTheFinalPhase) {
    seuils_phase = {80, 70, 60};  // 60 pieces: no longer above T3
    EXPECT_EQ(evaluer_avec({.zones_adverse = {0, 4, 0, 0, 0}, .centre_cote = 3}), 0);
    EXPECT_EQ(evaluer_avec({.score_tables = 30}), 60);
}

TEST_F(TermsTest, LazyExitAtTheMarginOnBothParities) {
    // White is a man down at ply 1 (the root side to move): material alone when alpha is 185
    // above it, the full score (tables +10) when 184.
    phase_jeu = 3;
    installer({.pb = {72}, .pn = {1, 2}});
    const TTermesCourants t{.score_tables = 5};
    EXPECT_EQ(evaluer_termes(t, 1, BLANC, -15, 32000), -200);
    EXPECT_EQ(evaluer_termes(t, 1, BLANC, -16, 32000), -190);
    // A man up at ply 2: material alone at beta + 185.
    installer({.pb = {71, 72}, .pn = {1}});
    EXPECT_EQ(evaluer_termes(t, 2, BLANC, -32000, 15), 200);
    EXPECT_EQ(evaluer_termes(t, 2, BLANC, -32000, 16), 210);
    // The parity decides which bound is tested.
    EXPECT_EQ(evaluer_termes(t, 1, BLANC, -32000, 15), 210);
}

// Kings on edge squares away from every pattern; lone men that score nothing on their own.
constexpr int dames_blanches[] = {31, 43, 19, 7};
constexpr int dames_noires[] = {30, 42, 54, 66};
constexpr int pions_blancs[] = {51, 53};
constexpr int pions_noirs[] = {22, 20};

void installer_finale(int pb, int db, int pn, int dn) {
    Position p;
    p.pb.assign(pions_blancs, pions_blancs + pb);
    p.db.assign(dames_blanches, dames_blanches + db);
    p.pn.assign(pions_noirs, pions_noirs + pn);
    p.dn.assign(dames_noires, dames_noires + dn);
    installer(p);
}

class EndgameTest : public EvaluationTest {
  protected:
    void SetUp() override {
        EvaluationTest::SetUp();
        seuils_phase = {30, 20, 10};  // at most 5 pieces: final phase, kings 660
        poids_tempo[3] = 1;
        phase_jeu = 3;
    }
};

TEST_F(EndgameTest, DrawishKingEndingsAreScaledByTheFirstMatchingRow) {
    struct Cas {
        int pb, db, pn, dn, diviseur;
    };
    const Cas cas[] = {
        {0, 3, 0, 1, 8}, {0, 2, 0, 2, 8}, {0, 1, 0, 3, 8},  // four kings, no men
        {2, 1, 0, 1, 8}, {0, 1, 0, 1, 8},                   // king against king
        {0, 1, 2, 1, 8}, {1, 2, 0, 1, 8}, {0, 2, 1, 1, 8}, {0, 1, 1, 2, 8}, {1, 1, 0, 2, 8},
        {2, 1, 1, 1, 4}, {1, 1, 2, 1, 4}, {0, 2, 0, 1, 4}, {1, 2, 1, 1, 4}, {0, 1, 0, 2, 4},
        {1, 1, 1, 2, 4}, {1, 1, 1, 1, 1},  // a king and a man each: not scaled
        {0, 3, 0, 2, 1},                   // five kings: no row
        {2, 2, 0, 1, 1},                   // two men and two kings against a king: no row
    };
    const TTermesCourants t{.score_tempo = 80};
    for (const Cas& c : cas) {
        installer_finale(c.pb, c.db, c.pn, c.dn);
        const int m = (c.pb - c.pn) * 200 + (c.db - c.dn) * 660;
        // Three kings and a man each: the men's tempo counts 25 times more.
        const int tempo = c.pb == 1 && c.pn == 1 && c.db + c.dn == 3 ? 26 * 80 : 80;
        EXPECT_EQ(evaluer_termes(t, 2, BLANC, -32000, 32000), (m + tempo) / c.diviseur)
            << c.pb << c.db << c.pn << c.dn;
    }
}

TEST_F(EndgameTest, ScalingTruncatesTowardZeroAndSparesDecidedScores) {
    installer_finale(0, 1, 0, 1);
    for (const auto& [tempo, attendu] : {std::pair{-7, 0}, {-9, -1}, {9, 1}, {7, 0}})
        EXPECT_EQ(evaluer_termes({.score_tempo = tempo}, 2, BLANC, -32000, 32000), attendu);

    // Two kings and a man against a king and a man (divisor 4): 170 + 25 x tempo + 660.
    installer_finale(1, 2, 1, 1);
    const auto eval = [](int tempo, uint8_t side) {
        return evaluer_termes({.score_tempo = tempo}, 2, side, -32000, 32000);
    };
    EXPECT_EQ(eval(1200, BLANC), (170 + 30000 + 660) / 4);
    EXPECT_EQ(eval(1206, BLANC), (170 + 30150 + 660) / 4);  // 30980: scaled
    EXPECT_EQ(eval(1208, BLANC), 170 + 30200 + 660);        // 31030: never scaled
    EXPECT_EQ(eval(-1208, NOIR), -170 - 30200 - 660);
    EXPECT_EQ(eval(-1200, NOIR), (-170 - 30000 - 660) / 4);
}

TEST_F(EndgameTest, KingValueFollowsPiecesAndTempoWeightFollowsMen) {
    // 2 men and 7 kings: 9 pieces (above T3 = 5: king 2 x 310), 2 men (not above T3: weight 3).
    seuils_phase = {30, 20, 5};
    poids_tempo = {1, 2, 3, 4, 5, 6, 7, 8};
    installer({.pb = {51}, .db = {31, 43, 19, 7}, .pn = {22}, .dn = {30, 42, 54}});
    EXPECT_EQ(evaluer_termes({.score_tempo = 3}, 2, BLANC, -32000, 32000), 620 + 4 * 3);
}

TEST_F(EndgameTest, ALoneKingIsWorthThirtyMore) {
    installer({.db = {31}, .pn = {22, 20}});
    EXPECT_EQ(evaluer_termes({}, 2, BLANC, -32000, 32000), 690 - 400);
    installer({.db = {31, 43}, .pn = {22, 20}});
    EXPECT_EQ(evaluer_termes({}, 2, BLANC, -32000, 32000), 2 * 660 - 400);
}

TEST_F(EndgameTest, ARootMoveByAManIsWorthThirtyToItsOwnerInTheFinalPhase) {
    installer({.db = {31, 43}, .pn = {22, 20}});
    const int base = eval_statique(BLANC);
    piece_racine = PION_BLANC;
    EXPECT_EQ(eval_statique(BLANC), base + 30);
    EXPECT_EQ(eval_statique(NOIR), -base - 30);
    piece_racine = PION_NOIR;
    EXPECT_EQ(eval_statique(BLANC), base - 30);
    piece_racine = DAME_NOIRE;
    EXPECT_EQ(eval_statique(BLANC), base);
    phase_jeu = 2;
    piece_racine = PION_BLANC;
    EXPECT_EQ(eval_statique(BLANC), base);
}

TEST_F(TermsTest, ThePieceJustMovedCountsWhenItCanBeTakenAtOnce) {
    struct Cas {
        const char* nom;
        Position position;
        int arrivee;
        int ecart;  // at odd plies; the opposite at even plies
    };
    const Cas cas[] = {
        // Black on 46 can jump 39 to the empty 33.
        {"man next to an enemy man", {.pb = {39}, .pn = {46}}, 39, -100},
        {"the enemy man that just arrived", {.pb = {39}, .pn = {46}}, 46, -100},
        {"man next to an enemy king", {.pb = {39}, .dn = {46}}, 39, 0},
        // A white king and an empty square also differ by 2.
        {"white king in the open", {.db = {39, 1, 2}, .dn = {7, 8}}, 39, -100},
        {"black king in the open", {.db = {1, 2, 3}, .dn = {39, 8}}, 39, 0},
    };
    for (const Cas& c : cas) {
        installer(c.position);
        for (int ply : {3, 4}) {
            derniere_arrivee = 0;
            const int sans = evaluer_termes({}, ply, BLANC, -32000, 32000);
            derniere_arrivee = static_cast<uint8_t>(c.arrivee);
            EXPECT_EQ(evaluer_termes({}, ply, BLANC, -32000, 32000) - sans,
                      ply % 2 ? c.ecart : -c.ecart)
                << c.nom << " ply " << ply;
        }
        // Not at the root's plies.
        const int avec = evaluer_termes({}, 2, BLANC, -32000, 32000);
        derniere_arrivee = 0;
        EXPECT_EQ(evaluer_termes({}, 2, BLANC, -32000, 32000), avec) << c.nom;
    }
}

TEST_F(TermsTest, StaticEvaluationOfTheStartPositionIsZero) {
    installer_depart();
    for (auto& t : tables_pions)
        for (int q = 1; q <= NB_CASES; ++q) t[q] = static_cast<uint8_t>(q % 7);
    seuils_phase = {44, 24, 12};
    choisir_table_pions();
    EXPECT_EQ(eval_statique(BLANC), 0);
    EXPECT_EQ(eval_statique(NOIR), 0);
}

TEST_F(TermsTest, StaticEvaluationLeavesASuspendedSearchAsItWas) {
    installer({.pb = {39, 45, 50}, .db = {3}, .pn = {20, 21}, .dn = {60}});
    for (int q = 1; q <= NB_CASES; ++q) table_pions_active[q] = static_cast<uint8_t>(q);
    listes.profondeur_noeud = 7;
    position.termes_courants = {.score_tables = 11,
                                .score_tempo = -3,
                                .zones_cote = {1, 2, 3, 4, 5},
                                .centre_cote = 9,
                                .bilan_materiel = 2};
    table_dames.fill(5);
    const TTermesCourants termes = position.termes_courants;
    const TTableCases dames = table_dames;

    const int16_t statique = eval_statique(NOIR);

    EXPECT_EQ(listes.profondeur_noeud, 7);
    EXPECT_EQ(table_dames, dames);
    EXPECT_EQ(position.termes_courants.score_tables, termes.score_tables);
    EXPECT_EQ(position.termes_courants.score_tempo, termes.score_tempo);
    EXPECT_EQ(position.termes_courants.zones_cote, termes.zones_cote);
    EXPECT_EQ(position.termes_courants.centre_cote, termes.centre_cote);
    EXPECT_EQ(position.termes_courants.bilan_materiel, termes.bilan_materiel);

    // And it is what the search computes at its root for an even ply.
    listes.profondeur_noeud = 2;
    position.termes_courants.score_tables = somme_tables(NOIR);
    position.termes_courants.score_tempo = calculer_tempo(NOIR);
    compter_zones(NOIR);
    EXPECT_EQ(evaluer(NOIR, -32000, 32000), statique);
}

TEST_F(TermsTest, PhaseStructureFlagsAndActiveTable) {
    seuils_phase = {44, 24, 12};
    for (int k = 0; k < NB_TABLES_PIONS; ++k) tables_pions[k].fill(static_cast<uint8_t>(10 + k));
    // First structure: seven white squares and seven black ones of the start position.
    cases_structure_a = {43, 44, 45, 46, 47, 48, 49, 0, 0, 0, 0, 0, 0, 0};
    cases_structure_b = {1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0};
    installer_depart();
    choisir_table_pions();
    EXPECT_EQ(phase_jeu, 0);
    EXPECT_TRUE(drapeau_structure_a);
    EXPECT_FALSE(drapeau_structure_b);
    EXPECT_EQ(table_pions_active[5], 14);

    // Bytes that are no square number never count, whatever lies beyond the board.
    cases_structure_a = {0, -1, 73, 100, 127, -128, 43, 44, 45, 46, 47, 48, 49, 50};
    cases_structure_b = {0, -5, 74, 90, 126, -100, 1, 1, 2, 3, 4, 5, 6, 7};
    choisir_table_pions();
    EXPECT_FALSE(drapeau_structure_a);
    EXPECT_TRUE(drapeau_structure_b);
    EXPECT_EQ(table_pions_active[5], 16);

    // Middle game with the second structure, then the last two phases ignore the flags.
    installer({.pb = {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60},
               .pn = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
    choisir_table_pions();
    EXPECT_EQ(phase_jeu, 1);
    EXPECT_EQ(table_pions_active[5], 17);
    installer({.pb = {43, 44, 45, 46, 47, 48, 49, 50}, .pn = {1, 2, 3, 4, 5, 6, 7}});
    choisir_table_pions();
    EXPECT_EQ(phase_jeu, 2);
    EXPECT_EQ(table_pions_active[5], 12);
    installer({.pb = {43, 44}, .pn = {1, 2}});
    choisir_table_pions();
    EXPECT_EQ(phase_jeu, 3);
    EXPECT_EQ(table_pions_active[5], 13);
}

}  // namespace
