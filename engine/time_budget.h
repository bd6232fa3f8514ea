// The thinking time of one move, from the budget of the game and the time already used.
#pragma once

#include <cstdint>

// A thinking budget of this many seconds means no limit on the time of a move.
constexpr int32_t BUDGET_SANS_LIMITE = 32000;

// The cap on a side's total seconds at half-move coup for the hard limit limite.
int32_t limite_totale(int32_t coup, int32_t limite);

// Sets temps_cible, temps_max_coup and temps_max_total (seconds) from temps_calcul,
// temps_limite, coup_courant, temps_avant_coup, the analysis and the pondering modes.
void fixer_budget_temps();
