// The computer's move: the search, the beginner's blunder, the draw offer, then the move
// shown piece by piece, recorded and marked, and the end of the game found.
#include "board_view/display_state.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_entry.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/search_clock.h"
#include "engine/search_driver.h"
#include "game_window/form1.h"
#include "game_window/game_end.h"
#include "game_window/move_entry.h"
#include "game_window/move_list.h"
#include "game_window/window_state.h"
#include "languages/run_time_texts.h"
#include "platform/application.h"
#include "platform/ticks.h"

namespace {

// Commands that must not run while the computer thinks.
void commandes_pendant_calcul(TForm1& form, bool calcul) {
    const bool hors_match = etat_match == 0;
    const bool auto_jeu = form.coche("Ordinateurcontreordinateur1");
    for (const char* item : {"Nouveau2", "Humaincontrehumain1", "Sauver1", "Ouvrir1", "Imprimer1",
                             "Quitter1", "Edition1", "Ouvertures1"})
        form.menu_item(item).set_enabled(!calcul);
    if (calcul) {
        if (!auto_jeu) form.menu_item("Fichier1").set_enabled(false);
        for (const char* menu : {"Joueurs1", "Analyse2"}) form.menu_item(menu).set_enabled(false);
        form.get<Control>("Probleme").set_enabled(false);
        form.panel("Proposernul").set_enabled(false);
    } else {
        if (!auto_jeu && hors_match) form.menu_item("Fichier1").set_enabled(true);
        form.menu_item("Numroterlescase1").set_enabled(true);
        for (const char* menu : {"Joueurs1", "Analyse2"})
            form.menu_item(menu).set_enabled(hors_match);
        form.get<Control>("Probleme").set_enabled(hors_match);
    }
    application().set_hourglass(calcul);
}

int pieces_du_camp(uint8_t camp) {
    return camp == BLANC ? position.nb_pieces[PION_BLANC] + position.nb_pieces[DAME_BLANCHE]
                         : position.nb_pieces[PION_NOIR] + position.nb_pieces[DAME_NOIRE];
}

// Kings only a few, nothing taken for twenty half-moves, no forced result in sight.
bool offrir_nulle() {
    const int pieces = pieces_du_camp(BLANC) + pieces_du_camp(NOIR);
    const bool dame = position.nb_pieces[DAME_BLANCHE] + position.nb_pieces[DAME_NOIRE] > 0;
    if (pieces > 4 || !dame || coup_courant <= 20) return false;
    for (int h = coup_courant - 19; h <= coup_courant; ++h)
        if (historique[h].nb_prises != 0) return false;
    return dernier_score > -30000 && dernier_score < 30000;
}

void attendre_depuis(uint32_t debut, uint32_t ms) {
    const uint32_t ecoule = tick_count() - debut;
    if (ecoule < ms) attendre_ms(ms - ecoule);
}

// A command run between two drawing steps may move in the game record or replace the game: the
// move is then abandoned (false) and nothing more of it is drawn.
bool pomper() {
    application().process_messages();
    return calcul_abandonne == 0;
}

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
    if (!decomposer) return true;
    uint32_t debut = tick_count();
    for (int k = 1; k < coup.nb_prises; ++k) {
        form.dessiner_case(atterrissages[k], piece);
        if (!pomper()) return false;
        debut = tick_count();
        attendre_ms(500);
        form.dessiner_case(atterrissages[k], VIDE);
    }
    form.dessiner_case(coup.arrivee, piece);
    if (!pomper()) return false;
    attendre_depuis(debut, 1000);
    return true;
}

// Returns false when the move was abandoned while it was shown: nothing of it is kept.
bool jouer_coup(TForm1& form, const TCoup& coup) {
    const uint8_t piece = position.damier[coup.depart];
    const bool decomposer = coup.nb_prises > 1 && form.coche("Dcomposerlesprises1");
    TChemin atterrissages{};
    if (decomposer) {
        decomposer_prise(coup.depart, coup.arrivee, coup.prises);
        // Kept apart: a command run while the move is shown may generate moves again.
        atterrissages = chemins_arrivees[0];
    }
    position.damier[coup.depart] = VIDE;
    if (!montrer_coup(form, coup, piece, decomposer, atterrissages)) return false;
    for (int i = 0; i < coup.nb_prises; ++i) {
        position.damier[coup.prises[i]] = VIDE;
        form.dessiner_case(coup.prises[i], VIDE);
    }
    const uint8_t arrivee_piece = piece_a_l_arrivee(piece, coup.arrivee);
    form.dessiner_case(coup.arrivee, arrivee_piece);
    position.damier[coup.arrivee] = arrivee_piece;
    controle_temps(form);
    trait = trait == BLANC ? NOIR : BLANC;
    trait_final = trait;
    noter_demi_coup(form, coup);
    form.marquer_case(coup.arrivee, COULEUR_ARRIVEE_ORDINATEUR);
    form.marquer_case(coup.depart, COULEUR_DEPART_ORDINATEUR);
    marque_depart = coup.depart;
    marque_arrivee = coup.arrivee;
    (trait == NOIR ? debut_tour_noir : debut_tour_blanc) = heure_secondes();
    calcul_en_cours = 0;
    return true;
}

// The search's result is dropped: the position a command set up stays, the human is to move.
void abandonner(TForm1& form) {
    position.damier = damier_affiche;
    calcul_en_cours = 0;
    executer_commandes_differees();
    form.placer_pions();
}

}  // namespace

void jouer_ordinateur(TForm1& form) {
    calcul_abandonne = 0;
    if (marque_depart && marque_arrivee &&
        (!form.coche("Jeuenaveugle1") || form.coche("Damier2D1"))) {
        form.dessiner_case(marque_depart, position.damier[marque_depart]);
        form.dessiner_case(marque_arrivee, position.damier[marque_arrivee]);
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
    form.panel("Couleurordi")
        .set_caption(texte_couleur_ordinateur(langue_du_texte(form), trait == NOIR));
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
    const bool bourde = form.coche("Dbutant1") && plusieurs &&
                        pieces_du_camp(trait) > pieces_du_camp(trait == BLANC ? NOIR : BLANC);
    form.panel("Zut").set_visible(bourde && choix.indice != 1);
    if (bourde) coup = second;
    form.panel("Match_nul").set_visible(offrir_nulle());
    if (choix.a_jouer() && !jouer_coup(form, coup)) {
        abandonner(form);
        return;
    }

    compter_pions(form);
    sans_reflexion = 0;
    nb_coups_legaux = coups_legaux(trait);
    if (position.prises_max > 2) sans_reflexion = 1;
    // The game end judges the shown board, which is the game's once the move is made.
    damier_affiche = position.damier;
    if (nb_coups_legaux == 0) fin_partie(form, FIN_SANS_COUP);
    calcul_en_cours = 0;
    materiel_par_coup[coup_courant] =
        position.nb_pieces[PION_BLANC] + position.nb_pieces[DAME_BLANCHE] +
        position.nb_pieces[PION_NOIR] + position.nb_pieces[DAME_NOIRE];
    if (form.coche("Bipchaquecoup2")) jouer_son("son.wav");
    if (form.coche("Ordinateurcontreordinateur1") && coup_courant > 400 &&
        materiel_par_coup[coup_courant] == materiel_par_coup[coup_courant - 60] &&
        dernier_score > -20000 && dernier_score < 20000)
        fin_partie(form, FIN_NULLE);
    executer_commandes_differees();
}
