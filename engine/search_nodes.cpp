#include "engine/search_nodes.h"

#include <cassert>

#include "engine/board.h"
#include "engine/endgame_databases.h"
#include "engine/evaluation.h"
#include "engine/game_phase.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/killer_moves.h"
#include "engine/learned_positions.h"
#include "engine/make_move.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/position_keys.h"
#include "engine/principal_variation.h"
#include "engine/search_clock.h"
#include "engine/search_data.h"
#include "engine/search_pump.h"
#include "engine/search_root.h"
#include "engine/search_state.h"
#include "engine/transposition_table.h"

namespace {

constexpr int POLL_NOEUDS = 5000;  // the poll runs at the 5001st max node
// Below the root, positions of at most this many pieces are looked up in the endgame tables.
constexpr int PIECES_FINALES = 4;

// Selective pruning of quiet lines near the horizon, in men of material (a king counts 3) that
// the side to move is behind by, and in plies left before the nominal depth.
constexpr int ELAGAGE_PIECES_MIN = 13;  // with fewer pieces on the board every line is searched
constexpr int ELAGAGE_CALMES_MIN = 2;   // capture-free plies on the path before any pruning
constexpr int ELAGAGE_PLIS = 4;         // plies before the horizon where pruning starts
constexpr int RETARD_NOEUD = 4;         // within them, a deficit that ends the node
constexpr int RETARD_COUP = 3;          // within them, a deficit that gives a move up
constexpr int RETARD_COUP_PROCHE = 2;   // the same within PLIS_PROCHE plies
constexpr int PLIS_PROCHE = 2;
// Any deficit gives a move up on the last ply, or after a quiet stretch longer than half the
// depth in which neither side advanced a man.

// Transposition-table flags of one node kind; the stored flag adds the root side.
struct TDrapeaux {
    uint8_t decisif, exact, borne_inf, borne_sup;
};
constexpr TDrapeaux DRAPEAUX_MAX{DRAPEAU_DECISIF_MAX, DRAPEAU_EXACT_MAX, DRAPEAU_INFERIEUR_MAX,
                                 DRAPEAU_SUPERIEUR_MAX};
constexpr TDrapeaux DRAPEAUX_MIN{DRAPEAU_DECISIF_MIN, DRAPEAU_EXACT_MIN, DRAPEAU_INFERIEUR_MIN,
                                 DRAPEAU_SUPERIEUR_MIN};

// Everything in which the two node kinds differ; the node itself is written once.
template <bool MAX>
struct Genre {
    static constexpr TDrapeaux drapeaux = MAX ? DRAPEAUX_MAX : DRAPEAUX_MIN;
    static constexpr TDrapeaux drapeaux_autre = MAX ? DRAPEAUX_MIN : DRAPEAUX_MAX;
    static constexpr int sens = MAX ? 1 : -1;  // +1 where the root side moves
    static constexpr int pire = -sens * SCORE_GAIN;
    static bool meilleur(int a, int b) { return MAX ? a > b : a < b; }
    static uint8_t cote() { return MAX ? calcul.cote_racine : calcul.cote_adverse; }
    // The plies whose nodes read and write the transposition table: from the first one whose
    // ordering does not come from the previous iteration, up to a band past decalage_hash.
    static constexpr int premier_pli_hash = MAX ? 4 : 3;
    static constexpr int fin_bande_hash = MAX ? 14 : 13;
    static bool bande_hash(int ply) {
        return ply >= premier_pli_hash && ply - decalage_hash < fin_bande_hash;
    }
    // A cutoff is stored from ply 4 at both node kinds.
    static bool bande_coupure(int ply) { return ply >= 4 && ply - decalage_hash < fin_bande_hash; }
    static int16_t fils(int16_t alpha, int16_t beta, uint8_t ply) {
        return MAX ? cherche_min(alpha, beta, ply) : cherche_max(alpha, beta, ply);
    }
    static int32_t& pion_avance() { return MAX ? calcul.pion_avance_max : calcul.pion_avance_min; }
};

int16_t evaluation(int16_t alpha, int16_t beta) {
    return evaluer(calcul.cote_racine, alpha, beta);
}

void poll(uint8_t ply) {
    if (!reflexion_adverse) {
        temps_ecoule = heure_secondes() - base_horloge;
        if (temps_ecoule - temps_avant_coup > temps_max_coup || temps_ecoule > temps_max_total)
            arret_calcul = 1;
        host().show_clock(temps_ecoule);
    }
    pomper_messages_recherche(static_cast<uint8_t>(ply - 1));
}

void stocker(int score, int ply, uint8_t drapeau, uint8_t depart, uint8_t arrivee) {
    stocker_hash(static_cast<int16_t>(score), static_cast<uint8_t>(ply),
                 static_cast<uint8_t>(trait + drapeau), depart, arrivee);
}

// Reads a table entry against the node's window; returns true with `retour` set when the
// entry decides the node.
template <bool MAX>
bool lire_hash(const TEntreeHash& e, int16_t& alpha, int16_t& beta, int16_t& retour) {
    using G = Genre<MAX>;
    const int t = trait, autre = 1 - trait;
    const int f = e.drapeau, s = e.score;
    auto borne_inf = [&](int b) {
        if (b >= beta) return retour = static_cast<int16_t>(b), true;
        calcul.coup_hash_depart = e.depart;
        calcul.coup_hash_arrivee = e.arrivee;
        alpha = static_cast<int16_t>(b);
        return false;
    };
    auto borne_sup = [&](int b) {
        if (b <= alpha) return retour = static_cast<int16_t>(b), true;
        calcul.coup_hash_depart = e.depart;
        calcul.coup_hash_arrivee = e.arrivee;
        beta = static_cast<int16_t>(b);
        return false;
    };
    // Entries of a search for the other root side describe the same side to move from the
    // other point of view: the score is negated and the bounds swap.
    if (f == t + G::drapeaux.decisif || f == t + G::drapeaux.exact)
        return retour = static_cast<int16_t>(s), true;
    if (f == autre + G::drapeaux_autre.decisif || f == autre + G::drapeaux_autre.exact)
        return retour = static_cast<int16_t>(-s), true;
    if (f == t + G::drapeaux.borne_inf) return borne_inf(s);
    if (f == autre + G::drapeaux_autre.borne_sup) return borne_inf(-s);
    if (f == t + G::drapeaux.borne_sup) return borne_sup(s);
    if (f == autre + G::drapeaux_autre.borne_inf) return borne_sup(-s);
    return false;
}

// A man of the mover heading into the far three rows while the game is past its opening.
bool pion_avance(uint8_t code, int arrivee) {
    if (phase_jeu == 0) return false;
    constexpr int TROIS_RANGEES = 18;
    if (code == PION_BLANC) return arrivee <= TROIS_RANGEES;
    if (code == PION_NOIR) return arrivee > NB_CASES - TROIS_RANGEES;
    return false;
}

// Counts the node; every POLL_NOEUDS max nodes, looks at the clock and lets the window run.
template <bool MAX>
void compter_noeud(uint8_t ply) {
    ++calcul.nb_noeuds;
    if constexpr (MAX) {
        if (++calcul.compteur_controle > POLL_NOEUDS) {
            calcul.compteur_controle = 0;
            poll(ply);
        }
    }
}

// Below the root: the endgame tables, the transposition table (which may instead narrow the
// window and suggest a move) and the learned positions. True with `retour` set when one of
// them decides the node.
template <bool MAX>
bool sonder(int16_t& alpha, int16_t& beta, uint8_t ply, int16_t& retour) {
    using G = Genre<MAX>;
    const bool racine = MAX && ply == 1;
    if (!racine && nb_pieces_total() <= PIECES_FINALES) {
        if (const auto score = sonder_finale(trait, static_cast<int8_t>(ply))) {
            retour = *score;
            return true;
        }
    }
    if (G::bande_hash(ply)) {
        calcul.coup_hash_depart = calcul.coup_hash_arrivee = 0;
        if (const TEntreeHash* e = sonder_hash(ply)) {
            if (lire_hash<MAX>(*e, alpha, beta, retour)) return true;
        }
    }
    if (!racine) {
        // The learned-position slot tells White to move by one more on key half 1.
        const bool blanc_au_trait = G::cote() == BLANC;
        if (blanc_au_trait) position.cles_position[0] += 1;
        const TLecon* lecon = sonder_lecons();
        if (blanc_au_trait) position.cles_position[0] -= 1;
        if (lecon && lecon->score != 0) {
            retour = static_cast<int16_t>(G::sens * lecon->score);
            return true;
        }
    }
    return false;
}

// The move just made, searched: the first of the list with the node's window, the others with
// a null window first and again with a wider one when they beat it by a score not yet decided.
template <bool MAX>
int chercher_coup(int16_t alpha, int16_t beta, uint8_t ply, bool premier) {
    using G = Genre<MAX>;
    if (premier) return G::fils(alpha, beta, ply + 1);
    int v = MAX ? G::fils(alpha, alpha + 1, ply + 1) : G::fils(beta - 1, beta, ply + 1);
    if (alpha < v && v < beta && -LIMITE_DECIDE < v && v < LIMITE_DECIDE)
        v = MAX ? G::fils(v - 1, beta, ply + 1) : G::fils(alpha, v + 1, ply + 1);
    return v;
}

// Makes move i of the node's list: quiet plies counted, the promotion extension handed one ply
// on, the advanced-man flag of this node kind set. Returns that flag.
template <bool MAX>
int jouer_coup_noeud(uint32_t i, const TCoup& coup, uint8_t prises) {
    using G = Genre<MAX>;
    position.coups_calmes = prises ? 0 : position.coups_calmes + 1;
    position.extension_promotion = position.extension_promotion == 2 ? 1 : 0;
    const int avance = pion_avance(position.damier[coup.depart], coup.arrivee) ? 1 : 0;
    G::pion_avance() = avance;
    jouer_coup(i);
    return avance;
}

// Whether the side that just moved took the other side's last piece.
template <bool MAX>
bool adversaire_sans_piece() {
    const uint8_t pion_autre = MAX ? calcul.code_pion_adverse : calcul.code_pion_racine;
    const uint8_t dame_autre = MAX ? calcul.code_dame_adverse : calcul.code_dame_racine;
    return position.nb_pieces[pion_autre] == 0 && position.nb_pieces[dame_autre] == 0;
}

// How the selective pruning treats the move just made.
enum class TElagage : uint8_t { aucun, coup, noeud };

// A quiet line in which the side to move is behind in material, near the horizon, is judged on
// its evaluation instead of being searched on; `avance` is the advanced-man flag of the move.
template <bool MAX>
TElagage elagage(uint8_t ply, int avance) {
    using G = Genre<MAX>;
    if (nb_pieces_total() < ELAGAGE_PIECES_MIN || position.coups_calmes < ELAGAGE_CALMES_MIN)
        return TElagage::aucun;
    // Material from the view of the side that moves at this node.
    const int retard = -G::sens * position.termes_courants.bilan_materiel;
    const int d = calcul.profondeur_iteration;
    if (retard > 0 && calcul.pion_avance_max == 0 && calcul.pion_avance_min == 0 &&
        position.coups_calmes > d / 2)
        return TElagage::coup;
    const int e = ply - calcul.extensions_prises[ply] - position.ajustement_racine - avance -
                  position.extension_promotion;
    const int avant_horizon = d - e;
    if (avant_horizon >= ELAGAGE_PLIS) return TElagage::aucun;
    if (retard >= RETARD_NOEUD) return TElagage::noeud;
    const bool abandon = retard >= RETARD_COUP ||
                         (retard >= RETARD_COUP_PROCHE && avant_horizon < PLIS_PROCHE) ||
                         (retard > 0 && avant_horizon < 1);
    return abandon ? TElagage::coup : TElagage::aucun;
}

// The cutoff's entry: a decisive score, or the bound the cutoff proves.
template <bool MAX>
void stocker_coupure(int v, uint8_t ply, uint8_t depart, uint8_t arrivee) {
    using G = Genre<MAX>;
    if (!G::bande_coupure(ply)) return;
    const bool decisif = MAX ? v > SCORE_DECIDE : v < -SCORE_DECIDE;
    const uint8_t borne = MAX ? G::drapeaux.borne_inf : G::drapeaux.borne_sup;
    stocker(v, ply, decisif ? G::drapeaux.decisif : borne, depart, arrivee);
}

// The entry of a node that searched all its moves: exact, or the bound of a node that failed
// (low at a max node, high at a min node); a decisive score is stored as decisive. Nodes
// extended beyond the nominal depth, and a stopped search, store nothing.
template <bool MAX>
void stocker_resultat(int best, uint8_t ply, int16_t alpha0, int16_t beta0, uint8_t depart,
                      uint8_t arrivee) {
    using G = Genre<MAX>;
    if (!G::bande_hash(ply) || arret_calcul ||
        ply >= calcul.extensions_prises[ply - 1] + calcul.profondeur_iteration +
                   position.ajustement_racine)
        return;
    const bool ameliore = MAX ? best > alpha0 : best < beta0;
    const bool gagne = MAX ? best > SCORE_DECIDE : best < -SCORE_DECIDE;
    const bool perdu = MAX ? best < -SCORE_DECIDE : best > SCORE_DECIDE;
    // A lost node that failed offers only its decisive entry: the bound the game used to offer
    // after it could never go in, since the replacement rules let no bound of the same depth
    // and ply replace a decisive entry, the one just stored or one that refused it.
    const bool decisif = ameliore ? gagne : perdu;
    const uint8_t borne = ameliore ? G::drapeaux.exact
                          : MAX    ? G::drapeaux.borne_sup
                                   : G::drapeaux.borne_inf;
    stocker(best, ply, decisif ? G::drapeaux.decisif : borne, depart, arrivee);
}

// A node of either kind: the steps below, in the order the search depends on.
template <bool MAX>
int16_t chercher(int16_t alpha, int16_t beta, uint8_t ply) {
    using G = Genre<MAX>;
    const bool racine = MAX && ply == 1;
    // An expanded node writes the per-ply tables at its ply and at the next one.
    static_assert(PLY_FEUILLE + 1 <= PLI_MAX);
    assert(ply >= 1 && ply <= PLY_FEUILLE + 1);
    assert(alpha < beta);

    // 1. Count the node; now and then look at the clock and let the window run.
    compter_noeud<MAX>(ply);
    // 2. Below the root, what is known of the position may end the node without a search.
    if (int16_t retour; sonder<MAX>(alpha, beta, ply, retour)) return retour;

    // 3. The per-ply tables end here: a deeper node is a leaf.
    if (ply > PLY_FEUILLE) return evaluation(alpha, beta);

    // 4. The moves, and at the root the ordering scores that the next iteration starts from.
    listes.profondeur_noeud = ply;
    const uint32_t n = generer_coups_noeud(G::cote());
    const uint8_t prises = position.prises_max;
    if (racine) preparer_racine(alpha, n);

    // 5. A quiet position past the nominal depth is a leaf; captures are always searched on.
    if (prises == 0 && ply - calcul.extensions_prises[ply - 1] - position.ajustement_racine -
                               position.extension_promotion >
                           calcul.profondeur_iteration)
        return evaluation(alpha, beta);
    // 6. The side to move has no move: it has lost, later the deeper the loss.
    if (n == 0) return static_cast<int16_t>(-G::sens * (SCORE_GAIN - ply));

    // 7. The position every move is taken back to.
    position.nb_prises_coup = prises;
    calcul.extensions_prises[ply] =
        static_cast<uint8_t>(calcul.extensions_prises[ply - 1] + (prises ? 1 : 0));
    const TPositionRecherche sauvegarde = position;

    const int16_t alpha0 = alpha, beta0 = beta;
    int best = G::pire;
    uint8_t best_depart = 0, best_arrivee = 0;
    int v_precedent = dernier_score;

    for (uint32_t i = 0; i < n; ++i) {
        const TCoup& coup = liste_coups[ply][i];
        // 8. A stopped search leaves at once, before the move is shown or made.
        if (racine && !arret_calcul) annoncer_coup_racine(i, coup, v_precedent, best);
        listes.profondeur_noeud = ply;
        if (arret_calcul) return calcul_abandonne ? 0 : evaluation(alpha, beta);

        // 9. Make the move with the path state that the deeper nodes read.
        if (racine) piece_racine = position.damier[coup.depart];
        const int avance = jouer_coup_noeud<MAX>(i, coup, prises);

        // 10. Selective pruning: a move given up counts with its evaluation.
        const TElagage elague = elagage<MAX>(ply, avance);
        if (elague == TElagage::noeud) return evaluation(alpha, beta);
        if (elague == TElagage::coup) {
            const int v = evaluation(alpha, beta);
            if (G::meilleur(v, best)) best = v;
            if (i == n - 1) return static_cast<int16_t>(best);
            remettre_position(sauvegarde);
            continue;
        }

        // 11. A move that takes the opponent's last piece wins outright.
        if (adversaire_sans_piece<MAX>()) {
            if (racine) maj_variante(&coup, 1);
            return static_cast<int16_t>(G::sens * (SCORE_GAIN - ply));
        }

        // 12. Search the move; in an analysis, the move the game went on with keeps its score.
        int v = racine && coup_de_la_partie(coup) ? calcul.score_coup_joue
                                                  : chercher_coup<MAX>(alpha, beta, ply, i == 0);
        calcul.suivi_variante = 0;
        if (racine) v = noter_coup_racine(i, coup, v, best);

        // 13. Take the move back.
        remettre_position(sauvegarde);

        // 14. A better move: remember it and its variation. A stopped search's scores are not
        //     trusted at a max node.
        if (G::meilleur(v, best) && (!MAX || !arret_calcul)) {
            best = v;
            best_depart = coup.depart;
            best_arrivee = coup.arrivee;
            maj_variante(&coup, ply);
            if (racine) calcul.indice_meilleur = calcul.indice_meilleur_iteration = i;
        }
        if (racine && !arret_calcul) {
            afficher_coup_racine(i, coup, v, best, i + 1 == n);
            v_precedent = v;
        }

        // 15. Bounds: alpha rises at a max node, beta falls at a min node; beyond the other
        //     bound the node is cut off, its move kept as a killer and in the table.
        const bool ameliore = MAX ? v > alpha : v < beta;
        if (ameliore) {
            if (racine) calcul.indice_meilleur = i;
            const bool coupure =
                MAX ? v >= beta && v > -SCORE_DECIDE : v <= alpha && v < SCORE_DECIDE;
            if (coupure && !arret_calcul) {
                if (n > 1 && !prises) maj_tueurs(&coup, static_cast<int16_t>(v), ply);
                if (!racine) stocker_coupure<MAX>(v, ply, best_depart, best_arrivee);
                return static_cast<int16_t>(v);
            }
            (MAX ? alpha : beta) = static_cast<int16_t>(v);
            if (n > 1) maj_refutation(&coup, static_cast<int16_t>(v), ply);
        }
        variante[ply + 1][ply + 1].depart = 0;
    }

    // 16. Every move searched: the result goes to the table.
    stocker_resultat<MAX>(best, ply, alpha0, beta0, best_depart, best_arrivee);
    return static_cast<int16_t>(best);
}
}  // namespace

int16_t cherche_max(int16_t alpha, int16_t beta, uint8_t ply) {
    return chercher<true>(alpha, beta, ply);
}

int16_t cherche_min(int16_t alpha, int16_t beta, uint8_t ply) {
    return chercher<false>(alpha, beta, ply);
}
