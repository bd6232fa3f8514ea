// The game loop: every turn lets the computer move or think, or passes on a stored click.
#include "board_view/display_state.h"
#include "engine/game_settings.h"
#include "engine/position.h"
#include "engine/search_driver.h"
#include "game_window/form1.h"
#include "game_window/window_state.h"
#include "languages/run_time_texts.h"
#include "platform/application.h"

namespace {

// How long an idle turn waits for the next event before it runs again.
constexpr double ATTENTE_INACTIVE = 0.1;

// Commands that a rated match switches off.
void etats_des_commandes(TForm1& form) {
    const bool match = etat_match == 1;
    for (const char* menu : {"Fichier1", "Joueurs1", "Analyse2", "Ouvertures1"})
        form.menu_item(menu).set_enabled(!match);
    form.menu_item("Edition1").set_enabled(true);
    if (!match) form.menu_item("Numroterlescase1").set_enabled(true);
    form.get<Control>("Probleme").set_enabled(!match);
    for (const char* item :
         {"Rflexionsurtempsadverse1", "Horlogeszro1", "Pause1", "Reprendrecoups1", "Avancercoups1",
          "Reveniraudbut1", "Allerlafin1", "Arretrflexionparclicsouris1"})
        form.menu_item(item).set_enabled(!match);
    if (!match)
        form.menu_item("Niveau1").set_enabled(true);
    else if (coup_courant > 10)
        form.menu_item("Niveau1").set_enabled(false);
    form.panel("Proposernul").set_enabled(true);
    // A rated match cannot be replayed: the navigation buttons go with the menu items.
    for (const char* bouton : {"SpeedButton1", "SpeedButton2", "SpeedButton4", "SpeedButton5"})
        form.get<Control>(bouton).set_enabled(!match);
}

void panneau_de_mode(TForm1& form) {
    const bool match = etat_match != 0;
    if (match)
        form.panel("Panel11").set_caption("Match");
    else if (!form.coche("Humaincontrehumain1"))
        form.panel("Panel11").set_caption(texte_entrainement(langue_du_texte(form)));
    for (const char* bouton : {"Abandon", "Abandon1", "Abandon2"})
        form.get<Control>(bouton).set_visible(match);
}

// Thinks on the opponent's time; the result is not played, the tables keep what it found.
void reflechir_sur_temps_adverse(TForm1& form, bool& pondere) {
    const bool humains = form.coche("Humaincontrehumain1");
    reflexion_adverse = 1;
    if (!humains) position.damier = damier_affiche;
    damier_affiche[0] = BORD;
    reflechir(trait);
    // A command during the search may have replaced the position.
    position.damier = damier_affiche;
    pondere = true;
    executer_commandes_differees();
}

// Pondering runs at most once per human turn, and never while a click waits to be entered.
bool reflexion_permise(const TForm1& form, bool pondere) {
    return clic_en_attente == 0 && form.coche("Rflexionsurtempsadverse1") && sans_reflexion == 0 &&
           analyse_en_cours == 0 && !pondere;
}

}  // namespace

void tour_de_boucle(TForm1& form, bool& pondere) {
    if (relance_ordinateur == 1) {
        relance_ordinateur = 0;
        calcul_en_cours = 1;
    }
    if (forcer_ordinateur == 1) calcul_en_cours = 1;
    if (calcul_en_cours == 1)
        for (const char* notice : {"Label29", "Label30", "Label31"})
            form.label(notice).set_visible(false);
    if (form.coche("Ordinateurcontreordinateur1")) calcul_en_cours = 1;
    panneau_de_mode(form);
    etats_des_commandes(form);
    form.label("Nbcoups3d").set_caption("Coups : " + std::to_string(coup_courant / 2 + 1));

    const bool humains = form.coche("Humaincontrehumain1");
    const bool ordinateur_joue =
        saisie_position == 0 && ((calcul_en_cours == 1 && !humains) || forcer_ordinateur == 1);
    // With nothing to do the turn waits for the next event instead of spinning.
    const bool a_faire = ordinateur_joue || clic_en_attente == 1 ||
                         (saisie_position == 0 && reflexion_permise(form, pondere));
    if (a_faire)
        application().process_messages();
    else
        application().wait_message(ATTENTE_INACTIVE);

    if (saisie_position == 0) {
        if ((calcul_en_cours == 1 && !form.coche("Humaincontrehumain1")) ||
            forcer_ordinateur == 1) {
            position.damier = damier_affiche;
            reflexion_adverse = 0;
            jouer_ordinateur(form);
            pondere = false;
        } else {
            arret_calcul = 0;
            if (form.coche("Humaincontrehumain1")) damier_affiche = position.damier;
            if (reflexion_permise(form, pondere)) reflechir_sur_temps_adverse(form, pondere);
        }
    }
    forcer_ordinateur = 0;
    if (clic_en_attente == 1) {
        clic_en_attente = 0;
        form.clic1(clic_x, clic_y);
    }
}

void boucle_partie(TForm1& form) {
    bool pondere = false;
    calcul_abandonne = 0;
    clic_en_attente = 0;
    while (fin_programme == 0) tour_de_boucle(form, pondere);
    terminer_programme();
}

void passer_main_ordinateur() {
    relance_ordinateur = 1;
    calcul_en_cours = 1;
    clic_en_attente = 0;
    arret_calcul = 1;
}

void TForm1::clic(Component&, const MouseEvent& event) {
    if (calcul_en_cours == 1 && etat_match != 0) return;
    panel("Learn").set_visible(false);
    if (calcul_en_cours == 1 && !coche("Arretrflexionparclicsouris1")) return;
    clic_en_attente = 1;
    clic_x = event.x;
    clic_y = event.y;
    arret_calcul = 1;
    if (get<PageControl>("Onglet").active_page() != &get<TabSheet>("Probleme0"))
        saisie_position = 0;
}

void TForm1::pause(Component&) {
    arret_calcul = 1;
}

void TForm1::Ordinateur(Component&) {
    adversaire_ordinateur = 1 - adversaire_ordinateur;
    menu_item("Humaincontrehumain1").set_checked(!coche("Humaincontrehumain1"));
}
