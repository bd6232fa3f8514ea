#include "engine/pattern_formations.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/board_masks.h"
#include "engine/game_phase.h"
#include "engine/position.h"

namespace {
constexpr int LIMITE_FORMATIONS = 70;

// Squares whose four neighbours all lie on the board.
constexpr std::array<bool, TAILLE_DAMIER> calculer_interieures() {
    std::array<bool, TAILLE_DAMIER> t{};
    for (int s = 1; s <= NB_CASES; ++s)
        t[s] = voisins[0][s] && voisins[1][s] && voisins[2][s] && voisins[3][s];
    return t;
}
constexpr std::array<bool, TAILLE_DAMIER> cases_interieures = calculer_interieures();

// The view's geometry on the masks: in Black's image every direction is its opposite. A square
// off the board lies in no mask, so it is never empty.

// The squares whose neighbour in the pattern's direction D lies in x.
template <bool NOIRE, int D>
TMasque voisin_dans(TMasque x) {
    return pas<(NOIRE ? D : 3 - D)>(x) & PLATEAU;
}
// The same two steps away, for squares whose first step lies on the board.
template <bool NOIRE, int D>
TMasque second_dans(TMasque x) {
    return saut<(NOIRE ? D : 3 - D)>(x) & PLATEAU;
}
// The squares whose square 12 lower in the pattern's numbers (two rows up, same column) lies
// in x.
template <bool NOIRE>
TMasque plus_haut_dans(TMasque x) {
    return (NOIRE ? x >> 13 : x << 13) & PLATEAU;
}
// The real squares of the pattern squares that pass the test.
template <bool NOIRE, class Test>
constexpr TMasque cases_vues(Test test) {
    TMasque m;
    for (int r = 1; r <= NB_CASES; ++r)
        if (test(NOIRE ? miroir(r) : r)) m |= masque_case[r];
    return m;
}

template <class... Masques>
[[gnu::always_inline]] inline int nb(Masques... m) {
    return static_cast<int>(nb_cases(m...));
}

// The terms of the men of the view (a white man in the pattern's words) on the inner squares
// of rows 3 to 11, all men at once: each term is a set of men and its weight.
template <bool NOIRE>
[[gnu::always_inline]] inline int formations_vue() {
    static constexpr TMasque EXAMINEES =
        cases_vues<NOIRE>([](int s) { return s >= 13 && cases_interieures[s]; });
    static constexpr TMasque APRES_18 = cases_vues<NOIRE>([](int s) { return s > 18; });
    static constexpr TMasque AVANT_54 = cases_vues<NOIRE>([](int s) { return s < 54; });
    const TMasque e = position.masques_damier[VIDE], occupees = PLATEAU & ~e;
    const TMasque n = position.masques_damier[NOIRE ? PION_BLANC : PION_NOIR];
    const TMasque w = position.masques_damier[NOIRE ? PION_NOIR : PION_BLANC];
    const TMasque m = w & EXAMINEES;
    const TMasque vide_hg = m & voisin_dans<NOIRE, 0>(e);
    const TMasque vide_hd = m & voisin_dans<NOIRE, 1>(e);
    const TMasque vide_bg = m & voisin_dans<NOIRE, 2>(e);
    const TMasque vide_bd = m & voisin_dans<NOIRE, 3>(e);
    const TMasque noir_hg = m & voisin_dans<NOIRE, 0>(n);
    const TMasque noir_hd = m & voisin_dans<NOIRE, 1>(n);
    const TMasque noir_bg = m & voisin_dans<NOIRE, 2>(n);
    const TMasque noir_bd = m & voisin_dans<NOIRE, 3>(n);
    const TMasque vides_derriere = vide_bg & vide_bd;
    const TMasque noir_plus_haut = plus_haut_dans<NOIRE>(n);

    // Holes behind: an empty square, deeper holes and both sides open cost more.
    int a = -2 * nb(vide_bg, vide_bd) - 4 * nb(vides_derriere) -
            3 * nb(vide_bg & second_dans<NOIRE, 2>(e), vide_bd & second_dans<NOIRE, 3>(e));

    // Lone triangle: two men ahead, nothing behind or beside them.
    const TMasque triangle = m & APRES_18 & voisin_dans<NOIRE, 0>(w) & voisin_dans<NOIRE, 1>(w) &
                             vides_derriere & ~second_dans<NOIRE, 0>(occupees) &
                             ~second_dans<NOIRE, 1>(occupees) & plus_haut_dans<NOIRE>(e);
    a -= (phase_jeu > 2 ? 40 : 20) * nb(triangle);
    a -= 15 * nb(triangle & voisin_dans<NOIRE, 0>(noir_plus_haut) &
                 voisin_dans<NOIRE, 1>(noir_plus_haut));

    // Men in take (a free square on one side, an enemy man on the other), the free squares
    // ahead, and a man stuck with nothing behind it.
    const TMasque ouvert_g = vide_hg & ~noir_bd, ouvert_d = vide_hd & ~noir_bg;
    const TMasque ferme = m & ~vide_hd & ~noir_hd & AVANT_54 & ~ouvert_g & vides_derriere;
    a -= 50 *
         nb((vide_hg & noir_bd) | (noir_hg & vide_bd), (vide_hd & noir_bg) | (noir_hd & vide_bg));
    a += 2 * nb(ouvert_g, ouvert_d);
    a -= 10 * nb(ferme);

    // Both squares ahead free in the middle rows: better still without enemy men in front.
    const TMasque quatre = ouvert_g & ouvert_d & APRES_18 & AVANT_54;
    const TMasque k1 = quatre & second_dans<NOIRE, 0>(n);
    const TMasque k2 = quatre & second_dans<NOIRE, 1>(n);
    a += 10 * nb(quatre) - 5 * nb(k1, k2);
    const TMasque menace = (k1 | k2) & noir_plus_haut & vides_derriere;
    a -= 5 * nb(menace) + 15 * nb(menace & k1 & k2);
    return a;
}
}  // namespace

AVEC_POPCOUNT int16_t eval_formations(uint8_t side) {
    assert(masques_a_jour());
    const int a = std::clamp(formations_vue<false>() - formations_vue<true>(), -LIMITE_FORMATIONS,
                             LIMITE_FORMATIONS);
    return static_cast<int16_t>(side == NOIR ? -a : a);
}
