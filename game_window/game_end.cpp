#include "game_window/game_end.h"

#include <cstdio>

#include "board_view/display_state.h"
#include "engine/game_settings.h"
#include "engine/move_generation.h"
#include "engine/position.h"
#include "engine/search_driver.h"
#include "engine/time_budget.h"
#include "game_window/engine_commands.h"
#include "game_window/form1.h"
#include "game_window/piece_counts.h"
#include "game_window/players.h"
#include "game_window/players_files.h"
#include "game_window/ratings.h"
#include "game_window/window_state.h"
#include "platform/dialogs.h"

namespace {

void annoncer(TForm1& form, const std::string& texte, const char* son) {
    form.ui.qui_gagne.set_caption(texte);
    if (son && form.ui.Commentaires1.checked()) jouer_son(son);
}

// The side without a legal move in the game position, White tested first. The shown board is
// the game's even while a move is being shown, and the engine board is left as it was.
int32_t etat_de_la_position() {
    const TDamier sauve = position.damier;
    position.damier = affichage.damier_affiche;
    int32_t etat = AUCUN_RESULTAT;
    if (coups_legaux(BLANC) == 0)
        etat = NOIRS_GAGNENT;
    else if (coups_legaux(NOIR) == 0)
        etat = BLANCS_GAGNENT;
    position.damier = sauve;
    return etat;
}

void annoncer_gagnant(TForm1& form, int32_t etat) {
    const bool noirs = etat == NOIRS_GAGNENT;
    if (etat_match != 0)
        annoncer(form, (noirs ? form.ui.Nom_noir : form.ui.Nom_blanc).caption() + " gagne",
                 nullptr);
    else if (form.ui.Humaincontrehumain1.checked())
        annoncer(form, noirs ? "Gain des noirs" : "Gain des blancs", nullptr);
    else if ((ordinateur_noir == 1) == noirs)
        annoncer(form, "Désolé, QUOREL a gagné", "gagne.wav");
    else
        annoncer(form, "Bravo, vous avez gagné", "gagne.wav");
}

std::string passe_de(int32_t avant, int32_t apres) {
    char texte[48];
    std::snprintf(texte, sizeof texte, " passe de %4d à %4d", avant, apres);
    return texte;
}

// Whether the line still holds the player the match began with (a side without a line has
// nothing to book).
bool ligne_tenue(const TJoueurs& joueurs, int32_t indice, const std::string& nom) {
    if (indice < 0 ||
        (static_cast<size_t>(indice) < joueurs.noms.size() && joueurs.noms[indice] == nom))
        return true;
    message_box(nom + " n'est plus à la ligne " + std::to_string(indice) +
                    " de joueurs.dat : le résultat du match n'est pas enregistré.",
                "Erreur", MessageIcon::error);
    return false;
}

void reserver_classements(TForm1& form, int32_t etat) {
    const TClassements avant{fenetre.classement_blanc, fenetre.classement_noir};
    etat_match = MATCH_RESERVE;
    const TClassements apres = nouveaux_classements(avant, etat);
    form.ui.Resultat_noir.set_caption(form.ui.Nom_noir.caption() +
                                      passe_de(avant.noir, apres.noir));
    form.ui.Resultat_blanc.set_caption(form.ui.Nom_blanc.caption() +
                                       passe_de(avant.blanc, apres.blanc));
    if (fenetre.indice_joueur_blanc < 0 && fenetre.indice_joueur_noir < 0) return;
    std::optional<TJoueurs> joueurs = lire_joueurs();
    // A result is booked for both sides or for neither.
    if (!joueurs || !ligne_tenue(*joueurs, fenetre.indice_joueur_blanc, fenetre.nom_ligne_blanc) ||
        !ligne_tenue(*joueurs, fenetre.indice_joueur_noir, fenetre.nom_ligne_noir))
        return;
    if (fenetre.indice_joueur_blanc >= 0)
        joueurs->points[fenetre.indice_joueur_blanc] = std::to_string(apres.blanc);
    if (fenetre.indice_joueur_noir >= 0)
        joueurs->points[fenetre.indice_joueur_noir] = std::to_string(apres.noir);
    if (ecrire_joueurs(*joueurs)) suivre_fichiers_joueurs(form);
}

}  // namespace

