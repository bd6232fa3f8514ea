/*
 * Checks how a game ends, by draw, resignation or lack of a move, and what becomes of a command
 * that arrives while the computer is busy. The tests set up a position, call the window's
 * handlers, then read the outcome from the result label, the panels and the global game state. For
 * the cases during a search, a host clicks a button from inside the message pumping, so the click
 * lands while jouer_ordinateur is still running. That state outlives a test, so whatever one
 * changes has to be put back.
 */
#include <FL/Fl.H>

#include "board_view/display_state.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/position.h"
#include "engine/search_driver.h"
#include "game_window/game_end.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"

namespace {

class FinDePartie : public FenetreJeu {
  protected:
    // A failed ASSERT leaves the test body at once but this still runs, so the shared state is put
    // back here. The host goes first: the one a test installs is a local of its body and is
    // already destroyed.
    void TearDown() override {
        set_host(nullptr);
        etat_match = 0;
        reflexion_adverse = 0;
        for (const char* panneau : {"fin_de_parties", "Nulrefus", "Match_nul"})
            form().panel(panneau).set_visible(false);
        form().menu_item("Ordinateurcontreordinateur1").set_checked(false);
    }
    static std::string resultat() { return form().label("qui_gagne").caption(); }
};

// The score's sign is read according to reflexion_adverse: with 0, -40 is accepted and 40 refused;
// with 1 it is the other way round.
TEST_F(FinDePartie, TheDrawOfferOfThePlayer) {
    const struct {
        const char* position;
        int32_t adverse;
        int16_t score;
        bool acceptee;
    } cas[] = {
        {"W:W67,68:B5,6", 0, -40, true}, {"W:W67,68:B5,6", 0, 40, false},
        {"W:W67,68:B5,6", 1, 40, true},  {"W:W67,68:B5,6", 1, -40, false},
        {"W:W43-52:B1-10", 0, 0, false},  // twenty pieces are too many
    };
    for (const auto& c : cas) {
        poser_partie(c.position);
        // Clears the text of the row before, which could otherwise pass for an accepted draw.
        form().label("qui_gagne").set_caption("");
        form().panel("Nulrefus").set_visible(false);
        reflexion_adverse = c.adverse;
        dernier_score = c.score;
        form().ProposernulClick(form());
        EXPECT_EQ(resultat() == "Match nul !", c.acceptee) << c.position << " " << c.score;
        EXPECT_EQ(form().panel("Nulrefus").visible(), !c.acceptee);
    }
    fenetre.resultat_partie = 3;
}

TEST_F(FinDePartie, AcceptingTheComputersOfferEndsInADraw) {
    poser_partie("W:WK67:BK5");
    form().panel("Match_nul").set_visible(true);
    form().menu_item("Ordinateurcontreordinateur1").set_checked(true);
    form().BitBtn14Click(form());
    EXPECT_FALSE(form().panel("Match_nul").visible());
    EXPECT_EQ(resultat(), "Match nul !");
    EXPECT_EQ(fenetre.resultat_partie, 1);
    EXPECT_FALSE(form().coche("Ordinateurcontreordinateur1")) << "self-play stops";
}

// The side to move has no move and loses. Between two humans the text names the winning colour;
// against the computer it speaks to the player, so Black's same loss reads as a defeat when
// ordinateur_noir is 0 and as a win when it is 1.
TEST_F(FinDePartie, TheTextsOfANoMoveEnd) {
    const struct {
        const char* position;
        bool humains;
        uint8_t ordinateur_noir_;
        const char* texte;
    } cas[] = {
        {"W:W67:B56,61", true, 1, "Gain des noirs"},
        {"B:W12,17:B6", true, 1, "Gain des blancs"},
        {"B:W12,17:B6", false, 0, "Désolé, QUOREL a gagné"},
        {"B:W12,17:B6", false, 1, "Bravo, vous avez gagné"},
    };
    form().menu_item("Commentaires1").set_checked(false);
    for (const auto& c : cas) {
        poser_partie(c.position);
        form().menu_item("Humaincontrehumain1").set_checked(c.humains);
        ordinateur_noir = c.ordinateur_noir_;
        fin_partie(form(), FIN_SANS_COUP);
        EXPECT_EQ(resultat(), c.texte) << c.position;
        EXPECT_TRUE(form().panel("fin_de_parties").visible());
    }
    // TearDown does not touch these three settings, so the test puts them back itself.
    form().menu_item("Humaincontrehumain1").set_checked(false);
    form().menu_item("Commentaires1").set_checked(true);
    ordinateur_noir = 1;
}

// Clicks a button while the computer's search is suspended in its pumping, and notes what the
// game had done by then.
class ClicPendantRecherche : public Host {
  public:
    // Installs itself as the host, so the object must live until the search has returned.
    explicit ClicPendantRecherche(const char* bouton) : bouton_(bouton) { set_host(this); }
    void pump_messages() override {
        if (clique) return;
        // Set before the click, so that pumping from within the click's handler could not click
        // again.
        clique = true;
        Form1->get<Control>(bouton_).click();
        en_match_pendant = etat_match;
        dans_recherche = recherche_en_cours;
    }
    bool clique = false;
    uint8_t en_match_pendant = 0;
    bool dans_recherche = false;

