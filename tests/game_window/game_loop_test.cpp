#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Widget.H>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board_view/display_state.h"
#include "board_view/tile_positions.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/search_clock.h"
#include "game_window/move_entry.h"
#include "game_window/ratings.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/basic_controls.h"
#include "platform/menu.h"
#include "tests/platform/gui_fixture.h"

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

// A command as the window delivers it: inside the message pumping of the loop's next turn.
void pendant_le_tour(std::function<void()> commande) {
    using Commande = std::function<void()>;
    Fl::add_timeout(
        0,
        [](void* data) {
            const std::unique_ptr<Commande> c(static_cast<Commande*>(data));
            (*c)();
        },
        new Commande(std::move(commande)));
    bool pondere = true;
    tour_de_boucle(*Form1, pondere);
}

// A mode switched on while the player is to move, as the menu delivers it within a turn, gives
// the computer the side to move in that very turn (a search on the player's time would stop),
// and the player's clock keeps the time it has run. Leaving two-humans play does so only with
// the computer's colour to move. White's man on 43 has one move, which the computer plays at
// once.
TEST_F(BoucleDeJeu, AModeThatGivesTheComputerTheTurnHandsItOverAtOnce) {
    MenuItem& reflexion = form().menu_item("Rflexionsurtempsadverse1");
    const bool avant = reflexion.checked();
    reflexion.set_checked(false);
    struct {
        const char* commande;
        bool humains;
        uint8_t ordinateur;
        bool joue;
    } cas[] = {{"Ordinateurcontreordinateur1", false, 1, true},
               {"Lancerunesession1", false, 1, true},
               {"Humaincontrehumain1", true, 0, true},
               {"Humaincontrehumain1", true, 1, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.commande) + (c.joue ? "" : ", the player's colour to move"));
        poser_partie("W:W43:B5");
        form().menu_item("Humaincontrehumain1").set_checked(c.humains);
        fenetre.adversaire_ordinateur = c.humains ? 0 : 1;
        ordinateur_noir = c.ordinateur;
        horloges.temps_blanc = 34;
        fenetre.debut_tour_blanc = heure_secondes() - 15;
        form().ajouter_temps(form());
        pendant_le_tour([&] { form().menu_item(c.commande).click(); });
        EXPECT_EQ(coup_courant, c.joue ? 1 : 0);
        if (c.joue) {
            EXPECT_GE(horloges.temps_blanc, 49);
        }
        if (fenetre.session_apprentissage) form().Arrterlasession1Click(form());
        form().menu_item("Ordinateurcontreordinateur1").set_checked(false);
    }
    ordinateur_noir = 1;
    reflexion.set_checked(avant);
}

// A piece the player picked up belongs to the turn handed over: after the swap its frame is
// gone and the player picks up a man of the other side.
TEST_F(BoucleDeJeu, AHandOverDropsThePieceInHand) {
    MenuItem& reflexion = form().menu_item("Rflexionsurtempsadverse1");
    const bool avant = reflexion.checked();
    reflexion.set_checked(false);
    poser_partie("W:W44,50:B5");
    cliquer(44);
    ASSERT_EQ(fenetre.piece_en_main, PION_BLANC);
    const Point2 o = origine_case_2d(44);
    const auto cadre_44 = [&] { return form().canvas().pixel(o.x + 1, o.y + 20); };
    ASSERT_EQ(cadre_44(), COULEUR_PIECE_PRISE);
    form().menu_item("Inverserlesjoueurs1").click();
    EXPECT_NE(cadre_44(), COULEUR_PIECE_PRISE);
    pendant_le_tour([] {});
    ASSERT_EQ(trait, NOIR);
    cliquer(5);
    EXPECT_EQ(fenetre.piece_en_main, PION_NOIR);
    ordinateur_noir = 1;
    reflexion.set_checked(avant);
}

