#include <functional>
#include <utility>
#include <vector>

#include "board_view/display_state.h"
#include "engine/apply_move.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "game_window/move_entry.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"

namespace {

using CoupOrdinateur = FenetreJeu;

// The boards that each legal move of the side to move leaves.
std::vector<TDamier> positions_suivantes() {
    const TDamier depart = affichage.damier_affiche;
    position.damier = depart;
    std::vector<TDamier> suites;
    const uint32_t n = coups_legaux(trait);
    std::vector<TCoup> coups(liste_coups[1], liste_coups[1] + n);
    for (const TCoup& coup : coups) {
        position.damier = depart;
        appliquer_coup(coup);
        suites.push_back(position.damier);
    }
    position.damier = depart;
    return suites;
}

bool contient(const std::vector<TDamier>& suites, const TDamier& board) {
    for (const auto& s : suites)
        if (std::equal(s.begin() + 1, s.end(), board.begin() + 1)) return true;
    return false;
}

TEST_F(CoupOrdinateur, AnswersTheHumanMoveWithALegalMoveAndMarksIt) {
    poser_partie("W:W43-72:B1-30");
    cliquer(43);
    ASSERT_EQ(calcul_en_cours, 1);
    const auto suites = positions_suivantes();
    position.damier = affichage.damier_affiche;
    jouer_ordinateur(form());
    EXPECT_TRUE(contient(suites, affichage.damier_affiche));
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(coup_courant, 2);
    EXPECT_EQ(calcul_en_cours, 0);
    EXPECT_EQ(ordinateur_noir, 1);
    EXPECT_NE(fenetre.marque_depart, 0);
    EXPECT_EQ(affichage.damier_affiche[fenetre.marque_depart], VIDE);
    EXPECT_NE(affichage.damier_affiche[fenetre.marque_arrivee], VIDE);
    EXPECT_EQ(form().liste("ListBox1").line(0).size(), 14u) << "both half-moves on line 1";
    EXPECT_TRUE(form().menu_item("Fichier1").enabled()) << "commands back on";
}

TEST_F(CoupOrdinateur, AForcedMultipleCaptureIsPlayedWhole) {
    // Black's man on 6 must take 12, 24 and 36 (three pieces, one path).
    poser_partie("B:W12,24,36,70:B6");
    position.damier = affichage.damier_affiche;
    jouer_ordinateur(form());
    EXPECT_EQ(affichage.damier_affiche[6], VIDE);
    for (int s : {12, 24, 36}) EXPECT_EQ(affichage.damier_affiche[s], VIDE) << s;
    EXPECT_EQ(form().liste("ListBox1").line(0).substr(0, 3), " 1.");
    EXPECT_EQ(trait, BLANC);
}

// A search that the user abandons (moving in the game record) plays nothing.
class AbandonPendantRecherche : public Host {
  public:
    void pump_messages() override {
        arret_calcul = 1;
        calcul_abandonne = 1;
    }
};

TEST_F(CoupOrdinateur, AnAbandonedSearchPlaysNothing) {
    poser_partie("B:W43-72:B1-30");
    AbandonPendantRecherche hote;
    set_host(&hote);
    temps_calcul = 160;
    position.damier = affichage.damier_affiche;
    const TDamier avant = affichage.damier_affiche;
    jouer_ordinateur(form());
    set_host(nullptr);
    EXPECT_EQ(affichage.damier_affiche, avant);
    EXPECT_EQ(trait, NOIR);
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(calcul_en_cours, 0);
}

TEST_F(CoupOrdinateur, WithoutAMoveForTheSideToMoveTheGameEnds) {
    // White's last man is taken: Black wins.
    poser_partie("B:W36:B30");
    form().label("qui_gagne").set_caption("");
    position.damier = affichage.damier_affiche;
    jouer_ordinateur(form());
    EXPECT_EQ(affichage.damier_affiche[36], VIDE);
    EXPECT_TRUE(form().panel("fin_de_parties").visible());
    EXPECT_EQ(form().label("qui_gagne").caption(), "Désolé, QUOREL a gagné");
    EXPECT_EQ(fenetre.resultat_partie, 0);
    form().panel("fin_de_parties").set_visible(false);
}

}  // namespace

