// Games of the engine against itself: the match and endgame benchmarks and the tuning tool play
// them, once the engine is up (demarrer_moteur, bench/engine_setup.h). Each side is its own engine:
// its level, its parameter block, its own empty transposition table at every move and its own last
// score.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "tools/parameter_sets.h"

// Budgets 1 to 5 are the fixed-depth levels (budget k searches k + 1 plies).
constexpr int32_t BUDGET_PROFONDEUR_MAX = 5;

struct TJoueur {
    // temps_calcul: a fixed depth of budget + 1 plies up to BUDGET_PROFONDEUR_MAX, else the
    // seconds for the whole game. A fixed depth is searched on a clock that stands still, so
    // that it is reached whatever the load of the machine and a game always repeats.
    int32_t budget = 3;
    TBlocParametres parametres = parametres_accordes();
};

struct TReglesPartie {
    // A game still running after this many half-moves of its own is a draw.
    int demi_coups_max = 300;
    // A position of the endgame databases ends the game with their result.
    bool arbitrer_par_finales = false;
};

struct TIssuePartie {
    double points_blanc;  // 1 White wins, 0.5 a draw, 0 Black wins
    int demi_coups;       // played from the position the game started from
};

// Called before every move with the position on damier, its side to move in trait and the
// destination of the move that led to it in case_arrivee.
using TObservateur = std::function<void()>;

// The start position followed by a number of random half-moves between min and max, all drawn
// from the seed: the same seed always gives the same opening.
void poser_ouverture(uint32_t graine, int demi_coups_min, int demi_coups_max);
// A position in the notation of position_notation.h; false when it cannot be read.
bool poser_position(std::string_view position);
// A position on a board.
void poser_damier(const TDamier& plateau, uint8_t side);

// Plays the game on from the position set up.
TIssuePartie jouer_partie(const TJoueur& blanc, const TJoueur& noir, const TReglesPartie& regles,
                          const TObservateur& observateur = {});
