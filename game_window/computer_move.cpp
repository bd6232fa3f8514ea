// The computer's move: the search, the beginner's blunder, the draw offer, then the move
// shown piece by piece, recorded and marked, and the end of the game found.
#include "board_view/display_state.h"
#include "engine/apply_move.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_entry.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/search_clock.h"
#include "engine/search_driver.h"
#include "game_window/capture_display.h"
#include "game_window/form1.h"
#include "game_window/game_end.h"
#include "game_window/move_entry.h"
#include "game_window/move_list.h"
#include "game_window/piece_counts.h"
#include "game_window/window_state.h"
#include "languages/run_time_texts.h"
#include "platform/application.h"

namespace {

// Commands that must not run while the computer thinks.
void commandes_pendant_calcul(TForm1& form, bool calcul) {
    const bool hors_match = etat_match == 0;
    const bool auto_jeu = form.ui.Ordinateurcontreordinateur1.checked();
    for (MenuItem* item :
         {&form.ui.Nouveau2, &form.ui.Humaincontrehumain1, &form.ui.Sauver1, &form.ui.Ouvrir1,
          &form.ui.Imprimer1, &form.ui.Quitter1, &form.ui.Edition1, &form.ui.Ouvertures1})
        item->set_enabled(!calcul);
    if (calcul) {
        if (!auto_jeu) form.ui.Fichier1.set_enabled(false);
        for (MenuItem* menu : {&form.ui.Joueurs1, &form.ui.Analyse2}) menu->set_enabled(false);
        form.ui.Probleme.set_enabled(false);
        form.ui.Proposernul.set_enabled(false);
    } else {
        if (!auto_jeu && hors_match) form.ui.Fichier1.set_enabled(true);
        form.ui.Numroterlescase1.set_enabled(true);
        for (MenuItem* menu : {&form.ui.Joueurs1, &form.ui.Analyse2}) menu->set_enabled(hors_match);
        form.ui.Probleme.set_enabled(hors_match);
    }
    application().set_hourglass(calcul);
}

// Kings only a few, nothing taken for twenty half-moves, no forced result in sight.
bool offrir_nulle() {
    const TComptePieces n = pieces_du_moteur();
    if (n.total() > 4 || n.dames() == 0 || coup_courant <= 20) return false;
    for (int h = coup_courant - 19; h <= coup_courant; ++h)
        if (historique[h].nb_prises != 0) return false;
    return dernier_score > -30000 && dernier_score < 30000;
}

// A command run between two drawing steps may move in the game record or replace the game: the
// move is then abandoned (false) and nothing more of it is drawn.
bool montrer_coup(TForm1& form, const TCoup& coup, uint8_t piece, bool decomposer,
                  const TChemin& atterrissages) {
    for (int i = 0; i < 10; ++i) {
        attendre_ms(10);
        form.dessiner_case(coup.depart, piece);
        if (!pomper()) return false;
        attendre_ms(10);
        form.dessiner_case(coup.depart, VIDE);
        if (!pomper()) return false;
    }
    form.dessiner_case(coup.depart, VIDE);
    return !decomposer ||
           montrer_prise(form, piece, atterrissages.data(), coup.nb_prises, coup.arrivee);
}

// Returns false when the move was abandoned while it was shown: nothing of it is kept.
bool jouer_coup(TForm1& form, const TCoup& coup) {
    const uint8_t piece = position.damier[coup.depart];
    const bool decomposer = coup.nb_prises > 1 && form.ui.Dcomposerlesprises1.checked();
    TChemin atterrissages{};
    if (decomposer) {
        decomposer_prise(coup.depart, coup.arrivee, coup.prises);
        // Kept apart: a command run while the move is shown may generate moves again.
        atterrissages = chemins_arrivees[0];
    }
    // While the move is shown, the piece has left its square and not yet landed.
    position.damier[coup.depart] = VIDE;
    if (!montrer_coup(form, coup, piece, decomposer, atterrissages)) return false;
    position.damier[coup.depart] = piece;
    appliquer_coup(coup);
    for (int i = 0; i < coup.nb_prises; ++i) form.dessiner_case(coup.prises[i], VIDE);
    form.dessiner_case(coup.arrivee, position.damier[coup.arrivee]);
    controle_temps(form);
    noter_coup_joue(form, coup);
    form.marquer_case(coup.arrivee, COULEUR_ARRIVEE_ORDINATEUR);
    form.marquer_case(coup.depart, COULEUR_DEPART_ORDINATEUR);
    fenetre.marque_depart = coup.depart;
    fenetre.marque_arrivee = coup.arrivee;
    (trait == NOIR ? fenetre.debut_tour_noir : fenetre.debut_tour_blanc) = heure_secondes();
    calcul_en_cours = 0;
    return true;
}

// The search's result is dropped: the position a command set up stays, the human is to move.
void abandonner(TForm1& form) {
    position.damier = affichage.damier_affiche;
    calcul_en_cours = 0;
    executer_commandes_differees();
    form.placer_pions();
}

}  // namespace

