/*
 * Checks the order in which moves are tried, and the tables that decide it: killers, refutations,
 * the principal variation, the hash move and the root scores. The first tests order a synthetic
 * list directly, so that only the killers, refutations and marks they place can matter. The later
 * ones call the generator, which orders its own list according to the ply and the search state.
 * All of this state is global, so the fixture resets it around each test, while the tests outside
 * the fixture initialise the tables they use.
 */
#include <gtest/gtest.h>

#include "engine/killer_moves.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/move_ordering.h"
#include "engine/principal_variation.h"
#include "engine/search_state.h"
#include "position_fixture.h"

namespace {
using Liste = std::vector<std::string>;
using Ordre = std::vector<int>;

// Move m of a synthetic quiet list runs from 40 + m to 20 + m.
TCoup coup_synthetique(int m) {
    TCoup c{};
    c.depart = static_cast<uint8_t>(40 + m);
    c.arrivee = static_cast<uint8_t>(20 + m);
    return c;
}

class Ordonnancement : public testing::Test {
  protected:
    // The search state is global: leave it as a fresh program has it.
    void SetUp() override { remettre_a_zero(); }
    void TearDown() override { remettre_a_zero(); }

    static void remettre_a_zero() {
        listes = {};
        init_listes();
        init_tueurs();
        init_refutations();
        calcul = {};
        for (auto& ligne : variante)
            for (TCoup& c : ligne) c = TCoup{};
    }

