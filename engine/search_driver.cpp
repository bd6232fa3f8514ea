#include "engine/search_driver.h"

#include <algorithm>
#include <vector>

#include "engine/board.h"
#include "engine/evaluation.h"
#include "engine/evaluation_parameters.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/learned_positions.h"
#include "engine/move_generation.h"
#include "engine/move_ordering.h"
#include "engine/opening_book.h"
#include "engine/position_keys.h"
#include "engine/random.h"
#include "engine/root_list.h"
#include "engine/search_clock.h"
#include "engine/search_data.h"
#include "engine/search_nodes.h"
#include "engine/search_pump.h"
#include "engine/search_state.h"
#include "engine/time_budget.h"
#include "engine/transposition_table.h"

bool recherche_abandonnee = false;
bool recherche_en_cours = false;

namespace {

constexpr int PROFONDEUR_MAX = 30;
constexpr int DEMI_FENETRE = 250;
constexpr int LIMITE_TUEURS = 35;
constexpr int16_t MARQUE_COUP_UNIQUE = 32001;
constexpr int PROFONDEUR_FIXE_MAX = 5;
constexpr int SEUIL_STRUCTURE = 8;
constexpr int NB_CASES_STRUCTURE = 7;
constexpr int COUP_FIN_BIBLIOTHEQUE = 42;

std::vector<std::function<void()>> commandes_differees;

// Terms that every iteration starts from.
struct TEtatRacine {
    TDamier damier;
    std::array<uint8_t, 5> nb_pieces;
    int32_t score_tables, score_tempo;
    uint8_t prises_max, coups_calmes;
    std::array<uint8_t, 5> zones_cote, zones_adverse;
    int8_t centre_cote, centre_adverse;
    decltype(cles_position) cles;
};

int compter_structure(const auto& cases_blanc, const auto& cases_noir, int premiere) {
    int n = 0;
    for (int k = premiere; k < premiere + NB_CASES_STRUCTURE; ++k) {
        const int a = cases_blanc[k], b = cases_noir[k];
        if (a >= 1 && a <= NB_CASES && damier[a] == PION_BLANC) ++n;
        if (b >= 1 && b <= NB_CASES && damier[b] == PION_NOIR) ++n;
    }
    return n;
}

void choisir_table_pions() {
    const int m = nb_pieces[PION_BLANC] + nb_pieces[PION_NOIR];
    const auto& p = parametres_eval;
    const int t1 = static_cast<int8_t>(p.seuils_phase[0]);
    const int t2 = static_cast<int8_t>(p.seuils_phase[1]);
    const int t3 = static_cast<int8_t>(p.seuils_phase[2]);
    phase_jeu = m > t1 ? 0 : m > t2 ? 1 : m > t3 ? 2 : 3;
    if (phase_jeu <= 1) {
        drapeau_structure_a = compter_structure(p.cases_structure_a, p.cases_structure_b, 0) >
                              SEUIL_STRUCTURE;
        drapeau_structure_b = !drapeau_structure_a &&
                              compter_structure(p.cases_structure_a, p.cases_structure_b,
                                                NB_CASES_STRUCTURE) > SEUIL_STRUCTURE;
    }
    int table = phase_jeu;
    if (phase_jeu <= 1) table = drapeau_structure_a ? 4 + phase_jeu
                               : drapeau_structure_b ? 6 + phase_jeu
                                                     : phase_jeu;
    table_pions_active = p.tables_pions[table];
}

bool bibliotheque_ouverte() {
    if (!bibliotheques_actives) return false;
    const bool depart_complet = nb_pieces[PION_BLANC] == 30 && nb_pieces[PION_NOIR] == 30;
    return (coup_courant < 3 && depart_complet) ||
           (coup_courant > 2 && coup_courant < COUP_FIN_BIBLIOTHEQUE);
}

// A move of the opening lists, drawn uniformly among the (candidate, root move) pairs, or -1.
int coup_bibliotheque() {
    chercher_coups_bibliotheque();
    static std::array<int, NB_CANDIDATS_MAX * MAX_COUPS> indices;
    int nb = 0;
    for (int i = 0; i < nb_coups[1]; ++i)
        for (int j = 0; j < coups_bibliotheque.nombre; ++j)
            if (liste_coups[1][i].depart == coups_bibliotheque.depart[j] &&
                liste_coups[1][i].arrivee == coups_bibliotheque.arrivee[j])
                indices[nb++] = i;
    if (nb == 0) return -1;
    return indices[nombre_aleatoire() % nb];
}

void fixer_codes_racine(uint8_t side) {
    const bool blanc = side == BLANC;
    code_pion_racine = blanc ? PION_BLANC : PION_NOIR;
    code_dame_racine = blanc ? DAME_BLANCHE : DAME_NOIRE;
    code_pion_adverse = blanc ? PION_NOIR : PION_BLANC;
    code_dame_adverse = blanc ? DAME_NOIRE : DAME_BLANCHE;
}

struct TFenetre {
    int16_t alpha = -SCORE_GAIN, beta = SCORE_GAIN;
    bool recherche = false;

