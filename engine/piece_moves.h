// How one piece moves and captures: the one implementation of the rules of play.
// The capture recursions serve the legal-move generator and the move-entry paths alike; these
// differ only in how they record a finished path, which each supplies as an Enregistreur with
// two static functions:
//   vider()            drops the paths recorded so far (a longer capture was found);
//   ajouter(arrivee)   records the path in chemin_prise / chemin_arrivee, ending on arrivee.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/move_lists.h"
#include "engine/position.h"

// Jump k (1 to MAX_PRISES) of the path being built: the piece it takes. During a king's
// recursion the entry after the last jump holds the square the king stands on, hence the slack.
// The recursions never go past MAX_PRISES jumps, so that these tables, the move records and the
// move-entry paths hold every path. No game can reach that many (a side has at most 30 pieces),
// but a position read from outside may hold more pieces: its capture stops after MAX_PRISES.
extern std::array<uint8_t, MAX_PRISES + 3> chemin_prise;
// Jump k of the path being built: the square the piece lands on.
extern std::array<uint8_t, MAX_PRISES + 3> chemin_arrivee;
// The square of the piece whose captures are searched.
extern uint8_t case_origine;
// Content code of the opponent's man; its king's is the next code.
extern uint8_t pion_adverse;

// sauts[d][s]: the square two steps from s in direction d, where a man lands; 0 off the board.
constexpr TVoisins calculer_sauts() {
    TVoisins t{};
    for (int d = 0; d < NB_DIRECTIONS; ++d)
        for (int s = 0; s < TAILLE_DAMIER; ++s) t[d][s] = voisins[d][voisins[d][s]];
    return t;
}
inline constexpr TVoisins sauts = calculer_sauts();

// The opponent's man or king: their codes are consecutive.
inline bool adverse(uint8_t code) {
    return static_cast<uint8_t>(code - pion_adverse) < 2;
}

// Whether the man on s has a first jump; most men have none, which this settles cheaply.
inline bool pion_peut_prendre(uint8_t s) {
    for (int d = 0; d < NB_DIRECTIONS; ++d)
        if (adverse(position.damier[voisins[d][s]]) && position.damier[sauts[d][s]] == VIDE)
            return true;
    return false;
}

// Takes the opponent's codes for a piece of the given content code (below 3: a white piece).
inline void fixer_adversaires(uint8_t code) {
    const bool blanc = code < PION_NOIR;
    pion_adverse = blanc ? PION_NOIR : PION_BLANC;
}

// Calls ajouter(t) for every square t that the piece (code) on s reaches by a simple move:
// a man one step forward, left then right; a king every empty square of its four diagonals,
// direction 0 first, nearest first.
template <class Ajouter>
void coups_simples_piece(uint8_t s, uint8_t code, Ajouter ajouter) {
    if (code == PION_BLANC || code == PION_NOIR) {
        const int d0 = code == PION_BLANC ? 0 : 2;  // White men go up, Black men down
        for (int d = d0; d < d0 + 2; ++d)
            if (position.damier[voisins[d][s]] == VIDE) ajouter(voisins[d][s]);
        return;
    }
    for (int d = 0; d < NB_DIRECTIONS; ++d)
        for (uint8_t t = voisins[d][s]; position.damier[t] == VIDE; t = voisins[d][t]) ajouter(t);
}

// A direction value above 3: the king has not jumped yet.
constexpr uint8_t SANS_DIRECTION = 7;

template <class Enregistreur>
struct RecherchePrises {
    // A path of n jumps ends on arrivee; only the longest paths are kept.
    static void noter(uint8_t n, uint8_t arrivee) {
        if (n > position.prises_max) {
            Enregistreur::vider();
            position.prises_max = n;
        }
        Enregistreur::ajouter(arrivee);
    }

    // The man stands on s, about to make jump k. It captures backwards too, and a man that
    // reaches the far row in the middle of a capture carries on as a man.
    static void pion(uint8_t s, uint8_t k) {
        if (k > MAX_PRISES) return;  // the caller records the path as it stands
        for (int d = 0; d < NB_DIRECTIONS; ++d) {
            const uint8_t n = voisins[d][s];
            const uint8_t c = position.damier[n];
            if (!adverse(c)) continue;
            const uint8_t l = sauts[d][s];
            if (position.damier[l] != VIDE) continue;
            position.damier[n] =
                PRIS;  // stays on the board, so it can be neither retaken nor crossed
            position.damier[s] = VIDE;  // the first jump lifts the man off its square
            chemin_prise[k] = n;
            chemin_arrivee[k] = l;
            pion(l, k + 1);
            position.damier[n] = c;
            // A continuation from l was recorded deeper and raised prises_max above k.
            if (k >= position.prises_max) noter(k, l);
        }
    }

    // The king stands on s after k - 1 jumps, the last one in direction e. For k > 1 the
    // caller has put s into chemin_prise[k]; the slot is emptied once s has been recorded.
    static void dame(uint8_t s, uint8_t e, uint8_t k) {
        if (k > MAX_PRISES) {
            if (k > position.prises_max) noter(k - 1, s);
            return;
        }
        chemin_prise[k + 1] = 0;
        for (int d = 0; d < NB_DIRECTIONS; ++d) {
            if (d == 3 - e) continue;  // never straight back
            position.damier[s] = VIDE;
            uint8_t n = voisins[d][s];
            // Along the line of the last jump the farther squares are the caller's other
            // landing choices, so only the adjacent square is looked at.
            if (d != e)
                while (position.damier[n] == VIDE) n = voisins[d][n];
            const uint8_t c = position.damier[n];
            if (adverse(c) && position.damier[voisins[d][n]] == VIDE) {
                position.damier[n] = PRIS;
                chemin_prise[k] = n;
                for (uint8_t l = voisins[d][n]; position.damier[l] == VIDE; l = voisins[d][l]) {
                    chemin_prise[k + 1] = l;
                    chemin_arrivee[k] = l;
                    dame(l, d, k + 1);
                }
                position.damier[n] = c;
            }
            if (k > position.prises_max && chemin_prise[k] != 0) {
                noter(k - 1, chemin_prise[k]);
                chemin_prise[k] = 0;
            }
        }
    }
};
