/*
 * Runs one complete think for a side. reflechir raises the running flag around chercher, which
 * rebuilds the state derived from the board, settles the cases without a search (no move, a single
 * move, a book move) and otherwise passes a copy of the root to iterer for iterative deepening
 * with an aspiration window. Results and stop requests travel through shared globals such as
 * calcul, position and arret_calcul, so the order of the set-up matters. Commands that arrive
 * during a think are queued, and run when executer_commandes_differees is called.
 */
#include "engine/search_driver.h"

#include <cassert>
#include <vector>

#include "engine/board.h"
#include "engine/board_masks.h"
#include "engine/evaluation.h"
#include "engine/game_phase.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/killer_moves.h"
#include "engine/learned_positions.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/opening_book.h"
#include "engine/position.h"
#include "engine/position_keys.h"
#include "engine/principal_variation.h"
#include "engine/random.h"
#include "engine/running_terms.h"
#include "engine/search_clock.h"
#include "engine/search_data.h"
#include "engine/search_nodes.h"
#include "engine/search_pump.h"
#include "engine/search_readout.h"
#include "engine/search_state.h"
#include "engine/time_budget.h"
#include "engine/transposition_table.h"

bool recherche_en_cours = false;

namespace {

constexpr int PROFONDEUR_MAX = 30;
constexpr int DEMI_FENETRE = 250;
constexpr int LIMITE_TUEURS = 35;
constexpr int PROFONDEUR_FIXE_MAX = 5;
constexpr int PIONS_DEPART = 30;
constexpr int COUP_FIN_BIBLIOTHEQUE = 42;

std::vector<std::function<void()>> commandes_differees;

// One (candidate, root move) pair per entry; kept from call to call.
std::vector<uint32_t> indices_bibliotheque;

// With coup_courant below 3 both sides must still have all 30 men; from 3 to 41 the piece counts
// are not looked at, and from 42 on the book is closed.
bool bibliotheque_ouverte() {
    if (!bibliotheques_actives) return false;
    const bool depart_complet = position.nb_pieces[PION_BLANC] == PIONS_DEPART &&
                                position.nb_pieces[PION_NOIR] == PIONS_DEPART;
    return (coup_courant < 3 && depart_complet) ||
           (coup_courant > 2 && coup_courant < COUP_FIN_BIBLIOTHEQUE);
}

// A move of the opening lists, drawn uniformly among the (candidate, root move) pairs; false
// when the lists propose no legal move.
bool coup_bibliotheque(uint32_t& indice) {
    chercher_coups_bibliotheque();
    indices_bibliotheque.clear();
    // A root move enters once per matching candidate: if the lists name A twice and B once, A is
    // drawn two times in three.
    for (uint32_t i = 0; i < listes.nb_coups[1]; ++i)
        for (int j = 0; j < coups_bibliotheque.nombre; ++j)
            if (liste_coups[1][i].depart == coups_bibliotheque.depart[j] &&
                liste_coups[1][i].arrivee == coups_bibliotheque.arrivee[j])
                indices_bibliotheque.push_back(i);
    // Also keeps the modulo below from dividing by zero.
    if (indices_bibliotheque.empty()) return false;
    indice = indices_bibliotheque[nombre_aleatoire() % indices_bibliotheque.size()];
    return true;
}

void fixer_cotes(uint8_t side) {
    const bool blanc = side == BLANC;
    calcul.cote_racine = side;
    calcul.cote_adverse = blanc ? NOIR : BLANC;
    calcul.code_pion_racine = blanc ? PION_BLANC : PION_NOIR;
    calcul.code_dame_racine = blanc ? DAME_BLANCHE : DAME_NOIRE;
    calcul.code_pion_adverse = blanc ? PION_NOIR : PION_BLANC;
    calcul.code_dame_adverse = blanc ? DAME_NOIRE : DAME_BLANCHE;
}

// The aspiration window of the iterations.
struct TFenetre {
    int16_t alpha = -SCORE_GAIN, beta = SCORE_GAIN;
    bool recherche = false;