    // Returns true when the same depth must run again.
    bool ajuster(int v) {
        if (recherche && (v <= alpha || v >= beta)) {
            echecs_fenetre = 1;
            *this = TFenetre{};
            return false;
        }
        if (alpha < v && v < beta) {
            echecs_fenetre = 0;
            recherche = false;
            if (v > -31000) alpha = static_cast<int16_t>(v - DEMI_FENETRE);
            if (v < 31000) beta = static_cast<int16_t>(v + DEMI_FENETRE);
            return false;
        }
        const bool bas = v <= alpha;
        echecs_fenetre = (bas ? v > -SCORE_DECIDE : v < SCORE_DECIDE) ? echecs_fenetre + 1 : 0;
        recherche = true;
        alpha = bas ? -SCORE_GAIN : static_cast<int16_t>(v - DEMI_FENETRE);
        beta = bas ? static_cast<int16_t>(v + DEMI_FENETRE) : SCORE_GAIN;
        return true;
    }
};

int iterer(const TEtatRacine& depart) {
    TFenetre fenetre;
    int limite_tueurs = LIMITE_TUEURS;
    for (profondeur_iteration = 1; profondeur_iteration <= PROFONDEUR_MAX; ++profondeur_iteration) {
        ajustement_racine = 0;
        compteur_controle = 0;
        bilan_materiel = 0;
        zones_cote = depart.zones_cote;
        zones_adverse = depart.zones_adverse;
        centre_cote = depart.centre_cote;
        centre_adverse = depart.centre_adverse;
        cles_position = depart.cles;
        indice_meilleur_iteration = 0;

        int v = cherche_max(fenetre.alpha, fenetre.beta, 1);

        suivi_variante = 1;
        damier = depart.damier;
        nb_pieces = depart.nb_pieces;
        score_tables = depart.score_tables;
        score_tempo = depart.score_tempo;
        prises_max = depart.prises_max;
        coups_calmes = depart.coups_calmes;

        if (fenetre.ajuster(v)) --profondeur_iteration;
        if (arret_calcul) {
            indice_meilleur = indice_meilleur_iteration;
            v = calcul_abandonne ? 0 : dernier_score;
        }
        dernier_score = static_cast<int16_t>(v);
        if (reflexion_adverse) afficher_reflexion(dernier_score);
        limite_tueurs = limite_tueurs - 4 >= profondeur_iteration ? limite_tueurs - 4
                                                                  : profondeur_iteration;
        semer_tueurs(static_cast<int16_t>(v), static_cast<uint8_t>(limite_tueurs));
        pomper_messages_recherche();

        const bool hors_fenetre = echecs_fenetre == 1;
        if (!reflexion_adverse && temps_ecoule - temps_avant_coup > temps_cible && !hors_fenetre &&
            profondeur_iteration > PROFONDEUR_FIXE_MAX)
            return indice_meilleur;
        if (arret_calcul) return calcul_abandonne ? 0 : indice_meilleur;
        if (!reflexion_adverse && temps_calcul >= 1 && temps_calcul <= PROFONDEUR_FIXE_MAX &&
            profondeur_iteration == temps_calcul + 1)
            return indice_meilleur;
        if (!reflexion_adverse && v > SCORE_DECIDE && !hors_fenetre) return indice_meilleur;
        if (analyse_en_cours && v < -SCORE_DECIDE && !hors_fenetre) return indice_meilleur;
    }
    return indice_meilleur;
}

int chercher_coup(uint8_t side) {
    damier[0] = BORD;
    init_listes();
    if (!reflexion_adverse) {
        const int32_t u = side == NOIR ? horloges.temps_noir : horloges.temps_blanc;
        base_horloge = heure_secondes() - u;
        temps_avant_coup = u;
    }
    calculer_cle();
    init_tueurs();
    init_refutations();
    fixer_budget_temps();
    indice_meilleur = indice_meilleur_iteration = 0;
    for (auto& ligne : variante)
        for (auto& c : ligne) c.depart = c.arrivee = 0;
    nb_noeuds = 0;
    nb_pieces = {};
    for (int s = 1; s <= NB_CASES; ++s) ++nb_pieces[damier[s]];
    choisir_table_pions();
    if (nb_pieces[PION_BLANC] + nb_pieces[DAME_BLANCHE] == 0 ||
        nb_pieces[PION_NOIR] + nb_pieces[DAME_NOIRE] == 0)
        return AUCUN_COUP;

    extensions_prises.fill(0);
    cote_racine = side;
    cote_adverse = side == NOIR ? BLANC : NOIR;
    arret_calcul = 0;
    profondeur_noeud = 1;
    coups_calmes = 0;
    echecs_fenetre = 0;

    score_tables = somme_tables(side);
    score_tempo = calculer_tempo(side);
    compter_zones(side);
    bilan_materiel = 0;
    eval_racine = evaluer(side, -SCORE_GAIN, SCORE_GAIN);

    const int n = generer_coups(side);
    if (n == 0) return AUCUN_COUP;
    if (n == 1 && !(analyse_en_cours && coup_courant == limite_analyse)) {
        if (analyse_en_cours) dernier_score = MARQUE_COUP_UNIQUE;
        if (!reflexion_adverse) return COUP_UNIQUE;
    }
    if (bibliotheque_ouverte()) {
        const int i = coup_bibliotheque();
        if (i >= 0) return i;
    }
    fixer_codes_racine(side);

    const TEtatRacine depart{damier,         nb_pieces,     score_tables, score_tempo,
                             prises_max,     coups_calmes,  zones_cote,   zones_adverse,
                             centre_cote,    centre_adverse, cles_position};
    host().clear_root_lines();
    score_coup_joue = static_cast<int16_t>(-dernier_score);
    return iterer(depart);
}

}  // namespace