  private:
    const char* bouton_;
};

TEST_F(FinDePartie, AResignDuringTheComputersSearchIsJudgedOnceItHasReturned) {
    poser_partie("B:W43-72:B1-30");
    etat_match = 1;
    fenetre.indice_joueur_blanc = fenetre.indice_joueur_noir = -1;
    fenetre.classement_blanc = 1800;
    fenetre.classement_noir = 2050;
    ordinateur_noir = 1;
    ClicPendantRecherche hote("Abandon1");
    temps_calcul = 160;
    position.damier = affichage.damier_affiche;
    jouer_ordinateur(form());
    // Without a click during the search, the checks below would prove nothing about the delay.
    ASSERT_TRUE(hote.clique);
    EXPECT_TRUE(hote.dans_recherche);
    EXPECT_EQ(hote.en_match_pendant, 1) << "nothing judged under the search";
    EXPECT_EQ(coup_courant, 1) << "the computer's move stands";
    EXPECT_EQ(resultat(), "Vous abandonnez, gain QUOREL");
    EXPECT_EQ(form().label("Resultat_blanc").caption(), "Inconnu passe de 1800 à 1789");
    EXPECT_EQ(etat_match, 0);
}

TEST_F(FinDePartie, ATakeBackDuringTheSearchLeavesTheHumanToMove) {
    poser_partie("W:W43-72:B1-30");
    cliquer(43);
    ASSERT_EQ(coup_courant, 1);
    ClicPendantRecherche hote("SpeedButton1");
    temps_calcul = 160;
    position.damier = affichage.damier_affiche;
    jouer_ordinateur(form());
    ASSERT_TRUE(hote.clique);
    EXPECT_EQ(coup_courant, 0);
    // Taking back lowers coup_courant only; the half-move stays in the record.
    EXPECT_EQ(dernier_coup, 1);
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(calcul_en_cours, 0);
    EXPECT_EQ(affichage.damier_affiche[43], PION_BLANC);
    EXPECT_EQ(affichage.damier_affiche[37], VIDE);
}

// The computer's move is shown with the window's messages pumped between its steps; a
// take-back arriving then drops the move and never records it over the taken-back position.
TEST_F(FinDePartie, ATakeBackWhileTheMoveIsShownAbandonsIt) {
    poser_partie("W:W43-72:B1-30");
    cliquer(43);
    // FLTK runs a zero timeout when it next processes events, not here. The callback is a plain
    // function pointer, so the lambda captures nothing and reaches the window through Form1.
    Fl::add_timeout(0.0, [](void*) { Form1->get<Control>("SpeedButton1").click(); });
    temps_calcul = 1;
    position.damier = affichage.damier_affiche;
    jouer_ordinateur(form());
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(dernier_coup, 1);
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(calcul_en_cours, 0);
    for (int s = 1; s <= 30; ++s) EXPECT_EQ(affichage.damier_affiche[s], PION_NOIR) << s;
    EXPECT_EQ(position.damier, affichage.damier_affiche);
    EXPECT_EQ(historique[2].depart, 0) << "no record written for the abandoned move";
}

}  // namespace
