#include "engine/time_budget.h"

#include "engine/game_settings.h"
#include "engine/search_clock.h"

namespace {
constexpr int32_t SANS_LIMITE = 3200000;
constexpr int32_t BUDGET_SANS_LIMITE = 32000;
}  // namespace

// The first 100 half-moves share the budget and every further block of 50 adds half of it; a
// move aims at nine tenths of what is left for its block, never above a tenth of the budget,
// and may run to five times its target.
void fixer_budget_temps() {
    const int32_t tc = temps_calcul, tl = temps_limite, cc = coup_courant, u = temps_avant_coup;
    int32_t c;
    if (!analyse_en_cours) {
        if (cc < 100) {
            c = (tc - u) / (100 - cc);
        } else {
            const int32_t p = cc / 50;
            c = ((p + 1) * tc / 2 - u) / ((p + 1) * 50 - cc);
        }
        c = c * 9 / 10;
        if (c < 1 && tc != 50) c = 1;
        if (tc / 150 > c && tc / 150 + u < tl) c = tc / 150;
    } else {
        c = tc / 50;
    }
    if (tc / 10 < c) c = tc / 10;
    temps_cible = c;
    temps_max_coup = 5 * c;
    temps_max_total = cc < 100 ? tl : (cc + 1) * tl / 100;
    if (tc == BUDGET_SANS_LIMITE || reflexion_adverse) temps_cible = temps_max_coup = SANS_LIMITE;
}