    // Returns true when the same depth must run again with the widened window.
    bool ajuster(int v) {
        // The re-search missed its window as well. The full window is restored for the next depth
        // instead of repeating this one again, and the count of 1 marks the score as unsure for
        // iterer.
        if (recherche && (v <= alpha || v >= beta)) {
            calcul.echecs_fenetre = 1;
            *this = TFenetre{};
            return false;
        }
        if (alpha < v && v < beta) {
            calcul.echecs_fenetre = 0;
            recherche = false;
            // A score of 120 gives the window -130 to 370. Beyond ±LIMITE_DECIDE the bound on the
            // outer side stays where it was.
            if (v > -LIMITE_DECIDE) alpha = static_cast<int16_t>(v - DEMI_FENETRE);
            if (v < LIMITE_DECIDE) beta = static_cast<int16_t>(v + DEMI_FENETRE);
            return false;
        }
        const bool bas = v <= alpha;
        const bool decide = bas ? v <= -SCORE_DECIDE : v >= SCORE_DECIDE;
        // A decided score sets the count to 0, so iterer may stop on it without waiting for the
        // re-search.
        calcul.echecs_fenetre = decide ? 0 : calcul.echecs_fenetre + 1;
        recherche = true;
        // Only the side that was missed opens fully. From the window -130 to 370, a score of 400
        // gives 150 to 32000, and a score of -200 gives -32000 to 50.
        alpha = bas ? -SCORE_GAIN : static_cast<int16_t>(v - DEMI_FENETRE);
        beta = bas ? static_cast<int16_t>(v + DEMI_FENETRE) : SCORE_GAIN;
        return true;
    }
};

TChoixCoup coup(uint32_t i) {
    return {TIssueReflexion::coup, i};
}

// Each pass searches one depth, puts the root back, adjusts the window and then goes through the
// reasons to stop. racine must be complete, since every pass restarts from it.
TChoixCoup iterer(const TPositionRecherche& racine) {
    TFenetre fenetre;
    int limite_tueurs = LIMITE_TUEURS;
    for (calcul.profondeur_iteration = 1; calcul.profondeur_iteration <= PROFONDEUR_MAX;
         ++calcul.profondeur_iteration) {
        calcul.compteur_controle = 0;
        calcul.indice_meilleur_iteration = 0;

        int v = cherche_max(fenetre.alpha, fenetre.beta, 1);

        calcul.suivi_variante = 1;
        // A root move that wins at once returns before its node puts the position back; the
        // next iteration starts from the promotion flag that move left.
        const int16_t promotion = position.extension_promotion;
        remettre_position(racine);
        position.extension_promotion = promotion;
        // The loop's increment then brings the same depth round again. Until then the tests below
        // see the depth one lower.
        if (fenetre.ajuster(v)) --calcul.profondeur_iteration;
        // The score of an interrupted search is not kept: the previous one stands, or 0 after an
        // abandon. The move is the one noted during this iteration, or index 0 if none was.
        if (arret_calcul) {
            calcul.indice_meilleur = calcul.indice_meilleur_iteration;
            v = calcul_abandonne ? 0 : dernier_score;
        }
        dernier_score = static_cast<int16_t>(v);
        if (reflexion_adverse) afficher_reflexion(dernier_score);
        // Falls by 4 per pass but not below the depth. Without re-searches it runs 31, 27, 23, 19,
        // 15, 11, 7, then follows the depth with 8, 9 and so on.
        limite_tueurs = limite_tueurs - 4 >= calcul.profondeur_iteration
                            ? limite_tueurs - 4
                            : calcul.profondeur_iteration;
        semer_tueurs(static_cast<int16_t>(v), static_cast<uint8_t>(limite_tueurs));
        // Comes before the tests below, so they see the stop flags as they stand after the pump.
        pomper_messages_recherche(1);

        // False after a first undecided miss and after a failed re-search; the exits that depend
        // on it then wait for another pass.
        const bool fenetre_sure = calcul.echecs_fenetre != 1;
        // The difference is the time spent on this move alone: a total of 95 with 90 used before
        // makes 5 seconds.
        if (!reflexion_adverse && temps_ecoule - temps_avant_coup > temps_cible && fenetre_sure &&
            calcul.profondeur_iteration > PROFONDEUR_FIXE_MAX)
            return coup(calcul.indice_meilleur);
        if (arret_calcul && calcul_abandonne) {
            // Abandoned after a completed iteration too: the same result as inside one.
            dernier_score = 0;
            return {TIssueReflexion::abandon, 0};
        }
        if (arret_calcul) return coup(calcul.indice_meilleur);
        // A temps_calcul of 3 returns once depth 4 is done. If depth 4 missed its window the
        // counter stands at 3 here, so the re-search runs first.
        if (!reflexion_adverse && temps_calcul >= 1 && temps_calcul <= PROFONDEUR_FIXE_MAX &&
            calcul.profondeur_iteration == temps_calcul + 1)
            return coup(calcul.indice_meilleur);
        if (!reflexion_adverse && v > SCORE_DECIDE && fenetre_sure)
            return coup(calcul.indice_meilleur);
        // A lost score ends the deepening during analysis only; otherwise it goes on.
        if (analyse_en_cours && v < -SCORE_DECIDE && fenetre_sure)
            return coup(calcul.indice_meilleur);
    }
    return coup(calcul.indice_meilleur);
}

TChoixCoup chercher(uint8_t side) {
    // Steps off the board land on entry 0, and a sliding king stops only at a non-empty entry.
    position.damier[0] = BORD;
    init_listes();
    if (!reflexion_adverse) {
        const int32_t u = side == NOIR ? horloges.temps_noir : horloges.temps_blanc;
        // Backdating the start makes later readings give the side's total: at clock 1000 with 40
        // used the base is 960, and at 1005 the difference is 45.
        base_horloge = heure_secondes() - u;
        temps_avant_coup = u;
    }
    // Key and masks are rebuilt from the board, so whoever set the board need not have kept them
    // in step.
    calculer_cle();
    calculer_masques();
    init_tueurs();
    init_refutations();
    fixer_budget_temps();
    calcul.indice_meilleur = calcul.indice_meilleur_iteration = 0;
    for (auto& ligne : variante)
        for (TCoup& c : ligne) c.depart = c.arrivee = 0;
    calcul.nb_noeuds = 0;
    // Must precede somme_tables and bibliotheque_ouverte, which both read nb_pieces.
    compter_pieces();
    choisir_table_pions();
    if (position.nb_pieces[PION_BLANC] + position.nb_pieces[DAME_BLANCHE] == 0 ||
        position.nb_pieces[PION_NOIR] + position.nb_pieces[DAME_NOIRE] == 0)
        return {TIssueReflexion::aucun_coup, 0};

    calcul.extensions_prises.fill(0);
    fixer_cotes(side);
    arret_calcul = 0;
    // The root's moves live at ply 1, where coup_bibliotheque and the root list copy look for
    // them.
    listes.profondeur_noeud = 1;
    position.coups_calmes = 0;
    position.ajustement_racine = 0;
    calcul.echecs_fenetre = 0;

    position.termes_courants.score_tables = somme_tables(side);
    position.termes_courants.score_tempo = calculer_tempo(side);
    compter_zones(side);
    position.termes_courants.bilan_materiel = 0;
    calcul.eval_racine = evaluer(side, -SCORE_GAIN, SCORE_GAIN);

    const uint32_t n = generer_coups(side);
    if (n == 0) return {TIssueReflexion::aucun_coup, 0};
    // A forced move is normally returned unsearched. It is still searched when the analysis stands
    // at its limit move, or when reflexion_adverse is set.
    if (n == 1 && !(analyse_en_cours && coup_courant == limite_analyse)) {
        if (analyse_en_cours) dernier_score = MARQUE_COUP_UNIQUE;
        if (!reflexion_adverse) return {TIssueReflexion::coup_unique, 0};
    }
    // Gets its value only when coup_bibliotheque returns true; the && keeps it from being read
    // otherwise.
    uint32_t indice;
    if (bibliotheque_ouverte() && coup_bibliotheque(indice)) return coup(indice);

    // Taken once the key, masks, counts and running terms are set, so that every iteration gets
    // them back.
    const TPositionRecherche racine = position;
    host().clear_root_lines();
    // Has to read dernier_score before iterer overwrites it.
    calcul.score_coup_joue = static_cast<int16_t>(-dernier_score);
    return iterer(racine);
}

}  // namespace

