/*
 * Rebuilds the content masks from damier and compares them with the ones maintained during play.
 * The full check adds the border and the piece counts, while a compile-time check ties the shifts
 * to voisins.
 */
#include "engine/board_masks.h"

#include "engine/position.h"

#include <cassert>

void calculer_masques() {
    position.masques_damier.fill({});
    for (int s = 1; s <= NB_CASES; ++s) {
        assert(position.damier[s] <= DAME_NOIRE);
        position.masques_damier[position.damier[s]] |= masque_case[s];
    }
}

bool masques_a_jour() {
    const TMasquesDamier suivis = position.masques_damier;
    calculer_masques();
    const bool a_jour = suivis == position.masques_damier;
    // The tracked masks go back even when they differ, so the check changes nothing.
    position.masques_damier = suivis;
    return a_jour;
}

bool damier_coherent() {
    if (position.damier[0] != BORD || !masques_a_jour()) return false;
    for (uint8_t code = PION_BLANC; code <= DAME_NOIRE; ++code)
        if (nb_cases(position.masques_damier[code]) != position.nb_pieces[code]) return false;
    return true;
}

namespace {
template <int D>
constexpr bool pas_comme_voisins() {
    for (int s = 1; s <= NB_CASES; ++s) {
        const int v = voisins[D][s];
        // At an edge v is 0 and masque_case[0] is empty, so the shift must reach no square.
        if ((pas<D>(masque_case[s]) & PLATEAU) != masque_case[v]) return false;
        if (v != 0 && (saut<D>(masque_case[s]) & PLATEAU) != masque_case[voisins[D][v]])
            return false;
    }
    return true;
}
static_assert(pas_comme_voisins<0>() && pas_comme_voisins<1>() && pas_comme_voisins<2>() &&
              pas_comme_voisins<3>());
}  // namespace
