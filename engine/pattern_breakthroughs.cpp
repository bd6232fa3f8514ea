// The promotion-threat term: men one to four rows from crowning with their road free.
#include <algorithm>
#include <array>

#include "engine/pattern_formations.h"
#include "engine/pattern_view.h"
#include "engine/position.h"

namespace {
constexpr int LIMITE_PERCEES = 115;

// The kings that can stop a breakthrough are Black's for both colours' patterns: the image of
// these patterns keeps the test as it is in White's.
bool noirs_sans_dames() {
    return position.nb_pieces[DAME_NOIRE] == 0;
}
bool adverse_sans_pions(const TVue& v) {
    return position.nb_pieces[v.image_noire ? PION_BLANC : PION_NOIR] == 0;
}

// A man on row 2 (P2 to P6): L and R the crowning squares in front of it, BL and BR behind it,
// SL and SR the support squares (0: none). The image of P2 tests 70 where the mirror tests 72.
struct TRangee2 {
    int q, l, r, bl, br, sl, sr, image_l_b;
};
constexpr std::array<TRangee2, 5> rangee2{{
    {8, 1, 2, 13, 14, 20, 21, 70},
    {9, 2, 3, 14, 15, 20, 22, 0},
    {10, 3, 4, 15, 16, 21, 23, 0},
    {11, 4, 5, 16, 17, 22, 24, 0},
    {12, 5, 6, 17, 18, 23, 0, 0},
}};

int percee_rangee2(const TVue& v, const TRangee2& p) {
    if (!v.blanc(p.q)) return 0;
    if (v.vide(p.l) && v.vide(p.r)) return v.trait || (!v.noir(p.bl) && !v.noir(p.br)) ? 75 : 0;
    const int l_b = p.image_l_b ? v.sauf_image(p.l, p.image_l_b) : p.l;
    int e = 0;
    if (v.vide(p.r) && v.occupe(l_b) && v.occupe(p.br) && !v.noir(p.bl)) {
        if (p.sr == 0 || v.occupe(p.sr)) e += 35;
        if (v.trait) e += 40;
    } else if (v.vide(p.l) && v.occupe(p.r) && v.occupe(p.bl) && !v.noir(p.br)) {
        if (v.occupe(p.sl)) e += 35;
        if (v.trait) e += 40;
    }
    return e;
}

int percee_13(const TVue& v) {
    if (!v.blanc(13)) return 0;
    if (v.vides({7, 8, 1}) && (v.trait || (!v.noir(19) && !v.noir(20))))
        return 35 + (v.trait || !v.noir(14) ? 25 : 0);
    if (v.vide(7) && v.occupees({8, 19})) {
        if (v.trait) return 25;
        return v.noir(20) ? 0 : 30;
    }
    if (v.vide(8) && v.occupees({7, 20, 26}))
        return v.vides({1, 2, 14}) && (v.trait || (!v.noir(9) && !v.noir(10))) ? 25 : -25;
    return 0;
}

// A man on row 3 (P8 to P10): FL, FR ahead of it, CM in front of both with CL, CR beside it,
// SL, SR beside the man, BL, BR behind it, GL, GR beside FL and FR, KL, KR behind BL and BR.
struct TRangee3 {
    int q, fl, fr, cm, cl, cr, sl, sr, bl, br, gl, gr, hr, kl, kr;
};
constexpr std::array<TRangee3, 3> rangee3{{
    {14, 8, 9, 2, 1, 3, 13, 15, 20, 21, 7, 10, 11, 25, 27},
    {15, 9, 10, 3, 2, 4, 14, 16, 21, 22, 8, 11, 12, 26, 28},
    {16, 10, 11, 4, 3, 5, 15, 17, 22, 23, 9, 12, 13, 27, 29},
}};

int percee_rangee3(const TVue& v, const TRangee3& p) {
    if (!v.blanc(p.q)) return 0;
    if (v.vides({p.fl, p.fr, p.cm}) && (v.trait || (!v.noir(p.bl) && !v.noir(p.br)))) {
        int e = 20;
        if (v.vides({p.sl, p.cl})) {
            e += 20;
            if (v.trait || v.vides({p.gl, p.bl, p.br})) e += 20;
        } else if (v.vides({p.sr, p.cr})) {
            e += 20;
            if (v.trait || v.vides({p.gr, p.bl, p.hr})) e += 20;
        }
        return e;
    }
    if (v.vide(p.fl) && v.occupees({p.fr, p.bl, p.kl}))
        return v.vides({p.cl, p.cm, p.sl}) && (v.trait || (!v.noir(p.gl) && !v.noir(p.br))) ? 25
                                                                                            : -25;
    if (v.vide(p.fr) && v.occupees({p.fl, p.br, p.kr}))
        return v.vides({p.cm, p.cr, p.sr}) && (v.trait || (!v.noir(p.gr) && !v.noir(p.bl))) ? 25
                                                                                            : -25;
    return 0;
}

int percee_17(const TVue& v) {
    if (!v.blanc(17)) return 0;
    if (v.vides({11, 12, 5})) {
        int e = 20;
        if (v.vides({18, 4}) && (v.trait || (!v.noir(23) && !v.noir(24)))) {
            e += 20;
            if (v.trait || v.vides({10, 23, 24})) e += 20;
        } else if (v.vides({18, 6}) && (v.trait || v.vides({23, 24}))) {
            e += 50;
        }
        return e;
    }
    if (v.vide(11) && v.occupees({12, 23, 28}))
        return v.vides({4, 5, 16}) && (v.trait || v.vide(10)) ? 25 : -25;
    if (v.vide(12) && v.occupees({11, 24, 30})) return v.vides({5, 6, 18}) ? 25 : -25;
    if (v.noir(18) && v.noir(5)) {
        int e = 0;
        if (v.trait || v.vides({23, 24, 4, 30})) e += 40;
        if (v.vide(6) && v.trait) e += 55;
        return e;
    }
    return 0;
}

int percee_18(const TVue& v) {
    if (!v.blanc(18)) return 0;
    if (v.vides({5, 6})) {
        int e = 20;
        if (v.occupe(12) && (v.trait || v.occupe(17))) e += 20;
        if (!v.noir(17) && (v.trait || !v.noir(11))) {
            e += 10;
            if (adverse_sans_pions(v)) e += 30;
        }
        return e;
    }
    return v.vides({5, 12}) && v.occupees({6, 17}) && v.trait ? 10 : 0;
}

int percee_19(const TVue& v) {
    if (!v.blanc(19) || !v.vides({1, 7, 8, 13})) return 0;
    int e = 10;
    if (v.vide(2) || v.trait) e += 10;
    if (!v.noir(20)) {
        e += 25;
        if (v.trait || (!v.noir(14) && !v.noir(2))) e += 15;
    }
    return e;
}

int percee_20(const TVue& v) {
    if (!v.blanc(20) || !v.vides({1, 2, 8, 13, 14}) || !noirs_sans_dames()) return 0;
    int e = 15;
    if (v.noir(7) && v.noir(19)) {
        e += 5;
    } else if (v.vide(7) && !v.noir(19)) {
        e += 50;
    } else if (v.vide(9) && !v.noir(21)) {
        e += 25;
        if (v.vide(7)) e += 15;
    }
    return e;
}

// A man on row 4 (P15 to P17) with its road to the crowning row free.
struct TRoute {
    int q;
    std::array<int, 7> route;
    int x, y1, y2;
};
constexpr std::array<TRoute, 3> routes{{
    {21, {14, 15, 8, 9, 10, 3, 4}, 2, 20, 22},
    {22, {15, 16, 9, 10, 11, 4, 5}, 3, 21, 23},
    {23, {16, 17, 10, 11, 12, 5, 6}, 4, 22, 24},
}};

int percee_route(const TVue& v, const TRoute& p) {
    if (!v.blanc(p.q) || !noirs_sans_dames()) return 0;
    for (int s : p.route)
        if (!v.vide(s)) return 0;
    int e = 15;
    if (v.vide(p.x)) e += 15;
    if (v.vide(p.y1) || v.vide(p.y2)) e += 10;
    return e;
}

int percee_24(const TVue& v) {
    if (!v.blanc(24) || v.noir(18) || !v.vides({17, 12, 11, 6, 5}) || !noirs_sans_dames()) return 0;
    return v.vide(4) ? 60 : 25;
}

int percee_29(const TVue& v) {
    if (!v.blanc(v.sauf_image(29, 54)) || !v.vides({11, 12, 17, 23, 24}) || !noirs_sans_dames())
        return 0;
    if (v.noir(18) && v.noir(30)) return 13;
    if (!v.noir(30) && v.vides({18, 4, 5, 6})) return 43;
    return 8;
}

int percee_30(const TVue& v) {
    if (!v.blanc(v.sauf_image(30, 53)) || !v.vides({11, 12, 17, 23, 24, 18, 6, 5}) ||
        v.noir(v.sauf_image(29, 54)) || !noirs_sans_dames())
        return 0;
    return v.vide(4) ? 45 : 10;
}

// The corner in front of the right edge free.
int coin_libre(const TVue& v) {
    if (!v.vides({5, 6, 12, 18})) return 0;
    int e = 5;
    if (v.blanc(24)) {
        if (v.vide(17) || v.trait || v.occupe(v.sauf_image(30, 53))) e += 10;
        if (v.vide(17)) {
            e += 12;
            if (!(v.noir(11) && !v.trait && v.noir(4))) e += 15;
        }
    }
    return e;
}

int percees_vue(const TVue& v) {
    int e = v.blanc(7) && v.vide(1) ? 75 : 0;
    for (const TRangee2& p : rangee2) e += percee_rangee2(v, p);
    e += percee_13(v);
    for (const TRangee3& p : rangee3) e += percee_rangee3(v, p);
    e += percee_17(v) + percee_18(v) + percee_19(v) + percee_20(v);
    for (const TRoute& p : routes) e += percee_route(v, p);
    return e + percee_24(v) + percee_29(v) + percee_30(v) + coin_libre(v);
}
}  // namespace

int16_t eval_percees(uint8_t side, int ply) {
    const bool blanc = blanc_au_trait(side, ply);
    int e = percees_vue(TVue{false, blanc}) - percees_vue(TVue{true, !blanc});
    e = std::clamp(2 * e, -LIMITE_PERCEES, LIMITE_PERCEES);
    // The side to move converts its threat first.
    if ((blanc && e > 0) || (!blanc && e < 0)) e += e / 2;
    return static_cast<int16_t>(side == NOIR ? -e : e);
}
