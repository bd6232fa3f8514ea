// The computer's choice of a move: book, iterative deepening under the time budget.
#pragma once

#include <cstdint>
#include <functional>

// Results of reflechir besides a move index (0 .. nb_coups[1] - 1). They lie outside every
// index so that no list length can be taken for them.
constexpr int AUCUN_COUP = -1;   // no legal move, or a side without pieces
constexpr int COUP_UNIQUE = -2;  // one legal move: play liste_coups[1][0]; nothing was searched

// Chooses the move of `side` (0 White, 1 Black) in the position on damier. Returns an index
// into liste_coups[1] or one of the results above; dernier_score holds its score. An abandoned
// search (calcul_abandonne) returns 0 with dernier_score 0 and sets recherche_abandonnee.
int reflechir(uint8_t side);

// The index to play for a result of reflechir, or -1 when there is no move to play.
int indice_a_jouer(int resultat);

// True when the last reflechir ended because the user navigated away: its 0 is no move.
extern bool recherche_abandonnee;

// Set while reflechir runs. Window handlers that run inside its message pumping must not
// generate moves, evaluate or resize the tables then: they hand such work to
// differer_commande, and the caller of reflechir runs it with executer_commandes_differees
// once it has used the result.
extern bool recherche_en_cours;
void differer_commande(std::function<void()> commande);
void executer_commandes_differees();

// Puts the engine back in the state of a fresh start: empty tables, no killers, no scores or
// flags left from an earlier search. Tests and benchmarks start from it.
void reinitialiser_moteur();