TChoixCoup reflechir(uint8_t side) {
    recherche_en_cours = true;
    hash_en_usage = 1;
    const TChoixCoup choix = chercher(side);
    // Lowered before the postponed resizing, which therefore runs with no search marked as active.
    recherche_en_cours = false;
    appliquer_redimensionnement_differe();
    return choix;
}

// With no search running the command is executed before this returns; otherwise it waits in order
// of arrival.
void differer_commande(std::function<void()> commande) {
    if (!recherche_en_cours) {
        commande();
        return;
    }
    commandes_differees.push_back(std::move(commande));
}

void executer_commandes_differees() {
    // The queue is moved out first: a command may start a search that queues more, and these go to
    // the emptied queue for the next call instead of disturbing the loop.
    auto a_faire = std::move(commandes_differees);
    commandes_differees.clear();
    for (auto& c : a_faire) c();
}

bool commandes_differees_en_attente() {
    return !commandes_differees.empty();
}

// Clears what the engine carries from one search to the next; the board itself is left alone.
void reinitialiser_moteur() {
    vider_hash();
    vider_table_lecons();
    init_listes();
    init_tueurs();
    init_refutations();
    for (auto& ligne : variante) ligne.fill(TCoup{});
    calcul = {};
    dernier_score = 0;
    // chercher does not set this field itself, so a value left by an earlier search would carry
    // over.
    position.extension_promotion = 0;
    piece_racine = 0;
    derniere_arrivee = 0;
    drapeau_structure_a = drapeau_structure_b = 0;
    arret_calcul = calcul_abandonne = 0;
    // Waiting commands are dropped, not run.
    commandes_differees.clear();
}
