/*
 * Enters moves by clicking on the board and checks each stage of the entry. A first click picks up
 * a piece and marks where it can go; landings that leave no choice are entered without a click,
 * and further clicks settle the rest until the half-move is played. Until then the position and
 * the half-move count stay unchanged; afterwards the other side is to move, and the computer
 * starts thinking if it is the opponent. The tests share one window, so most of them begin by
 * setting a position with poser_partie.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board_view/display_state.h"
#include "board_view/tile_positions.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_entry.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "game_window/move_entry.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"

namespace {

using SaisieCoup = FenetreJeu;

// The colour of the frame drawn on the cell of a square, read on the inner line of its left
// side (a neighbour's frame may cover the outer one).
Colour cadre(int square) {
    // Goes from the square to the cell it occupies on screen, which depends on whether the board
    // is flipped.
    const Point2 o = origine_case_2d(position_ecran(square, affichage.damier_inverse));
    return Form1->canvas().pixel(o.x + 1, o.y + 20);
}

// A white man on 50 steps to 44 or 45.
TEST_F(SaisieCoup, PickUpShowsTheTargetsAndAClickOnOnePlaysIt) {
    // A position gives the side to move, then the white and the black squares, with K before a
    // king.
    poser_partie("W:W50:B5");
    cliquer(50);
    EXPECT_EQ(fenetre.piece_en_main, PION_BLANC);
    EXPECT_EQ(cadre(50), COULEUR_PIECE_PRISE);
    EXPECT_EQ(fenetre.saisie_marques[44], MARQUE_SUIVANTE);
    EXPECT_EQ(fenetre.saisie_marques[45], MARQUE_SUIVANTE);
    EXPECT_EQ(cadre(44), COULEUR_CIBLE);
    EXPECT_EQ(affichage.damier_affiche[50], PION_BLANC) << "nothing is played before the target";

    // 45 is a marked target that ends the move, so this second click plays it: the hand is emptied
    // and Black is to move.
    cliquer(45);
    EXPECT_EQ(affichage.damier_affiche[50], VIDE);
    EXPECT_EQ(affichage.damier_affiche[45], PION_BLANC);
    EXPECT_EQ(fenetre.piece_en_main, 0);
    EXPECT_EQ(trait, NOIR);
    EXPECT_EQ(coup_courant, 1);
    EXPECT_EQ(dernier_coup, 1);
    EXPECT_EQ(calcul_en_cours, 1) << "the computer answers next";
    EXPECT_EQ(form().liste("ListBox1").line(0), " 1.50-45 ");
}

// Putting the piece back must also erase its marks and frames, and must count no half-move: White
// is still to move at half-move 0.
TEST_F(SaisieCoup, AClickOnThePieceInHandPutsItBack) {
    poser_partie("W:W50:B5");
    cliquer(50);
    cliquer(50);
    EXPECT_EQ(fenetre.piece_en_main, 0);
    EXPECT_EQ(fenetre.saisie_marques[44], 0);
    EXPECT_NE(cadre(44), COULEUR_CIBLE);
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(coup_courant, 0);
    // Another piece may be picked up now.
    cliquer(50);
    EXPECT_EQ(fenetre.piece_en_main, PION_BLANC);
}

// From 43 the man can only go to 37. With nothing to choose, one click both picks it up and plays
// the move.
TEST_F(SaisieCoup, APieceWithOneMoveMovesOnThePickUp) {
    poser_partie("W:W43:B5");
    cliquer(43);
    EXPECT_EQ(affichage.damier_affiche[43], VIDE);
    EXPECT_EQ(affichage.damier_affiche[37], PION_BLANC);
    EXPECT_EQ(coup_courant, 1);
}

// 51 takes 45 and lands on 38; from there 32 then 20 (to 14), or 33 then 22 (to 16).
constexpr const char* DEUX_CHEMINS = "W:W51:B20,22,32,33,45";

TEST_F(SaisieCoup, ForcedLandingsGoInByThemselvesAndTheChoicesAreFramed) {
    poser_partie(DEUX_CHEMINS);
    // The landing on 38 is common to all routes, so it is entered at once as step 1 of the path.
    // The entry then waits, because 25 and 27 are both possible.
    cliquer(51);
    EXPECT_EQ(fenetre.saisie_etapes, 1);
    EXPECT_EQ(fenetre.saisie_chemin[1], 38);
    EXPECT_EQ(fenetre.saisie_marques[25], MARQUE_SUIVANTE);
    EXPECT_EQ(fenetre.saisie_marques[27], MARQUE_SUIVANTE);
    // The mark and the colour say different things: 25 is a next landing but not the end of the
    // route, so its frame has the step colour. In the simple move from 50, the next square was
    // also the last and had the target colour.
    EXPECT_EQ(cadre(25), COULEUR_ETAPE);
    EXPECT_EQ(fenetre.saisie_marques[14], MARQUE_DESTINATION);
    EXPECT_EQ(fenetre.saisie_marques[16], MARQUE_DESTINATION);
    EXPECT_EQ(cadre(16), COULEUR_CIBLE);
    EXPECT_EQ(coup_courant, 0);
}

// One way through the double route: the square clicked after the pick-up, where the man ends, the
// three men it takes and the two that must remain.
struct CasPrise {
    const char* nom;
    int clic;
    int arrivee;
    std::array<int, 3> prises;
    std::array<int, 2> restent;
};

class PriseSautParSaut : public FenetreJeu, public ::testing::WithParamInterface<CasPrise> {};

// After the pick-up one click is enough in both cases. Clicking landing 27 leaves a single
// continuation, to 16, which goes in by itself; clicking destination 14 enters the whole route to
// it.
TEST_P(PriseSautParSaut, TheChosenPathIsPlayedWithItsCaptures) {
    const CasPrise& c = GetParam();
    poser_partie(DEUX_CHEMINS);
    cliquer(51);
    cliquer(c.clic);
    EXPECT_EQ(affichage.damier_affiche[51], VIDE);
    // 38 is only passed through, so no copy of the man may stay there.
    EXPECT_EQ(affichage.damier_affiche[38], VIDE);
    EXPECT_EQ(affichage.damier_affiche[c.arrivee], PION_BLANC);
    for (int s : c.prises) EXPECT_EQ(affichage.damier_affiche[s], VIDE) << s;
    for (int s : c.restent) EXPECT_EQ(affichage.damier_affiche[s], PION_NOIR) << s;
    EXPECT_EQ(coup_courant, 1);
    EXPECT_EQ(form().liste("ListBox1").line(0), " 1.51x" + std::to_string(c.arrivee) + " ");
}

INSTANTIATE_TEST_SUITE_P(
    Chemins, PriseSautParSaut,
    ::testing::Values(CasPrise{"landing 27 then forced to 16", 27, 16, {45, 33, 22}, {32, 20}},
                      CasPrise{"destination 14 at once", 14, 14, {45, 32, 20}, {33, 22}}),
    [](const auto& info) {
        // Google Test accepts only letters, digits and underscores in these names, so "destination
        // 14 at once" becomes "destination_14_at_once".
        std::string nom;
        for (const char* p = info.param.nom; *p; ++p) nom += std::isalnum(*p) ? *p : '_';
        return nom;
    });

// 60 is on no route. The click neither drops the man nor undoes the landing already entered on 38.
TEST_F(SaisieCoup, AClickOffThePathOnlyShowsTheChoicesAgain) {
    poser_partie(DEUX_CHEMINS);
    cliquer(51);
    cliquer(60);
    EXPECT_EQ(fenetre.piece_en_main, PION_BLANC);
    EXPECT_EQ(fenetre.saisie_etapes, 1);
    EXPECT_EQ(fenetre.saisie_marques[25], MARQUE_SUIVANTE);
    EXPECT_EQ(coup_courant, 0);
}

struct CasCouronne {
    const char* position;
    int arrivee;
    uint8_t piece;
};

// In the first position the man takes 9 and stops on 3, in the far row, where it becomes a king.
// In the second it goes on from 3, takes 10 and ends on 16, so it stays a man. Both captures are
// forced, and one click plays them.
TEST_F(SaisieCoup, AManIsCrownedOnlyWhenItEndsOnTheFarRow) {
    for (const CasCouronne& c : {CasCouronne{"W:W14:B9,60", 3, DAME_BLANCHE},
                                 CasCouronne{"W:W14:B9,10,60", 16, PION_BLANC}}) {
        poser_partie(c.position);
        cliquer(14);
        EXPECT_EQ(affichage.damier_affiche[c.arrivee], c.piece) << c.position;
    }
}

TEST_F(SaisieCoup, ClicksThatMoveNothing) {
    // The man on 50 can take 45, and captures are compulsory, so the man on 60 may not be picked
    // up. The board is copied first to compare it after each click.
    poser_partie("W:W50,60:B5,45");
    const TDamier avant = affichage.damier_affiche;
    struct {
        const char* quoi;
        int x, y;
    } clics[] = {
        {"light square", 20, 20},
        {"right of the board", 600, 20},
        {"empty square", origine_case_2d(44).x + 20, origine_case_2d(44).y + 20},
        {"black man", origine_case_2d(45).x + 20, origine_case_2d(45).y + 20},
        {"man that cannot take while 50 must", origine_case_2d(60).x + 20,
         origine_case_2d(60).y + 20},
    };
    for (const auto& c : clics) {
        form().clic1(c.x, c.y);
        EXPECT_EQ(fenetre.piece_en_main, 0) << c.quoi;
        EXPECT_EQ(affichage.damier_affiche, avant) << c.quoi;
        EXPECT_EQ(coup_courant, 0) << c.quoi;
    }
    EXPECT_TRUE(form().label("Label29").visible()) << "the compulsory capture is shown";
}

// In this same position a click on 43 plays at once when it is the player's turn, so an unchanged
// board proves that the click was dropped.
TEST_F(SaisieCoup, ClicksAreIgnoredWhileTheComputerIsToMove) {
    poser_partie("W:W43:B5");
    calcul_en_cours = 1;
    cliquer(43);
    EXPECT_EQ(affichage.damier_affiche[43], PION_BLANC);
    EXPECT_EQ(coup_courant, 0);
}

TEST_F(SaisieCoup, OnTheFlippedBoardTheCellOfSquare1DesignatesSquare72) {
    // The board has 72 squares, and flipping it puts square 73 - n in the cell of square n. The
    // cell of 1 therefore holds the black king on 72.
    poser_partie("B:W60:BK72");
    affichage.damier_inverse = 1;
    const Point2 o = origine_case_2d(1);
    form().clic1(o.x + 20, o.y + 20);
    EXPECT_EQ(fenetre.piece_en_main, DAME_NOIRE);
    // The flip belongs to the shared display, so it is undone before the next test.
    affichage.damier_inverse = 0;
}

TEST_F(SaisieCoup, BetweenTwoHumansTheOtherSideMovesNext) {
    form().menu_item("Humaincontrehumain1").set_checked(true);
    fenetre.adversaire_ordinateur = 0;
    poser_partie("W:W43:B5");
    position.damier = affichage.damier_affiche;
    cliquer(43);
    EXPECT_EQ(trait, NOIR);
    // No computer is to answer, so clicks are still accepted, and the next one picks up a black
    // man on the same board.
    EXPECT_EQ(calcul_en_cours, 0);
    cliquer(5);
    EXPECT_EQ(fenetre.piece_en_main, PION_NOIR);
}

// A man picked up belongs to its game: in the game begun or read after it, the first click picks
// up a man of that game, and the half-move leaves the square clicked.
TEST_F(SaisieCoup, AGameBegunOrImportedStartsWithNothingInHand) {
    DossierTemporaire dossier;
    dossier.ecrire("partie.txt", {"Alpha-Beta ", "Quorel101", " 1.44-38 26-33 "});
    const std::string texte = (dossier.chemin() / "partie.txt").string();
    // The two ways to a new game, each run after a man has been picked up in the old one.
    const std::vector<std::pair<const char*, std::function<void()>>> routes = {
        {"new training game", [] { form().BitBtn15Click(form()); }},
        {"text import",
         [&] {
             script_->choose_file(texte);
             form().Ouvrirunfichiertexte1Click(form());
         }},
    };
    for (const auto& [route, suivre] : routes) {
        SCOPED_TRACE(route);
        // The man on 44 has more than one move, so the click leaves it in hand instead of playing
        // it.
        poser_partie("W:W44,50:B5");
        cliquer(44);
        ASSERT_EQ(fenetre.piece_en_main, PION_BLANC);
        suivre();
        EXPECT_EQ(fenetre.piece_en_main, 0);
        cliquer(43);
        EXPECT_EQ(affichage.damier_affiche[37], PION_BLANC) << "43-37, its man's only move";
        // A departure kept from the old game would record 44 here.
        EXPECT_EQ(historique[coup_courant].depart, 43);
    }
}

// The king on 18 has 302 maximal capture routes: each of them, the last ones included, can be
// entered landing by landing.
TEST_F(SaisieCoup, EveryRouteOfAKingWithHundredsOfCapturesCanBeEntered) {
    constexpr const char* ROUTES =
        "W:WK18:B8,10,11,14,17,21,24,28,33,35,36,38,44,47,48,49,52,55,58,60,63";
    poser_partie(ROUTES);
    // Lists the captures of the king directly, to learn the last route and its landings. They are
    // copied, because the clicks below build the lists again.
    const uint32_t n = cibles_piece(18, BLANC);
    ASSERT_EQ(n, 302u);
    const TCoup derniere = liste_coups[1][n - 1];
    const auto etapes = chemins_arrivees[n - 1];
    const int prises = position.prises_max;

    // Sets the position afresh, so that the entry by clicks starts without anything the direct
    // call left behind.
    poser_partie(ROUTES);
    cliquer(18);
    ASSERT_EQ(fenetre.piece_en_main, DAME_BLANCHE);
    // Some landings go in by themselves, so the next click is taken from the number of steps
    // already entered, not from k. One click per capture is the most that can be needed, which
    // bounds the loop; it stops sooner once the move is played and the hand is empty.
    for (int k = 0; k < prises && fenetre.piece_en_main != 0; ++k)
        cliquer(etapes[fenetre.saisie_etapes + 1]);
    EXPECT_EQ(coup_courant, 1);
    EXPECT_EQ(affichage.damier_affiche[derniere.arrivee], DAME_BLANCHE);
    for (int i = 0; i < prises; ++i) EXPECT_EQ(affichage.damier_affiche[derniere.prises[i]], VIDE);
}

}  // namespace
