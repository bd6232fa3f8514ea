#include "engine/pattern_formations.h"

#include <algorithm>
#include <array>

#include "engine/game_phase.h"
#include "engine/pattern_view.h"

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

int hg(int s) {
    return voisins[0][s];
}
int hd(int s) {
    return voisins[1][s];
}
int bg(int s) {
    return voisins[2][s];
}
int bd(int s) {
    return voisins[3][s];
}

// The terms of one white man (in the view's words) on the inner square s of rows 3 to 11.
int formation_pion(const TVue& v, int s) {
    const int fl = hg(s), fr = hd(s), bl = bg(s), br = bd(s);
    int a = 0;

    // Holes behind; a square off the board is never empty.
    if (v.vide(bl)) {
        a -= 2;
        if (v.vide(bg(bl))) a -= 3;
        if (v.vide(br)) a -= 2;
    }
    if (v.vide(br)) {
        a -= 2;
        if (v.vide(bd(br))) a -= 3;
        if (v.vide(bl)) a -= 2;
    }

    // Lone triangle: two men ahead, nothing behind or beside them.
    const auto libre = [&](int q) { return q == 0 || v.vide(q); };
    if (s > 18 && v.blanc(fl) && v.blanc(fr) && v.vide(bl) && v.vide(br) && libre(hg(fl)) &&
        libre(hd(fr)) && v.vide(s - 12)) {
        a -= 20;
        if (phase_jeu > 2) a -= 20;
        if (v.noir(fl - 12) && v.noir(fr - 12)) a -= 15;
    }

    // Men in take, and the free squares ahead (t).
    int t = 0;
    if (v.vide(fl)) {
        if (v.noir(br))
            a -= 50;
        else
            t += 2;
    } else if (v.noir(fl) && v.vide(br)) {
        a -= 50;
    }
    if (v.vide(fr)) {
        if (v.noir(bl))
            a -= 50;
        else
            t += 2;
    } else if (v.noir(fr)) {
        if (v.vide(bl)) a -= 50;
    } else if (s < 54 && t == 0 && v.vide(bl) && v.vide(br)) {
        a -= 10;
    }
    a += t;

    if (t == 4 && s > 18 && s < 54) {
        const int k = v.noir(hg(fl)) + v.noir(hd(fr));
        a += 5 * (2 - k);
        if (k > 0 && v.noir(s - 12) && v.vide(bl) && v.vide(br)) {
            a -= 5;
            if (k == 2) a -= 15;
        }
    }
    return a;
}

int formations_vue(const TVue& v) {
    int a = 0;
    for (int s = 13; s <= NB_CASES; ++s)
        if (cases_interieures[s] && v.blanc(s)) a += formation_pion(v, s);
    return a;
}
}  // namespace

int16_t eval_formations(uint8_t side) {
    const int a = std::clamp(formations_vue(TVue{false}) - formations_vue(TVue{true}),
                             -LIMITE_FORMATIONS, LIMITE_FORMATIONS);
    return static_cast<int16_t>(side == NOIR ? -a : a);
}
