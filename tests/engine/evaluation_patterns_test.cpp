// The pattern terms: formations, promotion threats and structures.
#include <initializer_list>
#include <iterator>
#include <random>

#include "engine/pattern_formations.h"
#include "engine/pattern_structures.h"
#include "engine/position.h"
#include "tests/engine/evaluation_fixture.h"

namespace {

using PatternTest = EvaluationTest;

struct CasFormation {
    const char* nom;
    Position position;
    int phase;
    int blanc;  // eval_formations(BLANC); NOIR gets the opposite
};

TEST_F(PatternTest, FormationsOfHandBuiltPositions) {
    const CasFormation cas[] = {
        // Holes behind -14, two free squares ahead +4, two squares two steps ahead +10.
        {"lone man", {.pb = {39}}, 1, 0},
        // Man 39: holes -14, triangle -20, flanked by own men -10; men 33 and 34: -5 + 4 + 10.
        {"lone triangle", {.pb = {33, 34, 39}}, 1, -26},
        {"lone triangle, final phase", {.pb = {33, 34, 39}}, 3, -46},
        // The triangle's men ahead each face a black man two rows up (-15, and +5 instead of
        // +10 each); the black men have holes behind (+14 each), free squares (-4 each), and
        // one white man two steps ahead with one not (+5 - 5 each).
        {"triangle under two black men", {.pb = {33, 34, 39}, .pn = {21, 22}}, 1, -31},
        // Two white men that can be taken at once, the black men backed up.
        {"two men in take", {.pb = {39, 41}, .pn = {33, 26, 35, 28}}, 1, -70},
        {"start position", {}, 0, 0},
    };
    for (const CasFormation& c : cas) {
        if (c.position.pb.empty() && c.position.pn.empty())
            installer_depart();
        else
            installer(c.position);
        phase_jeu = static_cast<uint8_t>(c.phase);
        EXPECT_EQ(eval_formations(BLANC), c.blanc) << c.nom;
        EXPECT_EQ(eval_formations(NOIR), -c.blanc) << c.nom;
    }
}

struct CasPercee {
    const char* nom;
    Position position;
    uint8_t side;
    int ply;
    int attendu;
};

TEST_F(PatternTest, PromotionThreatsOfHandBuiltPositions) {
    const CasPercee cas[] = {
        // 75 doubled to 150, limited to 115, and half again for the side to move.
        {"man on 7, White to move", {.pb = {7}}, BLANC, 1, 172},
        {"man on 7, Black to move", {.pb = {7}}, BLANC, 2, 115},
        {"man on 7 for Black, Black to move", {.pb = {7}}, NOIR, 1, -115},
        {"man on 7 for Black, White to move", {.pb = {7}}, NOIR, 2, -172},
        {"row 2, stopped from behind", {.pb = {8}, .pn = {13}}, BLANC, 2, 0},
        {"row 2, White to move", {.pb = {8}, .pn = {13}}, BLANC, 1, 172},
        {"row 2, a king behind stops nothing", {.pb = {8}, .dn = {13}}, BLANC, 2, 115},
        // Free road from 21: 15 + 15 + 10.
        {"free road", {.pb = {21}}, BLANC, 1, 120},
        {"free road, Black has a king", {.pb = {21}, .dn = {60}}, BLANC, 1, 0},
        {"Black's free road", {.pn = {52}}, BLANC, 1, -80},
        // Black's roads test Black's kings too, not White's.
        {"Black's free road, Black has a king", {.pn = {52}, .dn = {13}}, BLANC, 1, 0},
        {"Black's free road, White has a king", {.db = {13}, .pn = {52}}, BLANC, 1, -80},
        // Black's image of row 2, case b, tests 70 occupied instead of 72.
        {"Black on 65, 70 and 72 occupied", {.pb = {52, 59, 70, 72}, .pn = {65}}, BLANC, 1, -70},
        {"Black on 65, only 72 occupied", {.pb = {52, 59, 72}, .pn = {65}}, BLANC, 1, 0},
        // From 29: 8 + 35. Black's image stands on 54 instead of 44 (-8, and -20 from 54's own
        // road, -5 corner).
        {"White on 29", {.pb = {29}}, BLANC, 1, 129},
        {"Black on 54", {.pb = {43, 53}, .pn = {54}}, BLANC, 1, -56},
        {"Black on 44", {.pb = {43, 53}, .pn = {44}}, BLANC, 1, 0},
        // Black's image of the man on 30 stands on 53 and needs 54 free of white men: -10, and
        // 53's own road -40.
        {"Black on 53", {.pb = {66, 69}, .pn = {53}}, BLANC, 1, -100},
        {"Black on 43", {.pb = {66, 69}, .pn = {43}}, BLANC, 1, 0},
    };
    for (const CasPercee& c : cas) {
        installer(c.position);
        EXPECT_EQ(eval_percees(c.side, c.ply), c.attendu) << c.nom;
    }
}

struct CasStructure {
    const char* nom;
    Position position;
    int phase;
    uint8_t side;
    int ply;
    int attendu;
};

TEST_F(PatternTest, StructuresOfHandBuiltPositions) {
    const Position bord{.pb = {31, 32, 38, 72}, .pn = {1, 13, 20, 25}};
    const Position triangle{.pb = {26, 27, 32, 33, 34, 72}, .pn = {1, 14, 15, 21}};
    const Position quatre{.pb = {25, 28, 31, 33, 35, 72}, .pn = {1, 14, 15, 20, 22}};
    const Position coin{.pb = {60, 67, 68, 69, 70, 71}, .pn = {1, 2, 54}};
    const CasStructure cas[] = {
        {"empty board", {}, 0, BLANC, 1, 0},
        // Edge man: 2 + 3 + 55, limited to 45.
        {"edge, White to move", bord, 1, BLANC, 1, 45},
        {"edge, White to move, for Black", bord, 1, NOIR, 2, -45},
        {"edge, Black to move", bord, 1, BLANC, 2, 5},
        {"edge, 13 empty", {.pb = {31, 32, 38, 72}, .pn = {1, 20, 25}}, 1, BLANC, 2, 45},
        {"edge reflected, Black to move",
         {.pb = {48, 53, 60, 72}, .pn = {1, 35, 41, 42}},
         1,
         BLANC,
         2,
         -45},
        {"edge reflected, White to move",
         {.pb = {48, 53, 60, 72}, .pn = {1, 35, 41, 42}},
         1,
         BLANC,
         1,
         -5},
        {"edge, king on 32",
         {.pb = {31, 38, 72}, .db = {32}, .pn = {1, 13, 20, 25}},
         1,
         BLANC,
         1,
         5},
        {"triangle", triangle, 1, BLANC, 1, 10},
        // The twin of this entry tests 50 where the mirror would test 40.
        {"triangle reflected",
         {.pb = {52, 58, 59, 72}, .pn = {1, 39, 40, 41, 46, 47}},
         1,
         BLANC,
         1,
         -20},
        {"triangle reflected, 50",
         {.pb = {52, 58, 59, 72}, .pn = {1, 39, 41, 46, 47, 50}},
         1,
         BLANC,
         1,
         -10},
        {"four against five", quatre, 1, BLANC, 1, 20},
        {"four against five reflected",
         {.pb = {51, 53, 58, 59, 72}, .pn = {1, 38, 40, 42, 45, 48}},
         1,
         BLANC,
         1,
         -20},
        // The twin of this edge entry adds +30 where the mirror subtracts it.
        {"edge zigzag twin", {.pb = {55, 68, 72}, .pn = {1, 31, 37, 43, 44}}, 1, BLANC, 1, 10},
        {"edge zigzag twin, 44 empty",
         {.pb = {55, 68, 72}, .pn = {1, 31, 37, 43}},
         1,
         BLANC,
         1,
         -20},
        {"between back men", {.pb = {14, 72}, .pn = {1, 3}}, 1, BLANC, 1, 15},
        {"between back men, king on 20",
         {.pb = {14, 72}, .pn = {1, 3}, .dn = {20}},
         1,
         BLANC,
         1,
         15},
        {"between back men, man on 20", {.pb = {14, 72}, .pn = {1, 3, 20}}, 1, BLANC, 1, 0},
        {"open corner, opening", coin, 0, BLANC, 1, -45},
        {"open corner, middle game", coin, 1, BLANC, 1, -35},
        {"open corner, pre-final", coin, 2, BLANC, 1, -35},
    };
    for (const CasStructure& c : cas) {
        installer(c.position);
        phase_jeu = static_cast<uint8_t>(c.phase);
        EXPECT_EQ(eval_structures(c.side, c.ply), c.attendu) << c.nom;
    }
}

TEST_F(PatternTest, StartPositionScoresNothingInAnyPhase) {
    installer_depart();
    for (uint8_t phase = 0; phase <= 3; ++phase) {
        phase_jeu = phase;
        for (int ply : {1, 2}) {
            EXPECT_EQ(eval_structures(BLANC, ply), 0);
            EXPECT_EQ(eval_percees(BLANC, ply), 0);
        }
        EXPECT_EQ(eval_formations(BLANC), 0);
    }
}

// Random boards. The half-turn images that are not the mirror of their pattern are kept out by
// emptying the squares they depend on; the tables above cover them.
void remplir_au_hasard(std::mt19937& gen, bool avec_dames, std::initializer_list<int> vides) {
    constexpr uint8_t codes[] = {VIDE,       VIDE,       VIDE,      VIDE,      VIDE,
                                 PION_BLANC, PION_BLANC, PION_NOIR, PION_NOIR, DAME_BLANCHE};
    position.damier.fill(VIDE);
    position.damier[0] = BORD;
    for (int s = 1; s <= NB_CASES; ++s) {
        uint8_t c = codes[gen() % std::size(codes)];
        if (c == DAME_BLANCHE) c = !avec_dames ? VIDE : gen() % 2 ? DAME_NOIRE : DAME_BLANCHE;
        position.damier[s] = c;
    }
    for (int s : vides) position.damier[s] = position.damier[miroir(s)] = VIDE;
    compter_pieces_et_masques();
}

TEST_F(PatternTest, TermsAreAntisymmetricUnderTheHalfTurn) {
    std::mt19937 gen(1234);
    for (int n = 0; n < 3000; ++n) {
        phase_jeu = static_cast<uint8_t>(n % 4);
        const int ply = 1 + n / 4 % 2;

        remplir_au_hasard(gen, true, {});
        const int formations = eval_formations(BLANC);
        retourner_damier();
        ASSERT_EQ(eval_formations(BLANC), -formations) << n;

        // Black's kings stop both colours' roads; the images of the men on 8, 19 to 30 differ.
        remplir_au_hasard(gen, false, {8, 19, 20, 24, 29, 30});
        const int percees = eval_percees(BLANC, ply);
        retourner_damier();
        ASSERT_EQ(eval_percees(NOIR, ply), percees) << n;

        // One square of each entry whose twin is listed apart (and of that twin, by reflection).
        remplir_au_hasard(gen, true, {19, 24, 26, 27, 28, 30, 31, 37, 38});
        const int structures = eval_structures(BLANC, ply);
        retourner_damier();
        ASSERT_EQ(eval_structures(NOIR, ply), structures) << n;
    }
}

}  // namespace