int reflechir(uint8_t side) {
    recherche_en_cours = true;
    recherche_abandonnee = false;
    oublier_liste_racine();
    const int r = chercher_coup(side);
    // A handler that broke the rule and regenerated the root list must not change what the
    // caller plays: the list goes back to the one the result indexes.
    restaurer_liste_racine();
    recherche_abandonnee = arret_calcul && calcul_abandonne;
    recherche_en_cours = false;
    return r;
}

int indice_a_jouer(int resultat) {
    if (resultat == COUP_UNIQUE) return 0;
    return resultat >= 0 ? resultat : -1;
}

void differer_commande(std::function<void()> commande) {
    if (!recherche_en_cours) {
        commande();
        return;
    }
    commandes_differees.push_back(std::move(commande));
}

void executer_commandes_differees() {
    auto a_faire = std::move(commandes_differees);
    commandes_differees.clear();
    for (auto& c : a_faire) c();
}

void reinitialiser_moteur() {
    vider_hash();
    vider_lecons();
    init_listes();
    init_tueurs();
    init_refutations();
    for (auto& ligne : variante) ligne.fill(TCoup{});
    racine_depart.fill(0);
    racine_arrivee.fill(0);
    racine_scores.fill(0);
    dernier_score = 0;
    extension_promotion = 0;
    pion_avance_max = pion_avance_min = 0;
    piece_racine = 0;
    derniere_arrivee = 0;
    drapeau_structure_a = drapeau_structure_b = 0;
    suivi_variante = 0;
    arret_calcul = calcul_abandonne = 0;
    recherche_abandonnee = false;
    commandes_differees.clear();
    oublier_liste_racine();
}
