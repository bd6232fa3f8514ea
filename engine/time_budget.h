// The thinking time of one move, from the budget of the game and the time already used.
#pragma once

// Sets temps_cible, temps_max_coup and temps_max_total (seconds) from temps_calcul,
// temps_limite, coup_courant, temps_avant_coup, the analysis and the pondering modes.
void fixer_budget_temps();
