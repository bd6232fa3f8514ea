// Computes the sixteen endgame databases by retrograde analysis with the engine's own move
// generator, and writes them in the engine's table layout into the output folder.
//
// Each material (the men and kings of each colour, two or three pieces, both sides present) is
// solved for both sides to move once every material it can turn into (captures, crowning) is
// solved. Inside a material the moves form a graph: every position's moves are generated once,
// the predecessors are kept, and results spread backwards from the positions whose outcome is
// known, nearest end first, so each distance is the exact length of best play.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/apply_move.h"
#include "engine/board.h"
#include "engine/endgame_databases.h"
#include "engine/file_writing.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"

namespace {

constexpr int PIECES_MAX = 3;
constexpr int DISTANCE_MAX = 127;  // the longest distance a byte can carry
constexpr uint8_t AUCUN = 255;

// A material: the board codes of its pieces in ascending order.
struct Materiel {
    std::array<uint8_t, PIECES_MAX> codes{};
    int nb = 0;

    int cle() const {
        int k = 0;
        for (int i = 0; i < nb; ++i) k = k * 5 + codes[i];
        return k * 4 + nb;
    }
    int hommes() const {
        return static_cast<int>(std::count_if(codes.begin(), codes.begin() + nb, [](uint8_t c) {
            return c == PION_BLANC || c == PION_NOIR;
        }));
    }
    // Positions of one side to move: 72^nb square tuples.
    uint32_t par_cote() const {
        uint32_t n = 1;
        for (int i = 0; i < nb; ++i) n *= NB_CASES;
        return n;
    }
};

struct Piece {
    uint8_t s;
    uint8_t code;
};
using Pieces = std::array<Piece, PIECES_MAX>;

// Position number: side × 72^nb + Σ (s_i - 1) × 72^i over the pieces sorted by code, then
// square; a tuple that is not so sorted, or that repeats a square, is not a position.
uint32_t numero(const Materiel& m, uint8_t cote, Pieces p) {
    const auto avant = [](const Piece& a, const Piece& b) {
        return a.code != b.code ? a.code < b.code : a.s < b.s;
    };
    for (int i = 1; i < m.nb; ++i)
        for (int j = i; j > 0 && avant(p[j], p[j - 1]); --j) std::swap(p[j], p[j - 1]);
    uint32_t n = 0;
    for (int i = m.nb - 1; i >= 0; --i) n = n * NB_CASES + (p[i].s - 1);
    return cote * m.par_cote() + n;
}

bool decoder(const Materiel& m, uint32_t n, uint8_t& cote, Pieces& p) {
    cote = static_cast<uint8_t>(n / m.par_cote());
    n %= m.par_cote();
    for (int i = 0; i < m.nb; ++i) {
        p[i] = {static_cast<uint8_t>(n % NB_CASES + 1), m.codes[i]};
        n /= NB_CASES;
        for (int j = 0; j < i; ++j)
            if (p[j].s == p[i].s || (p[j].code == p[i].code && p[j].s > p[i].s)) return false;
    }
    return true;
}

void poser(const Materiel& m, const Pieces& p) {
    position.damier.fill(VIDE);
    position.damier[0] = BORD;
    for (int i = 0; i < m.nb; ++i) position.damier[p[i].s] = p[i].code;
}

bool blanche(uint8_t code) {
    return code == PION_BLANC || code == DAME_BLANCHE;
}

// Every material of two or three pieces with both colours, in solving order: fewer pieces
// first, then fewer men (a capture removes a piece, a crowning turns a man into a king).
std::vector<Materiel> materiels() {
    std::vector<Materiel> liste;
    for (int nb = 2; nb <= PIECES_MAX; ++nb)
        for (int a = 1; a <= 4; ++a)
            for (int b = a; b <= 4; ++b)
                for (int c = b; c <= (nb == 3 ? 4 : b); ++c) {
                    Materiel m;
                    m.nb = nb;
                    m.codes = {static_cast<uint8_t>(a), static_cast<uint8_t>(b),
                               static_cast<uint8_t>(c)};
                    const int blancs = static_cast<int>(
                        std::count_if(m.codes.begin(), m.codes.begin() + nb, blanche));
                    if (blancs > 0 && blancs < nb) liste.push_back(m);
                }
    std::stable_sort(liste.begin(), liste.end(), [](const Materiel& x, const Materiel& y) {
        return x.nb != y.nb ? x.nb < y.nb : x.hommes() < y.hommes();
    });
    return liste;
}

// Results by material key: for each position, the byte of the table format.
std::array<std::vector<int8_t>, 5 * 5 * 5 * 4 + 4> resultats;

int8_t gain(int d) {
    return static_cast<int8_t>(d);
}
int8_t perte(int d) {
    return d == 0 ? FINALE_SANS_COUP : static_cast<int8_t>(-d);
}
int distance(int8_t v) {
    return v == FINALE_SANS_COUP ? 0 : (v < 0 ? -v : v);
}

// What the moves of one position lead to outside its own material.
struct Issues {
    uint8_t gain_min = AUCUN;  // shortest win through such a move
    uint8_t perte_max = 0;     // longest loss, should every move lose
    bool nulle = false;        // such a move leads to a draw
};

// The moves of every position of a material: the successors inside the material, in
// compressed rows, and what the other moves lead to (materials already solved).
struct Graphe {
    std::vector<uint8_t> valide;
    std::vector<Issues> issues;
    std::vector<uint32_t> debut;  // successors of n: suivants[debut[n] .. debut[n + 1])
    std::vector<uint32_t> suivants;
};

// The position after coup: its material, its pieces, and whether the side that moved has
// taken the opponent's last piece.
struct Successeur {
    Materiel m;
    Pieces p{};
    bool adverse_vide;
};

Successeur successeur(const Materiel& m, const Pieces& p, uint8_t cote, const TCoup& coup) {
    const TDamier avant = position.damier;
    appliquer_coup(coup);
    Successeur r{};
    std::array<int, DAME_NOIRE + 1> effectifs{};
    int reste = 0;
    for (int k = 0; k < m.nb; ++k) {
        const uint8_t s = p[k].s == coup.depart ? coup.arrivee : p[k].s;
        if (position.damier[s] == VIDE) continue;
        r.p[reste++] = {s, position.damier[s]};
        ++effectifs[position.damier[s]];
    }
    position.damier = avant;
    for (uint8_t c = PION_BLANC; c <= DAME_NOIRE; ++c)
        for (int k = 0; k < effectifs[c]; ++k) r.m.codes[r.m.nb++] = c;
    r.adverse_vide = cote == BLANC ? effectifs[PION_NOIR] + effectifs[DAME_NOIRE] == 0
                                   : effectifs[PION_BLANC] + effectifs[DAME_BLANCHE] == 0;
    return r;
}

Graphe explorer(const Materiel& m) {
    const uint32_t total = 2 * m.par_cote();
    Graphe g{std::vector<uint8_t>(total, 0),
             std::vector<Issues>(total),
             std::vector<uint32_t>(total + 1, 0),
             {}};
    Pieces p{};
    uint8_t cote = 0;
    for (uint32_t n = 0; n < total; ++n) {
        g.debut[n] = static_cast<uint32_t>(g.suivants.size());
        if (!decoder(m, n, cote, p)) continue;
        g.valide[n] = 1;
        poser(m, p);
        const uint8_t adverse = 1 - cote;
        const uint32_t nb = generer_coups(cote);
        for (uint32_t i = 0; i < nb; ++i) {
            const Successeur s = successeur(m, p, cote, liste_coups[listes.profondeur_noeud][i]);
            if (!s.adverse_vide && s.m.cle() == m.cle()) {
                g.suivants.push_back(numero(m, adverse, s.p));
                continue;
            }
            const int8_t v =
                s.adverse_vide ? FINALE_SANS_COUP : resultats[s.m.cle()][numero(s.m, adverse, s.p)];
            Issues& e = g.issues[n];
            if (v == 0)
                e.nulle = true;
            else if (v < 0)
                e.gain_min = static_cast<uint8_t>(std::min<int>(e.gain_min, distance(v) + 1));
            else
                e.perte_max = static_cast<uint8_t>(std::max<int>(e.perte_max, v + 1));
        }
    }
    g.debut[total] = static_cast<uint32_t>(g.suivants.size());
    return g;
}

// The same edges by their target, and for each position its inner moves not yet answered.
struct Predecesseurs {
    std::vector<uint32_t> debut;
    std::vector<uint32_t> liste;
    std::vector<uint16_t> restants;
};

Predecesseurs inverser(const Graphe& g) {
    const auto total = static_cast<uint32_t>(g.valide.size());
    Predecesseurs r{std::vector<uint32_t>(total + 1, 0), std::vector<uint32_t>(g.suivants.size()),
                    std::vector<uint16_t>(total, 0)};
    for (uint32_t q : g.suivants) ++r.debut[q + 1];
    for (uint32_t n = 0; n < total; ++n) r.debut[n + 1] += r.debut[n];
    std::vector<uint32_t> place(r.debut.begin(), r.debut.end() - 1);
    for (uint32_t n = 0; n < total; ++n) {
        r.restants[n] = static_cast<uint16_t>(g.debut[n + 1] - g.debut[n]);
        for (uint32_t k = g.debut[n]; k < g.debut[n + 1]; ++k) r.liste[place[g.suivants[k]]++] = n;
    }
    return r;
}

// Spreads the results backwards, nearest end first: a position is won as soon as one move
// reaches a lost position, lost once every move reaches a won one. What is never reached is a
// draw. A position may be queued more than once; its first answer is the nearest.
std::vector<int8_t> propager(const Graphe& g, Predecesseurs& pred) {
    struct Attente {
        uint32_t n;
        bool gagne;
    };
    std::vector<std::vector<Attente>> seaux(DISTANCE_MAX + 2);
    const auto perdue_si_tout_gagne = [&](uint32_t n, int d) {
        const Issues& e = g.issues[n];
        if (pred.restants[n] == 0 && !e.nulle && e.gain_min == AUCUN)
            seaux[std::max<int>(d, e.perte_max)].push_back({n, false});
    };
    const auto total = static_cast<uint32_t>(g.valide.size());
    for (uint32_t n = 0; n < total; ++n) {
        if (!g.valide[n]) continue;
        if (g.issues[n].gain_min != AUCUN) seaux[g.issues[n].gain_min].push_back({n, true});
        perdue_si_tout_gagne(n, 0);
    }

    std::vector<int8_t> v(total, 0);
    std::vector<uint8_t> resolue(total, 0);
    for (int d = 0; d <= DISTANCE_MAX + 1; ++d)
        for (size_t i = 0; i < seaux[d].size(); ++i) {
            const Attente a = seaux[d][i];
            if (resolue[a.n]) continue;
            if (d > DISTANCE_MAX) erreur_fatale("make_endgame_databases: a distance above 127");
            resolue[a.n] = 1;
            v[a.n] = a.gagne ? gain(d) : perte(d);
            for (uint32_t k = pred.debut[a.n]; k < pred.debut[a.n + 1]; ++k) {
                const uint32_t r = pred.liste[k];
                if (resolue[r]) continue;
                if (!a.gagne)
                    seaux[d + 1].push_back({r, true});
                else if (--pred.restants[r] == 0)
                    perdue_si_tout_gagne(r, d + 1);
            }
        }
    return v;
}

void resoudre(const Materiel& m) {
    Graphe g = explorer(m);
    Predecesseurs pred = inverser(g);
    g.suivants = {};
    resultats[m.cle()] = propager(g, pred);
}

// Lays the White-to-move results of every material into the engine's tables; the engine's own
// indexing places each position.
void ranger(const Materiel& m) {
    Pieces p{};
    uint8_t cote = 0;
    for (uint32_t n = 0; n < m.par_cote(); ++n) {
        if (!decoder(m, n, cote, p)) continue;
        poser(m, p);
        const auto place = position_finale(BLANC);
        if (!place) erreur_fatale("make_endgame_databases: a material without a table");
        table_finale(place->table)[place->indice] = resultats[m.cle()][n];
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_endgame_databases <output folder>\n");
        return 2;
    }
    const auto debut = std::chrono::steady_clock::now();
    // Below the root and with no iteration running, the generator leaves its lists unordered.
    init_listes();
    listes.profondeur_noeud = 2;
    for (const Materiel& m : materiels()) resoudre(m);
    for (const Materiel& m : materiels()) ranger(m);
    for (int i = 0; i < NB_FINALES; ++i) {
        const auto t = table_finale(static_cast<IndiceFinale>(i));
        const std::string chemin = std::string(argv[1]) + "/" + descriptions_finales[i].fichier;
        if (!ecrire_fichier_entier(chemin, t.data(), t.size())) {
            std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
            return 1;
        }
    }
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    std::printf("endgame databases: %.1f s\n", duree.count());
    return 0;
}