// "Nouveau" opens the dialog in the running loop: while it shows, the computer plays neither
// its turn against the player nor a turn of its game against itself, and "Annuler" leaves the
// game as it was (its move list, result and lesson buttons), the computer then playing on.
TEST_F(BoucleDeJeu, ACancelledNewGameDialogLeavesTheGameAsItWas) {
    MenuItem& reflexion = form().menu_item("Rflexionsurtempsadverse1");
    const bool avant = reflexion.checked();
    reflexion.set_checked(false);
    for (const bool contre_lui_meme : {false, true}) {
        poser_partie("W:W43,50,60:B1,12,20");
        cliquer(43);
        form().menu_item("Ordinateurcontreordinateur1").set_checked(contre_lui_meme);
        fenetre.resultat_partie = BLANCS_GAGNENT;
        form().panel("Panel13").set_visible(true);
        const std::vector<std::string> liste = form().liste("ListBox1").lines();
        pendant_le_tour([] { form().menu_item("Nouveau2").click(); });
        ASSERT_TRUE(form().get<Control>("Nouvelle_partie").visible());
        pendant_le_tour([] {});
        EXPECT_EQ(coup_courant, 1) << "nothing played under the dialog " << contre_lui_meme;
        pendant_le_tour([&] {
            form().get<Control>("Annule_nouveau").click();
            EXPECT_FALSE(form().get<Control>("Nouvelle_partie").visible());
            EXPECT_EQ(form().liste("ListBox1").lines(), liste);
            EXPECT_EQ(fenetre.resultat_partie, BLANCS_GAGNENT);
            EXPECT_TRUE(form().panel("Panel13").visible());
        });
        EXPECT_EQ(coup_courant, 2) << "the computer plays on " << contre_lui_meme;
    }
    form().menu_item("Ordinateurcontreordinateur1").set_checked(false);
    form().panel("Panel13").set_visible(false);
    fenetre.resultat_partie = AUCUN_RESULTAT;
    reflexion.set_checked(avant);
}

// A clock the test moves on by hand.
class HorlogeALaMain : public Host {
  public:
    int32_t clock_seconds() override { return maintenant; }
    int32_t maintenant = 1000;
};

// A file dialog the player leaves open for half a minute, the timer ticking meanwhile, and then
// cancels.
class DialogueLent : public ScriptedDialogs {
  public:
    explicit DialogueLent(HorlogeALaMain& horloge) : horloge_(horloge) {}
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override {
        horloge_.maintenant += 30;
        Form1->ajouter_temps(*Form1);
        return ScriptedDialogs::file_dialog(request);
    }

  private:
    HorlogeALaMain& horloge_;
};

std::string horloge_blanche() {
    return Form1->label("minblanc").caption() + ":" + Form1->label("secblanc").caption();
}

// Position setup, the new-game dialog and a dialog box each pause play, begun and ended by
// commands arriving in the loop while the timer ticks: the seconds of the pause land on no
// clock, and the player's clock goes on from the value it showed.
TEST_F(BoucleDeJeu, NoPauseOfPlayLandsOnAClock) {
    const struct {
        const char* pause;
        std::function<void()> debut, fin;
        int32_t secondes_entre;  // between the two commands
    } cas[] = {
        {"setup", [] { form().menu_item("Installeruneposition1").click(); },
         [] { form().menu_item("Installeruneposition1").click(); }, 40},
        {"new-game dialog", [] { form().menu_item("Nouveau2").click(); },
         [] { form().get<Control>("Annule_nouveau").click(); }, 40},
        {"save dialog", [] { form().menu_item("Sauver1").click(); }, [] {}, 0},
    };
    MenuItem& reflexion = form().menu_item("Rflexionsurtempsadverse1");
    const bool avant = reflexion.checked();
    reflexion.set_checked(false);
    HorlogeALaMain horloge;
    set_host(&horloge);
    std::unique_ptr<DialogBackend> script =
        set_dialog_backend(std::make_unique<DialogueLent>(horloge));
    for (const auto& c : cas) {
        poser_partie("W:W43,50:B1,12");
        form().Horlogeszro1Click(form());
        horloge.maintenant += 15;
        form().ajouter_temps(form());
        ASSERT_EQ(horloge_blanche(), "0:15");
        pendant_le_tour(c.debut);
        horloge.maintenant += c.secondes_entre;
        form().ajouter_temps(form());
        pendant_le_tour(c.fin);
        form().ajouter_temps(form());
        EXPECT_EQ(horloge_blanche(), "0:15") << c.pause;
        horloge.maintenant += 3;
        form().ajouter_temps(form());
        EXPECT_EQ(horloge_blanche(), "0:18") << c.pause;
    }
    set_dialog_backend(std::move(script));
    set_host(nullptr);
    reflexion.set_checked(avant);
}