namespace {

// Presses "Remplir le damier" while the search is suspended in its message pumping.
class RemplirPendantRecherche : public Host {
  public:
    void pump_messages() override {
        if (presse) return;
        presse = true;
        avant = affichage.damier_affiche;
        Form1->get<Control>("remplir1").click();
        apres = affichage.damier_affiche;
        arret = arret_calcul;
    }
    bool presse = false;
    TDamier avant{}, apres{};
    uint8_t arret = 0;
};

TEST_F(CoupOrdinateur, ACommandOnTheEngineWaitsForTheSearchToReturn) {
    poser_partie("B:W40,50,60:B1,12,20");
    RemplirPendantRecherche hote;
    set_host(&hote);
    temps_calcul = 160;
    position.damier = affichage.damier_affiche;
    jouer_ordinateur(form());
    set_host(nullptr);
    ASSERT_TRUE(hote.presse);
    EXPECT_EQ(hote.apres, hote.avant) << "nothing changed under the search";
    EXPECT_EQ(hote.arret, 1) << "the search was asked to stop";
    EXPECT_EQ(affichage.damier_affiche[1], PION_NOIR) << "then the command ran: the start position";
    EXPECT_EQ(affichage.damier_affiche[72], PION_BLANC);
    EXPECT_EQ(coup_courant, 0);
}

}  // namespace

namespace {

// Clicks a control of the window once, while the search is suspended in its message pumping.
class BoutonPendantRecherche : public Host {
  public:
    explicit BoutonPendantRecherche(const char* bouton) : bouton_(bouton) {}
    void pump_messages() override {
        if (presse) return;
        presse = true;
        Form1->get<Control>(bouton_).click();
    }
    bool presse = false;

  private:
    const char* bouton_;
};

// At the game's last half-move the arrows forward ("Avancer", "Aller à la fin") have nothing to
// reach: the computer goes on thinking and plays its move. "Reculer" takes the player's move
// back, and the player is to move.
TEST_F(CoupOrdinateur, AnArrowForwardAtTheLastHalfMoveLeavesTheComputerThinking) {
    struct {
        const char* bouton;
        int32_t coup;
    } cas[] = {{"SpeedButton2", 2}, {"SpeedButton5", 2}, {"SpeedButton1", 0}};
    for (const auto& c : cas) {
        poser_partie("W:W43,50,60:B1,12,20");
        cliquer(43);
        ASSERT_EQ(calcul_en_cours, 1);
        BoutonPendantRecherche hote(c.bouton);
        set_host(&hote);
        bool pondere = true;
        tour_de_boucle(form(), pondere);
        set_host(nullptr);
        ASSERT_TRUE(hote.presse) << c.bouton;
        EXPECT_EQ(coup_courant, c.coup) << c.bouton;
        EXPECT_EQ(trait, BLANC) << c.bouton;
        EXPECT_EQ(calcul_en_cours, 0) << c.bouton;
    }
}

// Runs a command of the window once, while the search is suspended in its message pumping.
class CommandePendantRecherche : public Host {
  public:
    explicit CommandePendantRecherche(std::function<void()> commande)
        : commande_(std::move(commande)) {}
    void pump_messages() override {
        if (lancee) return;
        lancee = true;
        commande_();
    }
    bool lancee = false;

  private:
    std::function<void()> commande_;
};

// A move of the list double-clicked while the computer thinks: the game goes back to that move,
// whose side to move is still the computer's colour, and the computer thinks again from there.
TEST_F(CoupOrdinateur, AMoveChosenInTheListWhileTheComputerThinksIsPlayedFromByTheComputer) {
    poser_partie("W:W43,50,60:B1,12,20");
    cliquer(43);
    bool pondere = true;
    tour_de_boucle(form(), pondere);
    cliquer(50);
    cliquer(44);
    ASSERT_EQ(coup_courant, 3);
    ASSERT_EQ(calcul_en_cours, 1);
    // Without pondering, a turn that is not the computer's returns.
    MenuItem& reflexion = form().menu_item("Rflexionsurtempsadverse1");
    const bool avant = reflexion.checked();
    reflexion.set_checked(false);
    CommandePendantRecherche hote([] {
        form().liste("ListBox1").set_item_index(0);
        form().revenir_n(form());
    });
    set_host(&hote);
    tour_de_boucle(form(), pondere);
    ASSERT_TRUE(hote.lancee);
    EXPECT_EQ(coup_courant, 1) << "back after White's first half-move";
    EXPECT_EQ(trait, NOIR);
    tour_de_boucle(form(), pondere);
    set_host(nullptr);
    reflexion.set_checked(avant);
    EXPECT_EQ(coup_courant, 2) << "the computer played Black's half-move from there";
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(calcul_en_cours, 0);
}

}  // namespace