    // A list of n synthetic moves at ply p.
    static void remplir(uint8_t p, int n) {
        // The list has to be opened before moves are placed, since placing relies on where the
        // list of this ply begins. The count grows with each move and is what the ordering later
        // reads.
        listes.profondeur_noeud = p;
        ouvrir_liste(p);
        for (int m = 0; m < n; ++m) place_coup(p, listes.nb_coups[p]++) = coup_synthetique(m);
    }
    // Recovers m from the start square 40 + m, so the result reads as the original indexes in
    // their new order.
    static Ordre ordre(uint8_t p) {
        Ordre o;
        for (uint32_t i = 0; i < listes.nb_coups[p]; ++i)
            o.push_back(liste_coups[p][i].depart - 40);
        return o;
    }
    // Only the two squares are written; the score and capture count of the slot keep their reset
    // values.
    static void tueur(TCoup& slot, int m) {
        slot.depart = coup_synthetique(m).depart;
        slot.arrivee = coup_synthetique(m).arrivee;
    }
};

// Killer 1 of the ply leads, then the refutation, and the other moves keep their relative order.
// Scores serve only during the sort and are back to 0 afterwards.
TEST_F(Ordonnancement, KillerThenRefutationThenListOrder) {
    remplir(5, 10);
    tueur(tueurs[5].tueur1, 7);
    tueur(refutations[5], 2);
    ordonner_coups(5);
    EXPECT_EQ(ordre(5), (Ordre{7, 2, 0, 1, 3, 4, 5, 6, 8, 9}));
    for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(liste_coups[5][i].score, 0);
}

// With no killer 1 at ply 5, the refutation of that ply is ignored and plies 3 and 7 are consulted
// instead. Move 4 comes from the killer at ply 3 and move 6 from the refutation at ply 7.
TEST_F(Ordonnancement, EmptyKillerMovesTheLookupTwoPliesOut) {
    remplir(5, 10);
    tueur(refutations[5], 2);  // not used: no pass at offset 0
    tueur(tueurs[3].tueur1, 4);
    tueur(refutations[7], 6);
    ordonner_coups(5);
    EXPECT_EQ(ordre(5), (Ordre{4, 6, 0, 1, 2, 3, 5, 7, 8, 9}));
}

// A killer that is set but absent from the list still allows the first pass, which marks move 2.
// As killer 1 was not found, a pass at ply 3 follows and marks move 4, wiping the earlier mark, so
// move 2 falls back to its list position.
TEST_F(Ordonnancement, LaterPassRescoresEveryMove) {
    remplir(5, 10);
    tueur(tueurs[5].tueur1, 30);  // matches nothing
    tueur(refutations[5], 2);
    tueur(tueurs[3].tueur1, 4);
    ordonner_coups(5);
    EXPECT_EQ(ordre(5), (Ordre{4, 0, 1, 2, 3, 5, 6, 7, 8, 9}));
}

TEST_F(Ordonnancement, HashMoveFirstAndOnlyOnePass) {
    remplir(5, 10);
    // A score of 255 on entry is how the hash move is marked for the ordering.
    liste_coups[5][3].score = 255;
    tueur(tueurs[5].tueur1, 30);
    tueur(tueurs[3].tueur1, 6);  // a second pass would put move 6 next
    ordonner_coups(5);
    EXPECT_EQ(ordre(5), (Ordre{3, 0, 1, 2, 4, 5, 6, 7, 8, 9}));
}

// The list runs 0, 1, 2, 1; the first copy of move 1 goes to the front and the second stays last.
TEST_F(Ordonnancement, FirstMatchOfEachKillerOnly) {
    remplir(5, 4);
    liste_coups[5][3] = liste_coups[5][1];  // the same from and to twice
    tueur(tueurs[5].tueur1, 1);
    ordonner_coups(5);
    EXPECT_EQ(ordre(5), (Ordre{1, 0, 2, 1}));
}

// Killer 1 names 6x50 and killer 2 names 6x61, both present in the list. Only 6x61 moves to the
// front, while 6x50 keeps its place after 6x45.
TEST_F(Ordonnancement, CaptureListIgnoresKiller1ButNotKiller2) {
    poser("W:WK6:B17,39");  // 6x45, 6x50, 6x56, 6x61, 6x67, all taking 17 and 39
    coups_legaux(BLANC);
    init_tueurs();
    tueurs[3].tueur1.depart = 6;
    tueurs[3].tueur1.arrivee = 50;
    tueurs[3].tueur2.depart = 6;
    tueurs[3].tueur2.arrivee = 61;
    calcul.profondeur_iteration = 10;
    listes.profondeur_noeud = 3;
    generer_coups(BLANC);
    EXPECT_EQ(texte_liste(liste_coups[3], listes.nb_coups[3]),
              (Liste{"6x61(17,39)", "6x45(17,39)", "6x50(17,39)", "6x56(17,39)", "6x67(17,39)"}));
}

// Scores 40, 90, 60 arrive in that order. At ply 3 the 90 becomes killer 1 and the 60 ends as
// killer 2. At ply 4 the 40 stays killer 1, and the 60 displaces the 90 as killer 2 because lower
// is better there.
TEST(Tueurs, OddPliesKeepHighScoresEvenPliesLow) {
    init_tueurs();
    const TCoup a = coup_synthetique(0), b = coup_synthetique(1), c = coup_synthetique(2);
    for (const uint8_t p : {3, 4}) {
        maj_tueurs(&a, 40, p);
        maj_tueurs(&b, 90, p);
        maj_tueurs(&c, 60, p);
    }
    EXPECT_EQ(tueurs[3].tueur1.depart, b.depart);
    EXPECT_EQ(tueurs[3].tueur1.score, 90);
    EXPECT_EQ(tueurs[3].tueur2.depart, c.depart);
    EXPECT_EQ(tueurs[4].tueur1.depart, a.depart);
    EXPECT_EQ(tueurs[4].tueur1.score, 40);
    EXPECT_EQ(tueurs[4].tueur2.depart, c.depart);
    EXPECT_EQ(tueurs[4].tueur2.score, 60);

    maj_tueurs(&b, 90, 4);  // an equal score replaces nothing
    maj_tueurs(&c, 60, 4);
    EXPECT_EQ(tueurs[4].tueur2.depart, c.depart);
    maj_refutation(&a, 0, 4);  // a is killer 1 of ply 4
    EXPECT_EQ(refutations[4].depart, 0);
    // By now the killers of ply 4 are a and c, so b is free to be recorded as the refutation.
    maj_refutation(&b, 0, 4);
    EXPECT_EQ(refutations[4].depart, b.depart);
}

TEST(Tueurs, SeededFromThePrincipalVariation) {
    for (auto& ligne : variante)
        for (TCoup& c : ligne) c = TCoup{};
    for (int i = 1; i <= 4; ++i) variante[1][i] = coup_synthetique(i);
    variante[1][3].nb_prises = 1;  // a capture of the line empties its killers
    init_tueurs();
    // A leftover killer beyond the four moves of the line; the last loop checks that seeding
    // clears it.
    tueurs[6].tueur1 = coup_synthetique(9);
    semer_tueurs(120, 6);
    // Seeds lie 290 away from the given 120: 120 - 290 = -170 at odd plies and 120 + 290 = 410 at
    // even ones. Each is on the side that is easy to beat, as odd plies keep higher scores and
    // even plies lower ones.
    EXPECT_EQ(tueurs[1].tueur1.score, -170);
    EXPECT_EQ(tueurs[2].tueur1.score, 410);
    EXPECT_EQ(tueurs[2].tueur1.depart, variante[1][2].depart);
    EXPECT_EQ(tueurs[2].tueur2.depart, 0);
    // Empty slots get the extreme of their parity, 32000 at even plies and -32000 at odd ones, so
    // that an ordinary score can replace them.
    EXPECT_EQ(tueurs[2].tueur2.score, 32000);
    EXPECT_EQ(tueurs[3].tueur1.depart, 0);
    EXPECT_EQ(tueurs[3].tueur1.score, -32000);
    EXPECT_EQ(tueurs[4].tueur1.score, 410);
    for (int p = 5; p < NB_PLIS; ++p) EXPECT_EQ(tueurs[p].tueur1.depart, 0) << p;
}

// Row p holds the line from ply p and starts at column p. The move goes to [3][3], the child's
// line is copied from row 4 into the same columns of row 3, and the head of row 4 is then cleared
// so that it cannot be taken up again by a later update.
TEST(Variante, MoveHeadsTheChildLine) {
    for (auto& ligne : variante)
        for (TCoup& c : ligne) c = TCoup{};
    variante[3][3] = coup_synthetique(3);
    variante[3][4] = coup_synthetique(4);
    variante[3][5] = coup_synthetique(5);  // older line, longer than the new one
    variante[4][4] = coup_synthetique(7);
    variante[4][5] = coup_synthetique(8);
    const TCoup coup = coup_synthetique(1);
    maj_variante(&coup, 3);
    EXPECT_EQ(variante[3][3].depart, coup.depart);
    EXPECT_EQ(variante[3][4].depart, coup_synthetique(7).depart);
    EXPECT_EQ(variante[3][5].depart, coup_synthetique(8).depart);
    EXPECT_EQ(variante[3][6].depart, 0);
    EXPECT_EQ(variante[4][4].depart, 0);

    maj_variante(&coup, PLI_MAX);  // the deepest row has no child row
    EXPECT_EQ(variante[PLI_MAX][PLI_MAX].depart, coup.depart);
}

// Start position, White: 48-41, 48-42, 47-40, 47-41, 46-39, 46-40, 45-38, 45-39, 44-37, 44-38,
// 43-37.
class OrdreApresGeneration : public Ordonnancement {
  protected:
    // The start position is set again on each call, so successive calls within a test differ only
    // in ply and search state.
    static Liste generer(uint8_t p) {
        poser(POSITION_DEPART);
        listes.profondeur_noeud = p;
        const uint32_t n = generer_coups(BLANC);
        return texte_liste(liste_coups[p], n);
    }
};

// With an iteration depth of 10, ply 7 is the last where the hash move is brought forward; at ply
// 8 the same hash move leaves the generated order untouched.
TEST_F(OrdreApresGeneration, HashMoveFirstBeforeTheLastTwoPlies) {
    calcul.profondeur_iteration = 10;
    calcul.coup_hash_depart = 45;
    calcul.coup_hash_arrivee = 39;
    EXPECT_EQ(generer(7), (Liste{"45-39", "48-41", "48-42", "47-40", "47-41", "46-39", "46-40",
                                 "45-38", "44-37", "44-38", "43-37"}));
    EXPECT_EQ(liste_coups[7][0].score, 0);
    EXPECT_EQ(generer(8), (Liste{"48-41", "48-42", "47-40", "47-41", "46-39", "46-40", "45-38",
                                 "45-39", "44-37", "44-38", "43-37"}));
}

// The index in the generated list is subtracted from the root score, which keeps equal scores in
// generation order. 46-40 has index 5 and gets 500 - 5 = 495, 44-37 has index 8 and gets 292, and
// 48-41 has index 0 and keeps 100.
TEST_F(OrdreApresGeneration, RootTakesTheScoresOfThePreviousIteration) {
    calcul.profondeur_iteration = 10;
    calcul.coup_hash_depart = 48;
    calcul.coup_hash_arrivee = 41;
    calcul.racine_depart = {46, 48, 44};
    calcul.racine_arrivee = {40, 41, 37};
    calcul.racine_scores = {500, 100, 300};
    const Liste attendu{"46-40", "44-37", "48-41", "48-42", "47-40", "47-41",
                        "46-39", "45-38", "45-39", "44-38", "43-37"};
    EXPECT_EQ(generer(1), attendu);
    EXPECT_EQ(liste_coups[1][0].score, 495);
    EXPECT_EQ(liste_coups[1][2].score, 100);  // the root score overrides the hash mark
    // The root arrays began with three entries and must have grown to cover all eleven moves of
    // the list.
    EXPECT_GE(calcul.racine_depart.size(), 11u);
}

TEST_F(OrdreApresGeneration, PrincipalVariationCaptureFirstByItsCapturedSquares) {
    // Both loops of the king run 46x46; only the one that takes the variation's squares leads.
    poser("W:WK46:B39,27,28,40,13");
    coups_legaux(BLANC);
    // Index 6 is the first capture of the second loop that ends on 46; index 0 has the same two
    // end squares but takes the pieces in another order. The move is copied before the list is
    // generated again.
    variante[1][1] = liste_coups[1][6];  // 46x46(40,28,27,39)
    calcul.suivi_variante = 1;
    generer_coups(BLANC);
    EXPECT_EQ(texte_coup(liste_coups[1][0]), "46x46(40,28,27,39)");
    EXPECT_EQ(texte_coup(liste_coups[1][1]), "46x46(39,27,28,40)");
    EXPECT_EQ(liste_coups[1][0].score, 100);
    EXPECT_EQ(liste_coups[1][1].score, 80);
    // The other captures score 80 minus their generated index. Moving index 6 to the front shifts
    // indexes 0 to 5 down by one, so index 7 is still in place 7 with 73.
    EXPECT_EQ(liste_coups[1][7].score, 80 - 7);
}
}  // namespace