// In a game of the computer against itself, "Créer un fichier texte" chosen during a search
// holds the search while its dialog is open: those seconds land on no clock either.
TEST_F(BoucleDeJeu, ADialogOpenedDuringTheComputersSearchLandsOnNoClock) {
    class ExportPendantRecherche : public HorlogeALaMain {
      public:
        void pump_messages() override {
            if (choisi) return;
            choisi = true;
            Form1->menu_item("Crerunfichiertexte1").click();
        }
        void show_clock(int32_t secondes) override { afficher_temps(*Form1, secondes); }
        bool choisi = false;
    } hote;
    poser_partie("W:W43,50,60:B1,12,20");
    form().menu_item("Ordinateurcontreordinateur1").set_checked(true);
    set_host(&hote);
    std::unique_ptr<DialogBackend> script =
        set_dialog_backend(std::make_unique<DialogueLent>(hote));
    form().Horlogeszro1Click(form());
    pendant_le_tour([] {});
    set_dialog_backend(std::move(script));
    set_host(nullptr);
    form().menu_item("Ordinateurcontreordinateur1").set_checked(false);
    ASSERT_TRUE(hote.choisi);
    ASSERT_EQ(coup_courant, 1);
    EXPECT_EQ(horloges.temps_blanc, 0);
}

// "Nouveau" pressed while the computer searches a move of a learning session arrives as the move
// is shown: the move is dropped and nothing is played under the dialog. The training game
// started from it ends the session, and its end is announced as any game's.
TEST_F(BoucleDeJeu, ANewGameStartedDuringALearningSessionEndsIt) {
    class NouveauPendantRecherche : public Host {
      public:
        void pump_messages() override {
            Fl::add_timeout(0, [](void*) { Form1->menu_item("Nouveau2").click(); });
        }
    } hote;
    MenuItem& reflexion = form().menu_item("Rflexionsurtempsadverse1");
    const bool avant = reflexion.checked();
    reflexion.set_checked(false);
    poser_partie("W:W43,50,60:B1,12,20");
    form().menu_item("Lancerunesession1").click();
    temps_calcul = 1;  // a quick search for the session's move
    set_host(&hote);
    pendant_le_tour([] {});
    set_host(nullptr);
    ASSERT_TRUE(form().get<Control>("Nouvelle_partie").visible());
    pendant_le_tour([] {});
    EXPECT_EQ(coup_courant, 0) << "nothing played under the dialog";

    pendant_le_tour([] { form().get<Control>("BitBtn15").click(); });
    EXPECT_EQ(fenetre.session_apprentissage, 0);
    EXPECT_FALSE(form().menu_item("Arrterlasession1").enabled());
    EXPECT_TRUE(form().menu_item("Lancerunesession1").enabled());
    EXPECT_FALSE(form().coche("Ordinateurcontreordinateur1"));
    EXPECT_EQ(calcul_en_cours, 0) << "the player is to move";

    // The player takes the computer's last man.
    poser_partie("W:W67:B61");
    stocker_clic(67);
    pendant_le_tour([] {});
    pendant_le_tour([] {});
    EXPECT_TRUE(form().panel("fin_de_parties").visible());
    EXPECT_EQ(form().label("qui_gagne").caption(), "Bravo, vous avez gagné");
    form().panel("fin_de_parties").set_visible(false);
    form().Arrterlasession1Click(form());
    reflexion.set_checked(avant);
}