void fin_partie(TForm1& form, uint8_t type) {
    if (etat_match == MATCH_RESERVE) return;
    // Judging the position generates moves: never under a search suspended in its pumping.
    if (recherche_en_cours) {
        commande_moteur([&form, type] { fin_partie(form, type); });
        return;
    }
    int32_t etat = etat_de_la_position();
    if (etat != AUCUN_RESULTAT) annoncer_gagnant(form, etat);
    const int32_t couleur_ordinateur = ordinateur_noir ? NOIRS_GAGNENT : BLANCS_GAGNENT;
    const int32_t couleur_joueur = ordinateur_noir ? BLANCS_GAGNENT : NOIRS_GAGNENT;
    switch (type) {
        case FIN_NULLE:
            annoncer(form, "Match nul !", nullptr);
            etat = NULLE;
            break;
        case FIN_TEMPS_JOUEUR:
            annoncer(form, "Temps dépassé, gain QUOREL", "Perdu.wav");
            etat = couleur_ordinateur;
            break;
        case FIN_TEMPS_ORDINATEUR:
            annoncer(form, "Temps dépassé, vous gagnez", "gagne.wav");
            etat = couleur_joueur;
            break;
        case FIN_ABANDON:
            annoncer(form, "Vous abandonnez, gain QUOREL", "Perdu.wav");
            etat = couleur_ordinateur;
            break;
        default:
            break;
    }
    if (fenetre.session_apprentissage == 0) form.ui.fin_de_parties.set_visible(true);
    if (etat_match == 0) {
        form.ui.Resultat_noir.set_caption("");
        form.ui.Resultat_blanc.set_caption("");
    } else {
        reserver_classements(form, etat);
    }
    for (MenuItem* menu :
         {&form.ui.Fichier1, &form.ui.Edition1, &form.ui.Joueurs1, &form.ui.Niveau1,
          &form.ui.Ouvertures1, &form.ui.Numroterlescase1, &form.ui.Analyse2,
          &form.ui.Reprendrecoups1, &form.ui.Avancercoups1, &form.ui.Reveniraudbut1,
          &form.ui.Allerlafin1, &form.ui.Arretrflexionparclicsouris1})
        menu->set_enabled(true);
    form.ui.Probleme.set_enabled(true);
    if (etat != AUCUN_RESULTAT) fenetre.resultat_partie = etat;
    if (!form.ui.Ordinateurcontreordinateur1.checked()) return;
    // A learning session analyses the game, learns from it and starts the next one.
    if (fenetre.session_apprentissage == 0)
        form.ui.Ordinateurcontreordinateur1.set_checked(false);
    else
        form.Analyser(form);
}

void juger_partie_chargee(TForm1& form) {
    fenetre.nb_coups_legaux = coups_legaux(trait);
    if (fenetre.nb_coups_legaux != 0) return;
    fin_partie(form, form.ui.Humaincontrehumain1.checked() ? FIN_SANS_COUP_HUMAINS : FIN_SANS_COUP);
}

void controle_temps(TForm1& form) {
    if (etat_match == 0) return;
    const bool ordinateur_noir_joue = trait == NOIR;
    const int32_t classement =
        ordinateur_noir_joue ? fenetre.classement_blanc : fenetre.classement_noir;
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
    ui.fin_de_parties.set_visible(false);
    placer_pions();
}

void TForm1::BitBtn14Click(Component&) {
    ui.Match_nul.set_visible(false);
    fin_partie(*this, FIN_NULLE);
}

void TForm1::Annul_nulClick(Component&) {
    ui.Match_nul.set_visible(false);
}

// The computer accepts when few pieces are left and its last evaluation does not favour it;
// the score of a search on the player's time is seen from the player's side.
void TForm1::ProposernulClick(Component&) {
    commande_moteur([this] {
        const int pieces = pieces_sur(affichage.damier_affiche).total();
        const bool pas_pour_moi = reflexion_adverse != 0 ? dernier_score >= 0 : dernier_score <= 0;
        if (pieces < 20 && pas_pour_moi)
            fin_partie(*this, FIN_NULLE);
        else
            ui.Nulrefus.set_visible(true);
    });
}

// A resigned match is booked, then goes on unrated.
void TForm1::AbandonClick(Component&) {
    arret_calcul = 1;
    commande_moteur([this] {
        fin_partie(*this, FIN_ABANDON);
        etat_match = 0;
    });
}
