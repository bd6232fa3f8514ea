#include <FL/Fl.H>

#include "board_view/display_state.h"
#include "board_view/tile_positions.h"
#include "engine/game_settings.h"
#include "engine/search_clock.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"

namespace {

using BoucleDeJeu = FenetreJeu;

void stocker_clic(int square) {
    const Point2 o = origine_case_2d(square);
    affichage.clic_x = o.x + 20;
    affichage.clic_y = o.y + 20;
    affichage.clic_en_attente = 1;
}

// A click stored while the computer's move was shown is entered before any thinking on the
// opponent's time starts: that search has no time limit and would hold the click back.
TEST_F(BoucleDeJeu, AWaitingClickIsEnteredBeforePondering) {
    poser_partie("W:W43:B5");
    form().menu_item("Rflexionsurtempsadverse1").set_checked(true);
    fenetre.sans_reflexion = 0;
    stocker_clic(43);
    bool pondere = false;
    tour_de_boucle(form(), pondere);
    EXPECT_EQ(affichage.clic_en_attente, 0);
    EXPECT_EQ(affichage.damier_affiche[37], PION_BLANC);
    EXPECT_FALSE(pondere);
}

TEST_F(BoucleDeJeu, TheComputerMovesAtItsTurnAndTheClickIsThenEntered) {
    poser_partie("B:W50:B1");
    calcul_en_cours = 1;
    stocker_clic(50);
    bool pondere = true;
    tour_de_boucle(form(), pondere);
    EXPECT_EQ(affichage.damier_affiche[1], VIDE) << "the computer's man has moved";
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(fenetre.piece_en_main, PION_BLANC) << "the click picked up White's man";
    EXPECT_FALSE(pondere);
}

TEST_F(BoucleDeJeu, ShowsTheMoveNumberAndTheModeOfPlay) {
    poser_partie("W:W43:B5");
    coup_courant = 3;
    bool pondere = true;
    tour_de_boucle(form(), pondere);
    EXPECT_EQ(form().label("Nbcoups3d").caption(), "Coups : 2");
    EXPECT_EQ(form().panel("Panel11").caption(), "Entraînement");
    EXPECT_FALSE(form().get<Control>("Abandon").visible());
}

TEST_F(BoucleDeJeu, ARatedMatchSwitchesCommandsOff) {
    poser_partie("W:W43:B5");
    etat_match = 1;
    coup_courant = 12;
    bool pondere = true;
    tour_de_boucle(form(), pondere);
    EXPECT_EQ(form().panel("Panel11").caption(), "Match");
    EXPECT_TRUE(form().get<Control>("Abandon1").visible());
    EXPECT_FALSE(form().menu_item("Fichier1").enabled());
    EXPECT_FALSE(form().menu_item("Niveau1").enabled());
    EXPECT_TRUE(form().menu_item("Edition1").enabled());
    etat_match = 0;
    tour_de_boucle(form(), pondere);
    EXPECT_TRUE(form().menu_item("Fichier1").enabled());
    EXPECT_TRUE(form().menu_item("Niveau1").enabled());
}

TEST_F(BoucleDeJeu, AClickWhileTheComputerThinksIsKeptOnlyWhenTheOptionAllowsIt) {
    struct {
        uint8_t match;
        bool option;
        bool garde;
    } cas[] = {{0, true, true}, {0, false, false}, {1, true, false}};
    for (const auto& c : cas) {
        calcul_en_cours = 1;
        affichage.clic_en_attente = 0;
        etat_match = c.match;
        form().menu_item("Arretrflexionparclicsouris1").set_checked(c.option);
        form().on_mouse_down(form(), MouseEvent{1, false, false, false, 100, 100});
        EXPECT_EQ(affichage.clic_en_attente == 1, c.garde) << int(c.match) << c.option;
    }
    etat_match = 0;
    form().menu_item("Arretrflexionparclicsouris1").set_checked(true);
}

TEST_F(BoucleDeJeu, AHandOverMakesTheComputerMoveAndDropsAStoredClick) {
    poser_partie("B:W50:B1");
    stocker_clic(50);
    passer_main_ordinateur();
    EXPECT_EQ(affichage.clic_en_attente, 0);
    EXPECT_EQ(arret_calcul, 1);
    bool pondere = true;
    tour_de_boucle(form(), pondere);
    EXPECT_EQ(affichage.damier_affiche[1], VIDE);
    EXPECT_EQ(fenetre.relance_ordinateur, 0);
}

// A command hands the turn over from within the loop's pumping, as a menu command arrives: the
// computer makes one move, for the side then to move, and leaves the next to the human.
TEST_F(BoucleDeJeu, AHandOverFromACommandGivesOneComputerMove) {
    poser_partie("W:W50,55:B1,7");
    MenuItem& reflexion = form().menu_item("Rflexionsurtempsadverse1");
    const bool avant = reflexion.checked();
    reflexion.set_checked(false);
    Fl::add_timeout(0.0, [](void*) { passer_main_ordinateur(); });
    bool pondere = true;
    tour_de_boucle(form(), pondere);
    EXPECT_EQ(coup_courant, 1);
    EXPECT_EQ(trait, NOIR);
    tour_de_boucle(form(), pondere);
    EXPECT_EQ(coup_courant, 1) << "the computer moved for the human too";
    EXPECT_EQ(calcul_en_cours, 0);
    reflexion.set_checked(avant);
}

// Swapping the players while the human's clock runs hands the computer that clock as it stands.
TEST_F(BoucleDeJeu, TheSwapKeepsTheTimeTheHumansClockHasRun) {
    poser_partie("W:W50,55:B1,7");
    MenuItem& reflexion = form().menu_item("Rflexionsurtempsadverse1");
    const bool avant = reflexion.checked();
    reflexion.set_checked(false);
    horloges.temps_blanc = 34;
    fenetre.debut_tour_blanc = heure_secondes() - 15;
    form().ajouter_temps(form());
    ASSERT_EQ(form().label("secblanc").caption(), "49");
    Fl::add_timeout(0.0, [](void*) { Form1->inverser_joueurs(*Form1); });
    bool pondere = true;
    tour_de_boucle(form(), pondere);
    EXPECT_EQ(coup_courant, 1) << "the computer has played White's move";
    EXPECT_GE(horloges.temps_blanc, 49);
    EXPECT_GE(form().label("secblanc").caption(), "49");
    reflexion.set_checked(avant);
}

// The player's capture leaves the computer without a piece: the game ends with it to move, and
// its clock, ticking again, counts from the end of the player's move.
TEST_F(BoucleDeJeu, AfterTheGameEndTheComputersClockCountsFromItsTurn) {
    poser_partie("W:W67:B61");
    MenuItem& reflexion = form().menu_item("Rflexionsurtempsadverse1");
    const bool avant = reflexion.checked();
    reflexion.set_checked(false);
    fenetre.debut_tour_noir = heure_secondes() - 106;
    stocker_clic(67);
    bool pondere = true;
    tour_de_boucle(form(), pondere);
    ASSERT_EQ(affichage.damier_affiche[61], VIDE);
    tour_de_boucle(form(), pondere);
    ASSERT_EQ(calcul_en_cours, 0);
    form().ajouter_temps(form());
    EXPECT_EQ(form().label("minnoir").caption() + ":" + form().label("secnoir").caption(), "0:00");
    form().ui.fin_de_parties.set_visible(false);
    reflexion.set_checked(avant);
}

}  // namespace