// A new game chosen while a session's game is analysed, at its end, waits for the analysis's
// search; then the session ends and the computer, playing Black, lets the player move first.
TEST_F(BoucleDeJeu, ANewGameChosenDuringASessionsAnalysisIsTheGameThatFollows) {
    class NouveauPendantAnalyse : public Host {
      public:
        void pump_messages() override {
            if (choisi || analyse_en_cours == 0) return;
            choisi = true;
            Form1->menu_item("Nouveau2").click();
            Form1->get<Control>("BitBtn15").click();
        }
        bool choisi = false;
    } hote;
    DisplayTurn ecran;  // the session's analysis shows its window
    poser_partie("W:W67:B61");
    form().menu_item("Lancerunesession1").click();
    set_host(&hote);
    pendant_le_tour([] {});
    set_host(nullptr);
    ASSERT_TRUE(hote.choisi);
    EXPECT_EQ(fenetre.session_apprentissage, 0);
    pendant_le_tour([] {});
    EXPECT_EQ(coup_courant, 0) << "the computer played White";
    EXPECT_EQ(affichage.damier_affiche, position_depart());
    EXPECT_EQ(calcul_en_cours, 0);
}

// The menu entry and the text as the toolkit shows them.
const Fl_Menu_Item& entree(const std::string& nom) {
    const Fl_Menu_Bar* barre = Form1->menu().bar();
    const MenuItem* item = &Form1->menu_item(nom);
    for (int i = 0; i < barre->size(); ++i)
        if (barre->menu()[i].user_data() == item) return barre->menu()[i];
    throw std::invalid_argument(nom);
}
std::string texte(const char* nom) {
    const char* t = Form1->get<Control>(nom).widget()->label();
    return t ? t : "";
}

// A rated match started from the new-game dialog, a clock ticking, the resign button and
// "Humain contre humain", each arriving inside a turn as the window delivers it: the menu
// entries, captions and clocks that the toolkit shows follow the game.
TEST_F(BoucleDeJeu, WhatTheWindowShowsFollowsTheGame) {
    DossierTemporaire dossier;
    dossier.ecrire("joueurs.dat", {"Quorel", "Inconnu", "Anne"});
    dossier.ecrire("points.dat", {"2050", "1500", "1600"});
    form().menu_item("Rflexionsurtempsadverse1").set_checked(false);
    pendant_le_tour([] {});
    EXPECT_TRUE(entree("Horlogeszro1").active());
    EXPECT_EQ(texte("Panel11"), "Entraînement");

    pendant_le_tour([] {
        form().menu_item("Nouveau2").click();
        form().liste("ListBox9").set_item_index(2);
        form().edit("Joueur1").set_text("Anne");
        form().get<RadioButton>("Sorvenda_noir1").set_checked(true);
        form().get<Control>("BitBtn16").click();
    });
    ASSERT_EQ(etat_match, 1);
    pendant_le_tour([] {});
    EXPECT_FALSE(entree("Horlogeszro1").active());
    EXPECT_FALSE(entree("Fichier1").active());
    EXPECT_EQ(texte("Panel11"), "Match");
    EXPECT_TRUE(form().get<Control>("Abandon1").widget()->visible());

    // The player has thought for a little over a minute: the next tick shows it, the seconds
    // with their leading zero.
    fenetre.debut_tour_blanc -= 65;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (texte("minblanc") != "1" && std::chrono::steady_clock::now() < fin)
        pendant_le_tour([] {});
    ASSERT_GE(fenetre.cumul_blanc, 65);
    EXPECT_EQ(texte("minblanc"), "1");
    char secondes[16];
    std::snprintf(secondes, sizeof secondes, "%02d", fenetre.cumul_blanc - 60);
    EXPECT_EQ(texte("secblanc"), secondes);

    pendant_le_tour([] { form().get<Control>("Abandon1").click(); });
    pendant_le_tour([] {});
    EXPECT_TRUE(entree("Horlogeszro1").active());
    EXPECT_EQ(texte("Panel11"), "Entraînement");
    EXPECT_FALSE(form().get<Control>("Abandon1").widget()->visible());

    pendant_le_tour([] { form().menu_item("Humaincontrehumain1").click(); });
    EXPECT_TRUE(entree("Humaincontrehumain1").value());
    pendant_le_tour([] { form().menu_item("Humaincontrehumain1").click(); });
    EXPECT_FALSE(entree("Humaincontrehumain1").value());

    form().get<Control>("fin_de_parties").set_visible(false);
    form().menu_item("Rflexionsurtempsadverse1").set_checked(true);
}

}  // namespace
