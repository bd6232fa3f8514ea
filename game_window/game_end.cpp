// The end of a training game: the result from the position, its text and sound, the menus
// back on. Rated matches book their ratings with the players' commands.
#include "game_window/game_end.h"

#include "engine/game_settings.h"
#include "engine/move_generation.h"
#include "engine/time_budget.h"
#include "game_window/form1.h"
#include "game_window/window_state.h"

namespace {

constexpr int32_t NOIRS_GAGNENT = 0;
constexpr int32_t NULLE = 1;
constexpr int32_t BLANCS_GAGNENT = 2;
constexpr int32_t AUCUN_RESULTAT = 3;

void annoncer(TForm1& form, const char* texte, const char* son) {
    form.label("qui_gagne").set_caption(texte);
    if (son && form.coche("Commentaires1")) jouer_son(son);
}

}  // namespace

void fin_partie(TForm1& form, uint8_t type) {
    if (etat_match == 5) return;
    int32_t etat = AUCUN_RESULTAT;
    nb_coups_legaux = coups_legaux(BLANC);
    if (nb_coups_legaux == 0) {
        etat = NOIRS_GAGNENT;
    } else {
        nb_coups_legaux = coups_legaux(NOIR);
        if (nb_coups_legaux == 0) etat = BLANCS_GAGNENT;
    }
    if (etat != AUCUN_RESULTAT) {
        const bool noirs = etat == NOIRS_GAGNENT;
        if (etat_match != 0)
            annoncer(form,
                     (form.label(noirs ? "Nom_noir" : "Nom_blanc").caption() + " gagne").c_str(),
                     nullptr);
        else if (form.coche("Humaincontrehumain1"))
            annoncer(form, noirs ? "Gain des noirs" : "Gain des blancs", nullptr);
        else if ((ordinateur_noir == 1) == noirs)
            annoncer(form, "Désolé, QUOREL a gagné", "gagne.wav");
        else
            annoncer(form, "Bravo, vous avez gagné", "gagne.wav");
    }
    const int32_t couleur_ordinateur = ordinateur_noir ? NOIRS_GAGNENT : BLANCS_GAGNENT;
    const int32_t couleur_joueur = ordinateur_noir ? BLANCS_GAGNENT : NOIRS_GAGNENT;
    if (type == FIN_NULLE) {
        annoncer(form, "Match nul !", nullptr);
        etat = NULLE;
    } else if (type == FIN_TEMPS_JOUEUR) {
        annoncer(form, "Temps dépassé, gain QUOREL", "Perdu.wav");
        etat = couleur_ordinateur;
    } else if (type == FIN_TEMPS_ORDINATEUR) {
        annoncer(form, "Temps dépassé, vous gagnez", "gagne.wav");
        etat = couleur_joueur;
    }
    if (session_apprentissage == 0) form.panel("fin_de_parties").set_visible(true);
    if (etat_match == 0) {
        form.label("Resultat_noir").set_caption("");
        form.label("Resultat_blanc").set_caption("");
    }
    for (const char* menu : {"Fichier1", "Edition1", "Joueurs1", "Niveau1", "Ouvertures1",
                             "Numroterlescase1", "Analyse2", "Reprendrecoups1", "Avancercoups1",
                             "Reveniraudbut1", "Allerlafin1", "Arretrflexionparclicsouris1"})
        form.menu_item(menu).set_enabled(true);
    form.get<Control>("Probleme").set_enabled(true);
    if (etat != AUCUN_RESULTAT) resultat_partie = etat;
    if (form.coche("Ordinateurcontreordinateur1") && session_apprentissage == 0)
        form.menu_item("Ordinateurcontreordinateur1").set_checked(false);
}

void controle_temps(TForm1& form) {
    if (etat_match == 0) return;
    const bool ordinateur_noir_joue = trait == NOIR;
    const int32_t classement = ordinateur_noir_joue ? classement_blanc : classement_noir;
    // A player rated below 1800 has twice the time.
    const int32_t k = classement >= 1800 ? 1 : 2;
    // From half-move 100 on the limit grows with the game as the engine's own cap does.
    const int64_t limite = int64_t{limite_totale(coup_courant, temps_limite)} + 2;
    if (ordinateur_noir_joue) {
        if (horloges.temps_noir > limite) fin_partie(form, FIN_TEMPS_ORDINATEUR);
        if (horloges.temps_blanc / k > limite) fin_partie(form, FIN_TEMPS_JOUEUR);
    } else {
        if (horloges.temps_noir / k > limite) fin_partie(form, FIN_TEMPS_JOUEUR);
        if (horloges.temps_blanc > limite) fin_partie(form, FIN_TEMPS_ORDINATEUR);
    }
}

void TForm1::BitBtn13Click(Component&) {
    panel("fin_de_parties").set_visible(false);
    placer_pions();
}
