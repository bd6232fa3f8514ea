#include "engine/time_budget.h"

#include <algorithm>

#include "engine/game_settings.h"
#include "engine/search_clock.h"

namespace {
constexpr int32_t SANS_LIMITE = 3200000;

int32_t sur_32_bits(int64_t secondes) {
    return static_cast<int32_t>(std::clamp<int64_t>(secondes, INT32_MIN, INT32_MAX));
}
}  // namespace

// From half-move 100 on the cap grows with the game; a long free time control would take it past
// 32 bits, where it is held.
int32_t limite_totale(int32_t coup, int32_t limite) {
    if (coup < 100) return limite;
    return sur_32_bits(int64_t{coup + 1} * limite / 100);
}

// The first 100 half-moves share the budget and every further block of 50 adds half of it; a
// move aims at nine tenths of what is left for its block, never above a tenth of the budget,
// and may run to five times its target. Worked in 64 bits: the budget of a long free time
// control times the blocks played passes 32 bits.
void fixer_budget_temps() {
    const int64_t tc = temps_calcul, tl = temps_limite, cc = coup_courant, u = temps_avant_coup;
    int64_t c;
    if (!analyse_en_cours) {
        if (cc < 100) {
            c = (tc - u) / (100 - cc);
        } else {
            const int64_t p = cc / 50;
            c = ((p + 1) * tc / 2 - u) / ((p + 1) * 50 - cc);
        }
        c = c * 9 / 10;
        if (c < 1 && tc != 50) c = 1;
        if (tc / 150 > c && tc / 150 + u < tl) c = tc / 150;
    } else {
        c = tc / 50;
    }
    if (tc / 10 < c) c = tc / 10;
    temps_cible = sur_32_bits(c);
    temps_max_coup = sur_32_bits(5 * c);
    temps_max_total = limite_totale(coup_courant, temps_limite);
    if (tc == BUDGET_SANS_LIMITE || reflexion_adverse) temps_cible = temps_max_coup = SANS_LIMITE;
}
