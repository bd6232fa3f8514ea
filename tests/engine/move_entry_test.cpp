/*
 * Checks what the move-entry code offers for one chosen piece, and how it splits a chosen capture
 * into its successive landing squares. Each case sets up a board and generates the legal moves,
 * then calls cibles_piece or decomposer_prise. Those calls replace results held in globals: list
 * 1, position.prises_max and the two path tables, where a row stands for one move and a column for
 * one step. The tests therefore read these globals right after the call they check.
 */
#include <gtest/gtest.h>

#include "engine/move_entry.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "position_fixture.h"

namespace {
using Liste = std::vector<std::string>;
using Cases = std::vector<int>;

// Steps are numbered from 1 in the path tables, so column 0 is skipped. Columns beyond the
// requested count are not compared and may hold older values.
Cases ligne(const std::vector<TChemin>& table, uint32_t m, int sauts) {
    return Cases(table[m].begin() + 1, table[m].begin() + 1 + sauts);
}

// The side is given separately from the position because the piece asked about may belong to the
// other colour, as in the cases of a black man asked for White.
struct CasCibles {
    const char* nom;
    const char* position;
    uint8_t case_piece, side;
    Liste cibles;
};

const CasCibles cas_cibles[] = {
    {"empty square", "W:W45", 30, BLANC, {}},
    {"white man next to the far row", "W:W7", 7, BLANC, {"7-1"}},
    {"white king on an empty board", "W:WK34", 34, BLANC, {"34-27", "34-21", "34-14", "34-8",
                                                           "34-1",  "34-28", "34-23", "34-17",
                                                           "34-12", "34-6",  "34-39", "34-45",
                                                           "34-50", "34-56", "34-61", "34-67",
                                                           "34-40", "34-47", "34-53", "34-60",
                                                           "34-66"}},
    {"black man asked for White without a capture", "B:B14", 14, BLANC, {}},
    {"black man asked for White with captures",
     "B:B34:W28,40",
     34,
     BLANC,
     {"34x23(28)", "34x47(40)"}},
    // The man on 48 takes two, but the king's own single capture is what it is offered.
    {"shorter capture of another piece", "W:W48,26,K7:B13,41,28", 7, BLANC, {"7x20(13)"}},
    {"king with three landing squares",
     "W:WK6,45:B23",
     6,
     BLANC,
     {"6x28(23)", "6x34(23)", "6x39(23)"}},
};

class Cibles : public testing::TestWithParam<CasCibles> {};

// The legal moves of the whole side are generated first, and cibles_piece then narrows list 1 and
// prises_max to the one piece. With men on 48 and 26 and a king on 7, the side's best capture
// takes two, but asking for 7 brings the maximum down to 1.
TEST_P(Cibles, TargetsOfThePieceFillThePly1List) {
    const CasCibles& cas = GetParam();
    poser(cas.position);
    const TDamier avant = position.damier;
    coups_legaux(cas.side);
    const uint32_t n = cibles_piece(cas.case_piece, cas.side);
    EXPECT_EQ(n, nb_cibles);
    EXPECT_EQ(texte_liste(liste_coups[1], n), cas.cibles);
    EXPECT_EQ(position.damier, avant);
    const uint8_t attendu_max = n ? liste_coups[1][0].nb_prises : 0;
    EXPECT_EQ(position.prises_max, attendu_max);
    for (uint32_t i = 0; i < n; ++i) {
        const TCoup& c = liste_coups[1][i];
        if (position.prises_max == 0) {
            // A quiet move is a single step, so its landing square stands in column 1 and there is
            // no captured square to compare.
            EXPECT_EQ(chemins_arrivees[i][1], c.arrivee);
            continue;
        }
        // Captured squares start at index 0 in a move but at column 1 in the path table.
        EXPECT_EQ(ligne(chemins_prises, i, position.prises_max),
                  Cases(c.prises.begin(), c.prises.begin() + position.prises_max));
        EXPECT_EQ(chemins_arrivees[i][position.prises_max], c.arrivee);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Cibles, testing::ValuesIn(cas_cibles), NomDeCas());

// White man on 46: 46x39 lands on 33, then x27 on 22; 46x40 lands on 35, then x29 on 24.
TEST(CiblesPiece, TwoRoutesOfAManWithTheirLandingSquares) {
    poser("W:W46:B39,27,40,29");
    coups_legaux(BLANC);
    ASSERT_EQ(cibles_piece(46, BLANC), 2u);
    EXPECT_EQ(texte_liste(liste_coups[1], 2), (Liste{"46x22(39,27)", "46x24(40,29)"}));
    EXPECT_EQ(ligne(chemins_prises, 0, 2), (Cases{39, 27}));
    EXPECT_EQ(ligne(chemins_arrivees, 0, 2), (Cases{33, 22}));
    EXPECT_EQ(ligne(chemins_prises, 1, 2), (Cases{40, 29}));
    EXPECT_EQ(ligne(chemins_arrivees, 1, 2), (Cases{35, 24}));
}

// Takes at most MAX_PRISES squares; the entries after them stay zero.
std::array<uint8_t, MAX_PRISES> prises_de(Cases cases) {
    std::array<uint8_t, MAX_PRISES> p{};
    std::copy(cases.begin(), cases.end(), p.begin());
    return p;
}

// The last entry of arrivees is what the row is expected to hold, which need not equal arrivee:
// the king asked to finish on 59 gets 46, the first final square of that loop.
struct CasDecomposition {
    const char* nom;
    const char* position;
    uint8_t depart, arrivee;
    Cases prises, arrivees;
};

// The king's loops (see the rules table): 46x39 33 x27 22 x28 35 x40 {46,51,57,62,68}, then
// 46x40 35 x28 22 x27 33, either x13 7 or x39 {46,52,59,65,72}.
const CasDecomposition cas_decomposition[] = {
    {"man, second route", "W:W46:B39,27,40,29", 46, 24, {40, 29}, {35, 24}},
    {"king, first of several final squares",
     "W:WK46:B39,27,28,40,13",
     46,
     59,
     {40, 28, 27, 39},
     {35, 22, 33, 46}},
    {"no matching path gives the last one",
     "W:WK46:B39,27,28,40,13",
     46,
     46,
     {39, 40, 28, 27},
     {35, 22, 33, 72}},
};

class Decomposition : public testing::TestWithParam<CasDecomposition> {};

// Captured squares are matched in order. The sequence 39, 40, 28, 27 contains the same four
// squares as both loops that end on 46, yet matches neither, so the row keeps the last path
// explored, ending on 72. The call returns 1 in that case as well.
TEST_P(Decomposition, LandingSquaresOfTheChosenCapture) {
    const CasDecomposition& cas = GetParam();
    const uint8_t side = poser(cas.position);
    const TDamier avant = position.damier;
    coups_legaux(side);
    EXPECT_EQ(decomposer_prise(cas.depart, cas.arrivee, prises_de(cas.prises)), 1);
    EXPECT_EQ(position.prises_max, cas.prises.size());
    EXPECT_EQ(ligne(chemins_arrivees, 0, position.prises_max), cas.arrivees);
    TDamier attendu = avant;
    attendu[cas.depart] = VIDE;  // the piece is left lifted, every jumped piece stands again
    EXPECT_EQ(position.damier, attendu);
}

INSTANTIATE_TEST_SUITE_P(Table, Decomposition, testing::ValuesIn(cas_decomposition), NomDeCas());

TEST(DecomposerPrise, PieceWithoutCaptureLeavesRow0) {
    poser("W:W46:B39,27,40,29");
    coups_legaux(BLANC);
    // Fills row 0 with 33 and 22, so the second call has something to leave behind.
    decomposer_prise(46, 22, prises_de({39, 27}));
    poser("W:W45");
    EXPECT_EQ(decomposer_prise(45, 39, prises_de({})), 1);
    // The zero count is what tells a caller that row 0 holds nothing for this piece.
    EXPECT_EQ(position.prises_max, 0);
    EXPECT_EQ(ligne(chemins_arrivees, 0, 2), (Cases{33, 22}));
}
}  // namespace
