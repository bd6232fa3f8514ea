#include "engine/search_nodes.h"

#include <cassert>
#include <cstdio>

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
#include "engine/search_readout.h"
#include "engine/search_state.h"
#include "engine/transposition_table.h"

namespace {

constexpr int POLL_NOEUDS = 5000;  // the poll runs at the 5001st max node
constexpr int ECART_RACINE = 500;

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
    static bool bande_hash(int ply) {
        return MAX ? ply > 3 && ply - decalage_hash < 14 : ply > 2 && ply - decalage_hash < 13;
    }
    static bool bande_coupure(int ply) { return ply > 3 && ply - decalage_hash < (MAX ? 14 : 13); }
    static int16_t fils(int16_t alpha, int16_t beta, uint8_t ply) {
        return MAX ? cherche_min(alpha, beta, ply) : cherche_max(alpha, beta, ply);
    }
    static int32_t& pion_avance() { return MAX ? calcul.pion_avance_max : calcul.pion_avance_min; }
};

int16_t evaluation(int16_t alpha, int16_t beta) {
    return evaluer(calcul.cote_racine, alpha, beta);
}

int nb_pieces_total() {
    return position.nb_pieces[1] + position.nb_pieces[2] + position.nb_pieces[3] +
           position.nb_pieces[4];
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

void ligne_racine(uint32_t i, const TCoup& coup, int score, bool attente) {
    char texte[48];
    std::snprintf(texte, sizeof texte, attente ? "%s%s%s : %5d ?<---" : "%s%s%s : %5d",
                  noms_cases[coup.depart].data(), coup.nb_prises ? "x" : "-",
                  noms_cases[coup.arrivee].data(), score / 2);
    host().replace_root_line(static_cast<int>(i), texte);
}

// The move of the last five half-moves' cycle, played again, is scored as a draw.
bool repete_cycle(const TCoup& coup) {
    const int c = coup_courant;
    return c > 5 && demi_coup(c - 3) == TDemiCoup{coup.depart, coup.arrivee} &&
           demi_coup(c) == demi_coup(c - 4) && demi_coup(c - 1) == demi_coup(c - 5);
}

void ajuster_racine(const TCoup& coup, int best) {
    const int s = coup.score;
    if (s <= -SCORE_GAIN || s >= SCORE_GAIN || best <= -SCORE_GAIN - 1 || best >= SCORE_GAIN + 1)
        return;
    position.ajustement_racine = s < best - 200 ? -1 : 0;
    if (best > calcul.eval_racine + 150 && best > dernier_score + 150 && best > 200)
        position.ajustement_racine = -2;
}

template <bool MAX>
int16_t chercher(int16_t alpha, int16_t beta, uint8_t ply) {
    using G = Genre<MAX>;
    const bool racine = MAX && ply == 1;
    // An expanded node writes the per-ply tables at its ply and at the next one.
    static_assert(PLY_FEUILLE + 1 <= PLI_MAX);
    assert(ply >= 1 && ply <= PLY_FEUILLE + 1);
    assert(alpha < beta);

    ++calcul.nb_noeuds;
    if constexpr (MAX) {
        if (++calcul.compteur_controle > POLL_NOEUDS) {
            calcul.compteur_controle = 0;
            poll(ply);
        }
    }

    if ((!MAX || ply > 1) && nb_pieces_total() < 5) {
        if (const auto score = sonder_finale(trait, static_cast<int8_t>(ply))) return *score;
    }

    if (G::bande_hash(ply)) {
        calcul.coup_hash_depart = calcul.coup_hash_arrivee = 0;
        if (const TEntreeHash* e = sonder_hash(ply)) {
            int16_t retour;
            if (lire_hash<MAX>(*e, alpha, beta, retour)) return retour;
        }
    }

    if (!MAX || ply > 1) {
        // The learned-position slot tells White to move by one more on key half 1.
        const bool blanc_au_trait = G::cote() == BLANC;
        if (blanc_au_trait) position.cles_position[0] += 1;
        const TLecon* lecon = sonder_lecons();
        if (blanc_au_trait) position.cles_position[0] -= 1;
        if (lecon && lecon->score != 0) return static_cast<int16_t>(G::sens * lecon->score);
    }

    if (ply > PLY_FEUILLE) return evaluation(alpha, beta);

    listes.profondeur_noeud = ply;
    const uint32_t n = generer_coups_noeud(G::cote());
    const uint8_t prises = position.prises_max;
    if (racine) {
        const int32_t depart_score = alpha > -SCORE_DECIDE ? alpha - ECART_RACINE : -SCORE_GAIN;
        for (uint32_t i = 0; i < n; ++i) {
            calcul.racine_depart[i] = liste_coups[1][i].depart;
            calcul.racine_arrivee[i] = liste_coups[1][i].arrivee;
            calcul.racine_scores[i] = depart_score;
        }
    }
    if (prises == 0 && ply - calcul.extensions_prises[ply - 1] - position.ajustement_racine -
                               position.extension_promotion >
                           calcul.profondeur_iteration)
        return evaluation(alpha, beta);
    if (n == 0) return static_cast<int16_t>(-G::sens * (SCORE_GAIN - ply));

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
        if (racine && !arret_calcul) {
            ligne_racine(i, coup, v_precedent, true);
            ajuster_racine(coup, best);
        }
        listes.profondeur_noeud = ply;
        if (arret_calcul) return calcul_abandonne ? 0 : evaluation(alpha, beta);
        if (racine) piece_racine = position.damier[coup.depart];
        position.coups_calmes = prises ? 0 : position.coups_calmes + 1;
        position.extension_promotion = position.extension_promotion == 2 ? 1 : 0;
        const int avance = pion_avance(position.damier[coup.depart], coup.arrivee) ? 1 : 0;
        G::pion_avance() = avance;

        jouer_coup(i);

        // Selective pruning of quiet lines in which the side to move is behind in material.
        if (nb_pieces_total() >= 13 && position.coups_calmes >= 2) {
            // Material from the view of the side that moves at this node.
            const int b = G::sens * position.termes_courants.bilan_materiel;
            const int d = calcul.profondeur_iteration;
            bool elaguer = false;
            if (b < 0 && calcul.pion_avance_max == 0 && calcul.pion_avance_min == 0 &&
                position.coups_calmes > d / 2) {
                elaguer = true;
            } else {
                const int e = ply - calcul.extensions_prises[ply] - position.ajustement_racine -
                              avance - position.extension_promotion;
                if (e > d - 4) {
                    if (b <= -4) return evaluation(alpha, beta);
                    elaguer = b == -3 || (b == -2 && e > d - 2) || (e > d - 1 && b < 0);
                }
            }
            if (elaguer) {
                const int v = evaluation(alpha, beta);
                if (G::meilleur(v, best)) best = v;
                if (i == n - 1) return static_cast<int16_t>(best);
                remettre_position(sauvegarde);
                continue;
            }
        }

        const uint8_t pion_autre = MAX ? calcul.code_pion_adverse : calcul.code_pion_racine;
        const uint8_t dame_autre = MAX ? calcul.code_dame_adverse : calcul.code_dame_racine;
        if (position.nb_pieces[pion_autre] == 0 && position.nb_pieces[dame_autre] == 0) {
            if (racine) maj_variante(&coup, 1);
            return static_cast<int16_t>(G::sens * (SCORE_GAIN - ply));
        }

        int v;
        if (racine && analyse_en_cours && coup_courant < limite_analyse &&
            demi_coup(coup_courant + 1) == TDemiCoup{coup.depart, coup.arrivee}) {
            v = calcul.score_coup_joue;
        } else if (i == 0) {
            v = G::fils(alpha, beta, ply + 1);
        } else {
            v = MAX ? G::fils(alpha, alpha + 1, ply + 1) : G::fils(beta - 1, beta, ply + 1);
            if (alpha < v && v < beta && -LIMITE_DECIDE < v && v < LIMITE_DECIDE)
                v = MAX ? G::fils(v - 1, beta, ply + 1) : G::fils(alpha, v + 1, ply + 1);
        }
        calcul.suivi_variante = 0;

        if (racine) {
            if (v > -SCORE_DECIDE && v < SCORE_DECIDE && repete_cycle(coup)) v = 0;
            calcul.racine_scores[i] = v > best   ? v + 2 * static_cast<int>(i) + 200
                                      : v < best ? v - 300
                                                 : v - 200;
        }

        remettre_position(sauvegarde);

        if (G::meilleur(v, best) && (!MAX || !arret_calcul)) {
            best = v;
            best_depart = coup.depart;
            best_arrivee = coup.arrivee;
            maj_variante(&coup, ply);
            if (racine) calcul.indice_meilleur = calcul.indice_meilleur_iteration = i;
        }

        if (racine && !arret_calcul) {
            const bool derniere = i + 1 == n;
            if (derniere) ++calcul.profondeur_iteration;
            if (!reflexion_adverse) afficher_reflexion(best);
            if (derniere) --calcul.profondeur_iteration;
            ligne_racine(i, coup, v, false);
            v_precedent = v;
        }

        // Bounds: alpha rises at a max node, beta falls at a min node.
        const bool ameliore = MAX ? v > alpha : v < beta;
        if (ameliore) {
            if (racine) calcul.indice_meilleur = i;
            const bool coupure =
                MAX ? v >= beta && v > -SCORE_DECIDE : v <= alpha && v < SCORE_DECIDE;
            if (coupure && !arret_calcul) {
                if (n > 1 && !prises) maj_tueurs(&coup, static_cast<int16_t>(v), ply);
                if (!racine && G::bande_coupure(ply)) {
                    const bool decisif = MAX ? v > SCORE_DECIDE : v < -SCORE_DECIDE;
                    stocker(v, ply,
                            decisif ? G::drapeaux.decisif
                            : MAX   ? G::drapeaux.borne_inf
                                    : G::drapeaux.borne_sup,
                            best_depart, best_arrivee);
                }
                return static_cast<int16_t>(v);
            }
            (MAX ? alpha : beta) = static_cast<int16_t>(v);
            if (n > 1) maj_refutation(&coup, static_cast<int16_t>(v), ply);
        }
        variante[ply + 1][ply + 1].depart = 0;
    }

    // Nodes extended beyond the nominal depth are not stored.
    if (G::bande_hash(ply) && !arret_calcul &&
        ply < calcul.extensions_prises[ply - 1] + calcul.profondeur_iteration +
                  position.ajustement_racine) {
        const bool ameliore = MAX ? best > alpha0 : best < beta0;
        const bool gagne = MAX ? best > SCORE_DECIDE : best < -SCORE_DECIDE;
        const bool perdu = MAX ? best < -SCORE_DECIDE : best > SCORE_DECIDE;
        if (ameliore) {
            stocker(best, ply, gagne ? G::drapeaux.decisif : G::drapeaux.exact, best_depart,
                    best_arrivee);
        } else {
            if (perdu) stocker(best, ply, G::drapeaux.decisif, best_depart, best_arrivee);
            stocker(best, ply, MAX ? G::drapeaux.borne_sup : G::drapeaux.borne_inf, best_depart,
                    best_arrivee);
        }
    }
    return static_cast<int16_t>(best);
}

}  // namespace

int16_t cherche_max(int16_t alpha, int16_t beta, uint8_t ply) {
    return chercher<true>(alpha, beta, ply);
}

int16_t cherche_min(int16_t alpha, int16_t beta, uint8_t ply) {
    return chercher<false>(alpha, beta, ply);
}
