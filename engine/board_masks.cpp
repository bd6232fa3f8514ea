#include "engine/board_masks.h"

#include <cassert>

TMasquesDamier masques_damier{PLATEAU, 0, 0, 0, 0};

void calculer_masques() {
    masques_damier.fill(0);
    for (int s = 1; s <= NB_CASES; ++s) {
        assert(damier[s] <= DAME_NOIRE);
        masques_damier[damier[s]] |= bit_case(s);
    }
}

bool masques_a_jour() {
    const TMasquesDamier suivis = masques_damier;
    calculer_masques();
    const bool a_jour = suivis == masques_damier;
    masques_damier = suivis;
    return a_jour;
}

namespace {
template <int D>
constexpr bool pas_comme_voisins() {
    for (int s = 1; s <= NB_CASES; ++s) {
        const int v = voisins[D][s], l = voisins[D][v];
        if (pas<D>(bit_case(s)) != (v ? bit_case(v) : 0)) return false;
        if (saut<D>(bit_case(s)) != (v && l ? bit_case(l) : 0)) return false;
    }
    return true;
}
static_assert(pas_comme_voisins<0>() && pas_comme_voisins<1>() && pas_comme_voisins<2>() &&
              pas_comme_voisins<3>());
}  // namespace
