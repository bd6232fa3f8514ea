/*
 * Checks the move generator against a table of positions, then the application of moves to the
 * board and the stacking of lists by ply. A position is set up from text, the generator fills the
 * list of the current ply, and the list is turned back into text and compared in order. The board,
 * the lists and the capture maximum are globals, so every test sets up its own position before
 * generating.
 */
#include <gtest/gtest.h>

#include "engine/apply_move.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "position_fixture.h"

namespace {
using Liste = std::vector<std::string>;

// The order of the expected moves matters as much as their presence, since other tests pick moves
// by their index in the list.
struct CasRegle {
    const char* nom;
    const char* position;
    Liste attendu;  // in generation order
};

// Board (square numbers of the dark cells, row 0 at the top, White moving up):
//    .  1  .  2  .  3  .  4  .  5  .  6
//    7  .  8  .  9  . 10  . 11  . 12  .
//    . 13  . 14  . 15  . 16  . 17  . 18
//   19  . 20  . 21  . 22  . 23  . 24  .
//    . 25  . 26  . 27  . 28  . 29  . 30
//   31  . 32  . 33  . 34  . 35  . 36  .
//    . 37  . 38  . 39  . 40  . 41  . 42
//   43  . 44  . 45  . 46  . 47  . 48  .
//    . 49  . 50  . 51  . 52  . 53  . 54
//   55  . 56  . 57  . 58  . 59  . 60  .
//    . 61  . 62  . 63  . 64  . 65  . 66
//   67  . 68  . 69  . 70  . 71  . 72  .
const CasRegle cas_regles[] = {
    {"no piece", "W:B1,2", {}},
    {"blocked man", "W:W43:B37,32", {}},
    {"man next to the far row", "W:W7", {"7-1"}},
    {"black man on the right edge", "B:B6", {"6-12"}},
    {"white men scanned from square 72 down", "W:W45,60", {"60-53", "60-54", "45-38", "45-39"}},
    {"black men scanned from square 1 up", "B:B14,30", {"14-20", "14-21", "30-36"}},
    {"king slides nearest first, direction 0 first",
     "W:WK34,45,29",
     {"45-38", "45-39", "34-27", "34-21", "34-14", "34-8",  "34-1",  "34-28", "34-23", "34-17",
      "34-12", "34-6",  "34-39", "34-40", "34-47", "34-53", "34-60", "34-66", "29-23", "29-24"}},
    {"man captures backwards", "W:W34:B39", {"34x45(39)"}},
    {"capture is compulsory", "W:W34,60:B39", {"34x45(39)"}},
    {"king lands on any square behind the piece",
     "W:WK6,45:B23",
     {"6x28(23)", "6x34(23)", "6x39(23)"}},
    {"only the landing squares that go on remain",
     "W:WK6,45:B23,40",
     {"6x47(23,40)", "6x53(23,40)", "6x60(23,40)", "6x66(23,40)"}},
    {"same line: the next piece is taken from the square right in front of it",
     "W:WK6:B17,39",
     {"6x45(17,39)", "6x50(17,39)", "6x56(17,39)", "6x61(17,39)", "6x67(17,39)"}},
    {"man's loop ends on its own start square",
     "W:W46:B39,27,28,40",
     {"46x46(39,27,28,40)", "46x46(40,28,27,39)"}},
    // Without the taken 39 blocking the slide, the first loop would go on from 46 to take 13.
    // The second loop can leave it on 33 for 13 instead of 39.
    {"king's loop: a taken piece blocks the slide",
     "W:WK46:B39,27,28,40,13",
     {"46x46(39,27,28,40)", "46x51(39,27,28,40)", "46x57(39,27,28,40)", "46x62(39,27,28,40)",
      "46x68(39,27,28,40)", "46x7(40,28,27,13)", "46x46(40,28,27,39)", "46x52(40,28,27,39)",
      "46x59(40,28,27,39)", "46x65(40,28,27,39)", "46x72(40,28,27,39)"}},
    {"man passing the far row stays a man", "W:W15:B9,8", {"15x13(9,8)"}},
    {"king's capture is worth no more than a man's", "W:W48,26,K7:B13,41,28", {"48x22(41,28)"}},
    {"equal captures of a man and a king are both legal",
     "W:W48,26,K7:B13,41",
     {"48x35(41)", "7x20(13)"}},
    {"black man captures backwards and forwards", "B:B34:W28,40", {"34x23(28)", "34x47(40)"}},
};

class Regles : public testing::TestWithParam<CasRegle> {};

// A capture is listed only if it takes the greatest number of pieces. With a king on 6 against 23
// and 40, the first jump can land on 28, 34 or 39, but only 34 is on the line of 40. The one-piece
// captures ending on 28 and 39 therefore drop out, and 47, 53, 60 and 66 remain as final squares.
TEST_P(Regles, ListsExactlyTheLegalMovesInGenerationOrder) {
    const CasRegle& cas = GetParam();
    const uint8_t side = poser(cas.position);
    const TDamier avant = position.damier;
    const uint32_t n = coups_legaux(side);
    EXPECT_EQ(texte_liste(liste_coups[1], n), cas.attendu);
    EXPECT_EQ(n, listes.nb_coups[1]);
    EXPECT_EQ(position.damier, avant) << "generation must leave the board as it found it";
    // All listed captures take the same number, so the first move stands for the whole list; an
    // empty list and a list of quiet moves both give 0.
    const uint8_t attendu_max = n ? liste_coups[1][0].nb_prises : 0;
    EXPECT_EQ(position.prises_max, attendu_max);
    // Scores used for ordering must not survive in the finished list.
    for (uint32_t i = 0; i < n; ++i) EXPECT_EQ(liste_coups[1][i].score, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Regles, testing::ValuesIn(cas_regles), NomDeCas());

// The man on 15 jumps 9 to land on 2 in the far row, then jumps 8 back to 13, where it must still
// be a man. The two quiet moves that follow end on the far row of each colour and do crown.
TEST(AppliquerCoup, CrownsOnlyOnTheFinalSquare) {
    poser("W:W15:B9,8");
    coups_legaux(BLANC);
    appliquer_coup(liste_coups[1][0]);
    EXPECT_EQ(position.damier[13], PION_BLANC);
    EXPECT_EQ(position.damier[15], VIDE);
    EXPECT_EQ(position.damier[9], VIDE);
    EXPECT_EQ(position.damier[8], VIDE);

    poser("W:W7");
    coups_legaux(BLANC);
    appliquer_coup(liste_coups[1][0]);
    EXPECT_EQ(position.damier[1], DAME_BLANCHE);

    poser("B:B62");
    coups_legaux(NOIR);
    // From 62 a black man can reach 68 or 69; the first move in the list goes to 68.
    appliquer_coup(liste_coups[1][0]);
    EXPECT_EQ(position.damier[68], DAME_NOIRE);
}

// Start and arrival are both 46 here, so the start square has to be emptied before the piece is
// put down. In the other order the man would vanish from the board.
TEST(AppliquerCoup, CaptureEndingOnItsStartSquareKeepsThePiece) {
    poser("W:W46:B39,27,28,40");
    coups_legaux(BLANC);
    appliquer_coup(liste_coups[1][0]);
    TDamier attendu{};
    // Index 0 is no playing square but holds the border value, which the full board comparison
    // would otherwise report as a difference.
    attendu[0] = BORD;
    attendu[46] = PION_BLANC;
    EXPECT_EQ(position.damier, attendu);
}

// A generation at a deeper ply must not disturb the list of its parent.
TEST(ListesCoups, DeeperPlyIsStackedAfterItsParent) {
    poser("W:W45,60:B14");
    coups_legaux(BLANC);
    const Liste racine = texte_liste(liste_coups[1], listes.nb_coups[1]);
    // The current ply selects the list that the generator fills. List 1 must be complete
    // beforehand, because the next list begins where it ends.
    listes.profondeur_noeud = 2;
    EXPECT_EQ(generer_coups(NOIR), 2u);
    EXPECT_EQ(texte_liste(liste_coups[2], listes.nb_coups[2]), (Liste{"14-20", "14-21"}));
    EXPECT_EQ(texte_liste(liste_coups[1], listes.nb_coups[1]), racine);
    // The ply is global; left at 2, it would send the next generation to the wrong list.
    listes.profondeur_noeud = 1;
}
}  // namespace
