// The clocks: the one-second tick of a human's clock, the computer's clock shown by its search,
// the reset, the "Pause" command and the pauses of play.
#include "game_window/clocks.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/search_clock.h"
#include "engine/search_driver.h"
#include "game_window/form1.h"
#include "game_window/window_state.h"
#include "platform/dialogs.h"
#include "platform/timer.h"

namespace {

// Seconds always in two digits, so that a stopped clock reads as a clock too ("0:00").
void montrer_horloge(TForm1& form, bool noir, int32_t minutes, int32_t secondes) {
    char sec[16];
    std::snprintf(sec, sizeof sec, "%02d", secondes);
    const std::string min = std::to_string(minutes);
    (noir ? form.ui.secnoir : form.ui.secblanc).set_caption(sec);
    (noir ? form.ui.secnoir3d : form.ui.secblanc3d).set_caption(sec);
    (noir ? form.ui.minnoir : form.ui.minblanc).set_caption(min);
    (noir ? form.ui.minnoir3d : form.ui.minblanc3d).set_caption(min);
}

// The total of the side to move becomes its shown minutes and seconds.
void poser_total(bool noir, int32_t total) {
    const int32_t minutes = total / 60;
    const int32_t secondes = total - 60 * minutes;
    if (noir) {
        horloges.minutes_noir = minutes;
        horloges.secondes_noir = secondes;
    } else {
        horloges.minutes_blanc = minutes;
        horloges.secondes_blanc = secondes;
    }
}

void nouveau_tour() {
    fenetre.debut_tour_blanc = heure_secondes();
    fenetre.debut_tour_noir = heure_secondes();
}

// Each side's clock shows its total and, when it next runs, counts on from it.
void montrer_totaux(TForm1& form) {
    fenetre.cumul_blanc = horloges.temps_blanc;
    fenetre.cumul_noir = horloges.temps_noir;
    poser_total(false, horloges.temps_blanc);
    poser_total(true, horloges.temps_noir);
    nouveau_tour();
    montrer_horloges(form);
}

// The clock of the side to move, a human's: its total at the start of the turn and the seconds
// since.
void compter_tour(TForm1& form) {
    const bool noir = trait == NOIR;
    const int32_t t = heure_secondes() -
                      (noir ? fenetre.debut_tour_noir : fenetre.debut_tour_blanc) +
                      (noir ? horloges.temps_noir : horloges.temps_blanc);
    fenetre.temps_tour = t;
    (noir ? fenetre.cumul_noir : fenetre.cumul_blanc) = t;
    poser_total(noir, t);
    montrer_horloge(form, noir, noir ? horloges.minutes_noir : horloges.minutes_blanc,
                    noir ? horloges.secondes_noir : horloges.secondes_blanc);
}

// The computer's clock is shown by its search; the intro has no clocks yet; a paused clock
// ("Pause") drops the seconds of the turn before it.
bool horloge_du_joueur_en_marche(const TForm1& form) {
    return calcul_en_cours != 1 && form.tag != 0 && form.ui.Timer1.running();
}

bool jeu_en_pause(const TForm1& form) {
    return fenetre.saisie_position != 0 || analyse_en_cours != 0 || fenetre.analyse_en_attente ||
           form.ui.Learn.visible() || form.ui.Nouvelle_partie.visible() ||
           form.ui.Panel2.visible() || dialog_open();
}

}  // namespace

void montrer_horloges(TForm1& form) {
    montrer_horloge(form, true, horloges.minutes_noir, horloges.secondes_noir);
    montrer_horloge(form, false, horloges.minutes_blanc, horloges.secondes_blanc);
}

// Outside pondering and an abandoned search: the total seconds of the side to move.
void afficher_temps(TForm1& form, int32_t seconds) {
    if (reflexion_adverse != 0 || calcul_abandonne != 0) return;
    const bool noir = trait == NOIR;
    (noir ? horloges.temps_noir : horloges.temps_blanc) = seconds;
    poser_total(noir, seconds);
    montrer_horloge(form, noir, noir ? horloges.minutes_noir : horloges.minutes_blanc,
                    noir ? horloges.secondes_noir : horloges.secondes_blanc);
}

void TForm1::ajouter_temps(Component&) {
    if (!horloge_du_joueur_en_marche(*this)) return;
    // A pause that began or ended without its command saying so is found here, a tick late.
    if (jeu_en_pause(*this)) {
        arreter_horloges(*this);
        return;
    }
    relancer_horloges(*this);
    compter_tour(*this);
}

void garder_temps_du_tour() {
    if (trait == NOIR)
        horloges.temps_noir = fenetre.cumul_noir;
    else
        horloges.temps_blanc = fenetre.cumul_blanc;
}

void reprendre_horloges(TForm1& form) {
    montrer_totaux(form);
    reprendre_jeu(form);
}

void reprendre_horloges_de_la_fiche(TForm1& form, int32_t h) {
    horloges.temps_blanc = historique[h].temps_blanc;
    horloges.temps_noir = historique[h].temps_noir;
    montrer_totaux(form);
}

void arreter_horloges(TForm1& form) {
    if (fenetre.horloges_arretees) return;
    fenetre.horloges_arretees = 1;
    fenetre.debut_pause = heure_secondes();
    if (!horloge_du_joueur_en_marche(form)) return;
    compter_tour(form);
    garder_temps_du_tour();
}

void relancer_horloges(TForm1& form) {
    if (!fenetre.horloges_arretees || jeu_en_pause(form)) return;
    fenetre.horloges_arretees = 0;
    nouveau_tour();
    // A box opened from the pumping of the computer's search held the search too: its clock
    // leaves out the seconds of the pause that fell within the search.
    if (recherche_en_cours && reflexion_adverse == 0)
        base_horloge +=
            heure_secondes() - std::max(fenetre.debut_pause, base_horloge + temps_avant_coup);
}

void reprendre_jeu(TForm1& form) {
    fenetre.analyse_en_attente = 0;
    relancer_horloges(form);
}

void TForm1::Horlogeszro1Click(Component&) {
    horloges = {};
    etat_match = 0;
    reprendre_horloges(*this);
}

void TForm1::Pause2Click(Component&) {
    Timer& horloge = ui.Timer1;
    if (horloge.running()) {
        horloge.set_running(false);
        ui.Pause2.set_checked(true);
        return;
    }
    // The seconds of this turn before the pause are not counted.
    nouveau_tour();
    horloge.set_running(true);
    ui.Pause2.set_checked(false);
}