void jouer_ordinateur(TForm1& form) {
    calcul_abandonne = 0;
    if (fenetre.marque_depart && fenetre.marque_arrivee &&
        (!form.ui.Jeuenaveugle1.checked() || form.ui.Damier2D1.checked())) {
        form.dessiner_case(fenetre.marque_depart, position.damier[fenetre.marque_depart]);
        form.dessiner_case(fenetre.marque_arrivee, position.damier[fenetre.marque_arrivee]);
    }
    reflexion_adverse = 0;
    case_arrivee = 0;
    compter_pions(form);
    controle_temps(form);
    // The record has room for a bounded number of half-moves: a game that fills it is drawn.
    if (coup_courant >= DERNIERE_FICHE_PARTIE) {
        fin_partie(form, FIN_NULLE);
        calcul_en_cours = 0;
        return;
    }
    calcul_en_cours = 1;
    commandes_pendant_calcul(form, true);
    form.ui.Couleurordi.set_caption(texte_couleur_ordinateur(langue_du_texte(form), trait == NOIR));
    ordinateur_noir = trait;
    const TChoixCoup choix = reflechir(trait);
    // Copied at once: nothing the window runs from here on may play from a regenerated list.
    TCoup coup{};
    if (choix.a_jouer()) coup = liste_coups[1][choix.indice];
    const bool plusieurs = choix.issue == TIssueReflexion::coup && listes.nb_coups[1] >= 2;
    const TCoup second = plusieurs ? liste_coups[1][1] : TCoup{};
    commandes_pendant_calcul(form, false);

    if (calcul_abandonne == 1 || choix.issue == TIssueReflexion::abandon) {
        abandonner(form);
        return;
    }
    const bool bourde = form.ui.Dbutant1.checked() && plusieurs &&
                        pieces_du_moteur().du_camp(trait) >
                            pieces_du_moteur().du_camp(trait == BLANC ? NOIR : BLANC);
    form.ui.Zut.set_visible(bourde && choix.indice != 1);
    if (bourde) coup = second;
    form.ui.Match_nul.set_visible(offrir_nulle());
    if (choix.a_jouer() && !jouer_coup(form, coup)) {
        abandonner(form);
        return;
    }

    compter_pions(form);
    fenetre.sans_reflexion = 0;
    fenetre.nb_coups_legaux = coups_legaux(trait);
    if (position.prises_max > 2) fenetre.sans_reflexion = 1;
    // The game end judges the shown board, which is the game's once the move is made.
    affichage.damier_affiche = position.damier;
    if (fenetre.nb_coups_legaux == 0) fin_partie(form, FIN_SANS_COUP);
    calcul_en_cours = 0;
    fenetre.materiel_par_coup[coup_courant] = pieces_du_moteur().total();
    if (form.ui.Bipchaquecoup2.checked()) jouer_son("son.wav");
    if (form.ui.Ordinateurcontreordinateur1.checked() && coup_courant > 400 &&
        fenetre.materiel_par_coup[coup_courant] == fenetre.materiel_par_coup[coup_courant - 60] &&
        dernier_score > -20000 && dernier_score < 20000)
        fin_partie(form, FIN_NULLE);
    executer_commandes_differees();
}
