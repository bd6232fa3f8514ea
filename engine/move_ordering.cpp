/*
 * Scores the moves of a ply's list and sorts them, highest first. Captures go through
 * ordonner_prises_generees and simple moves through ordonner_coups_simples. Far enough from the
 * horizon, both can pass the list to ordonner_coups, which ranks by hash move, killers,
 * refutations and generated order. A followed variation and simple moves at the root are instead
 * scored on the spot and sorted by trier_coups.
 */
#include "engine/move_ordering.h"

#include <algorithm>
#include <limits>

#include "engine/killer_moves.h"
#include "engine/move_lists.h"
#include "engine/principal_variation.h"
#include "engine/search_state.h"

namespace {
// The scores form bands: at index 10 a refutation gets 150 - 10 = 140 and an ordinary move 80 - 10
// = 70.
constexpr int16_t SCORE_HASH = 255;
constexpr int16_t SCORE_TUEUR1 = 250;
constexpr int16_t SCORE_TUEUR2 = 200;
constexpr int16_t BASE_REFUTATION = 150;
constexpr int16_t BASE_RANG = 80;
constexpr int16_t SCORE_VARIANTE = 100;

// base - m, kept inside 16 bits for lists of any length and for the 32-bit root scores.
int16_t score_rang(int base, uint32_t m) {
    // The subtraction is done in 64 bits because int minus uint32_t would wrap: 80 - 100 must give
    // -20.
    return static_cast<int16_t>(std::clamp<int64_t>(int64_t{base} - m,
                                                    std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// Insertion sort: stable and free of allocation; lists are short and often nearly sorted.
void trier_liste(TCoup* liste, uint32_t n) {
    for (uint32_t i = 1; i < n; ++i) {
        const TCoup coup = liste[i];
        uint32_t j = i;
        // A move climbs only past strictly lower scores, which keeps ties in generated order.
        for (; j > 0 && comparer_scores(coup, liste[j - 1]) < 0; --j) liste[j] = liste[j - 1];
        liste[j] = coup;
    }
}

bool meme_prise(const TCoup& coup, const TCoup& attendu) {
    return coup.depart == attendu.depart && coup.arrivee == attendu.arrivee &&
           std::equal(coup.prises.begin(), coup.prises.begin() + coup.nb_prises,
                      attendu.prises.begin());
}

// The search writes one root entry per move of the root list.
void garder_racine(uint8_t p, uint32_t n) {
    // The three arrays grow together, so the size of one stands for all; ordonner_coups_simples
    // then reads n entries of them at ply 1.
    if (p != 1 || calcul.racine_depart.size() >= n) return;
    calcul.racine_depart.resize(n);
    calcul.racine_arrivee.resize(n);
    calcul.racine_scores.resize(n);
}

// Before the last two plies of the nominal depth (signed comparison).
bool loin_horizon(uint8_t p) {
    // At iteration depth 8 this holds for plies 1 to 5.
    return int32_t{p} < calcul.profondeur_iteration - 2;
}
}  // namespace

int comparer_scores(const TCoup& a, const TCoup& b) {
    return b.score - a.score;
}

void trier_coups(uint32_t count) {
    trier_liste(liste_coups[listes.profondeur_noeud], count);
}

void ordonner_coups(uint8_t p) {
    TCoup* liste = liste_coups[p];
    const uint32_t n = listes.nb_coups[p];
    // The list must not be empty here. Captures and simple moves never share a generated list, so
    // the first record tells for all.
    const bool prises = liste[0].nb_prises != 0;
    bool tueur_trouve = false;
    // Passes use the killers of plies p, p - 2, p - 4 and p - 6 until one matches or the hash move
    // is met; p = 3 tries only 3 and 1.
    bool derniere_passe = false;
    // Plies p - i and p + i have the same side to move as p.
    for (int i = 0; !tueur_trouve && !derniere_passe && i < 7 && p - i > 0 && p + i < NB_PLIS;
         i += 2) {
        const TTueurs& t = tueurs[p - i];
        // If every ply is skipped, the scores stay as they came and the stable sort puts only a
        // marked hash move forward.
        if (t.tueur1.depart == 0) continue;
        const TCoup* tueur1 = prises ? nullptr : &t.tueur1;
        const TCoup* tueur2 = t.tueur2.depart != 0 ? &t.tueur2 : nullptr;
        const TCoup* refutation = refutations[p + i].depart != 0 ? &refutations[p + i] : nullptr;
        bool tueur1_vu = false, tueur2_vu = false;
        for (uint32_t m = 0; m < n; ++m) {
            TCoup& coup = liste[m];
            if (coup.score == SCORE_HASH) {
                derniere_passe = true;
                continue;
            }
            // Each pass rewrites the scores of the one before, except the hash move's.
            coup.score = score_rang(BASE_RANG, m);
            if (tueur1 && !tueur1_vu && coups_egaux(&coup, tueur1)) {
                coup.score = SCORE_TUEUR1;
                tueur1_vu = tueur_trouve = true;
            } else if (tueur2 && !tueur2_vu && coups_egaux(&coup, tueur2)) {
                coup.score = SCORE_TUEUR2;
                tueur2_vu = tueur_trouve = true;
            } else if (refutation && coups_egaux(&coup, refutation)) {
                coup.score = score_rang(BASE_REFUTATION, m);
            }
        }
    }
    trier_liste(liste, n);
    for (uint32_t m = 0; m < n; ++m) liste[m].score = 0;
}

void ordonner_prises_generees(uint8_t p) {
    TCoup* liste = liste_coups[p];
    const uint32_t n = listes.nb_coups[p];
    garder_racine(p, n);
    if (calcul.suivi_variante && n >= 2) {
        const TCoup& attendu = variante[1][p];
        for (uint32_t i = 0; i < n; ++i)
            liste[i].score =
                meme_prise(liste[i], attendu) ? SCORE_VARIANTE : score_rang(BASE_RANG, i);
        // This sorts the list of profondeur_noeud, so p must be the current ply. A match at index
        // 3 of 5 scores 100 against 80, 79, 78 and 76, so it alone moves.
        trier_coups(n);
    } else if (n >= 2 && loin_horizon(p)) {
        ordonner_coups(p);
    }
}

void ordonner_coups_simples(uint8_t p) {
    TCoup* liste = liste_coups[p];
    const uint32_t n = listes.nb_coups[p];
    garder_racine(p, n);
    if (calcul.coup_hash_depart != 0 && loin_horizon(p))
        for (uint32_t i = 0; i < n; ++i)
            if (liste[i].depart == calcul.coup_hash_depart &&
                liste[i].arrivee == calcul.coup_hash_arrivee)
                liste[i].score = SCORE_HASH;
    if (p > 1 && n >= 2 && loin_horizon(p)) {
        ordonner_coups(p);
    } else if (p == 1) {
        // The root takes the scores the previous iteration gave its moves.
        for (uint32_t i = 0; i < n; ++i)
            for (uint32_t j = 0; j < n; ++j)
                if (liste[i].depart == calcul.racine_depart[j] &&
                    liste[i].arrivee == calcul.racine_arrivee[j])
                    liste[i].score = score_rang(calcul.racine_scores[j], i);
        // A previous score of 120 at index 4 becomes 116, so equal scores keep generated order; a
        // move without a root entry keeps the score it had.
        trier_coups(n);
    }
}
