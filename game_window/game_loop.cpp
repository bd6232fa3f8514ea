// The game loop: every turn lets the computer move or think, or passes on a stored click.
#include "board_view/display_state.h"
#include "engine/game_settings.h"
#include "engine/position.h"
#include "engine/search_driver.h"
#include "game_window/clocks.h"
#include "game_window/form1.h"
#include "game_window/move_entry.h"
#include "game_window/move_list.h"
#include "game_window/window_state.h"
#include "languages/run_time_texts.h"
#include "platform/application.h"

namespace {

// How long an idle turn waits for the next event before it runs again. Every change of state
// arrives as an event or a clock tick, which ends the wait at once: the bound is only a safety
// net, and a short one would wake an idle game many times a second for nothing.
constexpr double ATTENTE_INACTIVE = 1.0;

// Commands that a rated match switches off.
void etats_des_commandes(TForm1& form) {
    const bool match = etat_match == 1;
    for (MenuItem* menu :
         {&form.ui.Fichier1, &form.ui.Joueurs1, &form.ui.Analyse2, &form.ui.Ouvertures1})
        menu->set_enabled(!match);
    form.ui.Edition1.set_enabled(true);
    if (!match) form.ui.Numroterlescase1.set_enabled(true);
    form.ui.Probleme.set_enabled(!match);
    for (MenuItem* item :
         {&form.ui.Rflexionsurtempsadverse1, &form.ui.Horlogeszro1, &form.ui.Pause1,
          &form.ui.Reprendrecoups1, &form.ui.Avancercoups1, &form.ui.Reveniraudbut1,
          &form.ui.Allerlafin1, &form.ui.Arretrflexionparclicsouris1})
        item->set_enabled(!match);
    if (!match)
        form.ui.Niveau1.set_enabled(true);
    else if (coup_courant > 10)
        form.ui.Niveau1.set_enabled(false);
    form.ui.Proposernul.set_enabled(true);
    // A rated match cannot be replayed: the navigation buttons go with the menu items.
    for (Control* bouton : {&form.ui.SpeedButton1, &form.ui.SpeedButton2, &form.ui.SpeedButton4,
                            &form.ui.SpeedButton5})
        bouton->set_enabled(!match);
}

void panneau_de_mode(TForm1& form) {
    const bool match = etat_match != 0;
    if (match)
        form.ui.Panel11.set_caption("Match");
    else if (!form.ui.Humaincontrehumain1.checked())
        form.ui.Panel11.set_caption(texte_entrainement(langue_du_texte(form)));
    for (Control* bouton : {&form.ui.Abandon, &form.ui.Abandon1, &form.ui.Abandon2})
        bouton->set_visible(match);
}

// Thinks on the opponent's time; the result is not played, the tables keep what it found.
void reflechir_sur_temps_adverse(TForm1& form, bool& pondere) {
    const bool humains = form.ui.Humaincontrehumain1.checked();
    reflexion_adverse = 1;
    if (!humains) position.damier = affichage.damier_affiche;
    affichage.damier_affiche[0] = BORD;
    reflechir(trait);
    // A command during the search may have replaced the position.
    position.damier = affichage.damier_affiche;
    pondere = true;
    executer_commandes_differees();
}

// Pondering runs at most once per human turn, and never while a click waits to be entered.
bool reflexion_permise(const TForm1& form, bool pondere) {
    return affichage.clic_en_attente == 0 && form.ui.Rflexionsurtempsadverse1.checked() &&
           fenetre.sans_reflexion == 0 && analyse_en_cours == 0 && !pondere;
}

// Position setup and the open new-game dialog hold the game: the computer neither moves nor
// thinks, so that a cancelled dialog finds the game as it left it.
bool jeu_en_suspens(const TForm1& form) {
    return fenetre.saisie_position != 0 || form.ui.Nouvelle_partie.visible();
}

}  // namespace

