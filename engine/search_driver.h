// The computer's choice of a move: book, iterative deepening under the time budget.
#pragma once

#include <cstdint>
#include <functional>

// How reflechir ended. The index alone cannot tell: a root list can hold more moves than the
// codes COUP_UNIQUE and AUCUN_COUP, and an abandoned search returns the index 0.
enum class TIssueReflexion : uint8_t {
    coup,         // a move chosen by the book or the search
    coup_unique,  // one legal move: nothing was searched
    aucun_coup,   // no legal move, or a side without pieces
    abandon,      // calcul_abandonne: index 0 and dernier_score 0, not a move to play
};

struct TChoixCoup {
    TIssueReflexion issue;
    uint32_t indice;  // into liste_coups[1]; 0 for a single move, an abandon or no move

    // True when liste_coups[1][indice] is to be played.
    bool a_jouer() const {
        return issue == TIssueReflexion::coup || issue == TIssueReflexion::coup_unique;
    }
};

// dernier_score after an analysis search of a position with a single legal move, which the
// engine does not search (only where the walk began).
constexpr int16_t MARQUE_COUP_UNIQUE = 32001;

// Chooses the move of `side` (0 White, 1 Black) in the position on damier; dernier_score holds
// its score from that side's view, liste_coups[1] the list the index refers to.
TChoixCoup reflechir(uint8_t side);

// Set while reflechir runs. Window handlers that run inside its message pumping must not
// generate moves, evaluate or resize the tables then: they hand such work to
// differer_commande, and the caller of reflechir runs it with executer_commandes_differees
// once it has used the result.
extern bool recherche_en_cours;
void differer_commande(std::function<void()> commande);
void executer_commandes_differees();
// Whether a command waits for the search to end (a caller that runs several searches in a row
// stops before the next one when it does).
bool commandes_differees_en_attente();

// Puts the engine back in the state of a fresh start: empty tables, no killers, no scores or
// flags left from an earlier search. Tests and benchmarks start from it.
void reinitialiser_moteur();