void tour_de_boucle(TForm1& form, bool& pondere) {
    if (fenetre.relance_ordinateur == 1) {
        fenetre.relance_ordinateur = 0;
        calcul_en_cours = 1;
    }
    if (fenetre.forcer_ordinateur == 1) calcul_en_cours = 1;
    if (calcul_en_cours == 1)
        for (Label* notice : {&form.ui.Label29, &form.ui.Label30, &form.ui.Label31})
            notice->set_visible(false);
    if (form.ui.Ordinateurcontreordinateur1.checked()) calcul_en_cours = 1;
    panneau_de_mode(form);
    etats_des_commandes(form);
    form.ui.Nbcoups3d.set_caption("Coups : " + std::to_string(lignes_completes(coup_courant) + 1));

    const bool humains = form.ui.Humaincontrehumain1.checked();
    const bool ordinateur_joue = !jeu_en_suspens(form) && ((calcul_en_cours == 1 && !humains) ||
                                                           fenetre.forcer_ordinateur == 1);
    // With nothing to do the turn waits for the next event instead of spinning.
    const bool a_faire = ordinateur_joue || affichage.clic_en_attente == 1 ||
                         (!jeu_en_suspens(form) && reflexion_permise(form, pondere));
    if (a_faire)
        application().process_messages();
    else
        application().wait_message(ATTENTE_INACTIVE);

    if (!jeu_en_suspens(form)) {
        if ((calcul_en_cours == 1 && !form.ui.Humaincontrehumain1.checked()) ||
            fenetre.forcer_ordinateur == 1) {
            position.damier = affichage.damier_affiche;
            reflexion_adverse = 0;
            // This move is the hand-over's: only a hand-over made while it is shown gives
            // the computer another one.
            fenetre.relance_ordinateur = 0;
            jouer_ordinateur(form);
            affichage.arrivee_au_ramassage = 0;
            pondere = false;
        } else {
            arret_calcul = 0;
            if (form.ui.Humaincontrehumain1.checked()) affichage.damier_affiche = position.damier;
            if (reflexion_permise(form, pondere)) reflechir_sur_temps_adverse(form, pondere);
        }
    }
    fenetre.forcer_ordinateur = 0;
    if (affichage.clic_en_attente == 1) {
        affichage.clic_en_attente = 0;
        form.clic1(affichage.clic_x, affichage.clic_y);
    }
}

void boucle_partie(TForm1& form) {
    bool pondere = false;
    calcul_abandonne = 0;
    affichage.clic_en_attente = 0;
    while (fenetre.fin_programme == 0) tour_de_boucle(form, pondere);
    terminer_programme();
}

void passer_main_ordinateur() {
    fenetre.relance_ordinateur = 1;
    calcul_en_cours = 1;
    affichage.clic_en_attente = 0;
    // A piece the player picked up belongs to the turn handed over.
    lacher_piece(*Form1);
    arret_calcul = 1;
}

void ceder_tour_du_joueur() {
    if (calcul_en_cours != 0) return;
    garder_temps_du_tour();
    passer_main_ordinateur();
}

void TForm1::clic(Component&, const MouseEvent& event) {
    if (calcul_en_cours == 1 && etat_match != 0) return;
    ui.Learn.set_visible(false);
    if (calcul_en_cours == 1 && !ui.Arretrflexionparclicsouris1.checked()) return;
    if (clic_sur_coup_joue(event.x, event.y)) return;
    affichage.clic_en_attente = 1;
    affichage.clic_x = event.x;
    affichage.clic_y = event.y;
    arret_calcul = 1;
    if (ui.Onglet.active_page() != &ui.Probleme0) fenetre.saisie_position = 0;
    reprendre_jeu(*this);
}

void TForm1::pause(Component&) {
    arret_calcul = 1;
}

void TForm1::Ordinateur(Component&) {
    fenetre.adversaire_ordinateur = 1 - fenetre.adversaire_ordinateur;
    ui.Humaincontrehumain1.set_checked(!ui.Humaincontrehumain1.checked());
    // Back against the computer with the computer's colour to move: its turn.
    if (!ui.Humaincontrehumain1.checked() && trait == camp_ordinateur()) ceder_tour_du_joueur();
}
