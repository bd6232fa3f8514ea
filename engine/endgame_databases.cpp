/*
 * Loads the endgame tables into one static block and turns the position on damier into a table and
 * a byte offset. A probe counts the pieces by kind from the side to move's view, finds the table
 * with the same counts, orders the squares as its file name does and applies the index formula of
 * its shape. The byte found becomes a search score, negated when the root side is not to move.
 * Loading happens on the first probe with few enough pieces, and a table whose read did not
 * complete gives no result.
 */
#include "engine/endgame_databases.h"

#include <cstdio>

#include "engine/board.h"
#include "engine/error_box.h"
#include "engine/position.h"
#include "engine/scores.h"

uint8_t finales_chargees = 0;

namespace {
constexpr int32_t NB_PAIRES = NB_CASES * (NB_CASES - 1) / 2;  // 2556

// The three index formulas, squares 1 to 72.
constexpr int32_t indice_deux(int a, int b) {
    // Squares count from 1 here, so the largest index is 72 * 72 + 71 = 5255.
    return NB_CASES * a + b;
}
constexpr int32_t indice_paire(int s1, int s2, int t) {
    // Needs s1 < s2. Pairs are numbered by their higher square: (1,2) gives 0, (1,3) gives 1,
    // (2,3) gives 2. Each square t of the single piece then owns a block of 2556 pairs.
    return (s1 - 1) + (s2 - 1) * (s2 - 2) / 2 + NB_PAIRES * (t - 1);
}
constexpr int32_t indice_trois(int x, int y, int z) {
    return NB_CASES * NB_CASES * (x - 1) + NB_CASES * (y - 1) + (z - 1);
}
// Each size is the largest index that distinct squares reach, plus 1.
constexpr int32_t TAILLE_DEUX = indice_deux(72, 71) + 1;
constexpr int32_t TAILLE_PAIRE = indice_paire(70, 71, 72) + 1;
constexpr int32_t TAILLE_TROIS = indice_trois(72, 71, 70) + 1;
static_assert(TAILLE_DEUX == 5256 && TAILLE_PAIRE == 183961 && TAILLE_TROIS == 373174);

// Piece kinds from the side to move's view: its man, its king, the other's man, the other's king.
constexpr int NB_GENRES = 4;
constexpr int genre(TPieceFinale p) {
    return (p.adverse ? 2 : 0) + (p.dame ? 1 : 0);
}

// "pdod": the side to move's pieces, "o", the other side's; "d" a king, "p" a man.
consteval TDescriptionFinale decrire(const char* fichier) {
    // Runs at compile time on the name up to its dot; a fourth piece would write past the array
    // and stop the build.
    TDescriptionFinale d{fichier, FormeFinale::deux, 0, 0, {}, false};
    bool adverse = false;
    for (const char* c = fichier; *c != '.'; ++c) {
        if (*c == 'o') {
            adverse = true;
            continue;
        }
        d.pieces[d.nb_pieces++] = {adverse, *c == 'd'};
        // Men advance in opposite directions for the two colours, so a table with a man needs the
        // half turn; kings move alike both ways.
        if (*c == 'p') d.demi_tour = true;
    }
    if (d.nb_pieces == 2) {
        // Pieces of one kind are neighbours in the name, so two comparisons find a pair: "dodd"
        // gives kinds 1, 3, 3 and is a pair, "pdod" gives 0, 1, 3 and is three unlike pieces.
        d.taille = TAILLE_DEUX;
    } else if (genre(d.pieces[0]) == genre(d.pieces[1]) ||
               genre(d.pieces[1]) == genre(d.pieces[2])) {
        d.forme = FormeFinale::paire;
        d.taille = TAILLE_PAIRE;
    } else {
        d.forme = FormeFinale::trois;
        d.taille = TAILLE_TROIS;
    }
    return d;
}

consteval int32_t taille_totale(const std::array<TDescriptionFinale, NB_FINALES>& ds) {
    int32_t t = 0;
    for (const auto& d : ds) t += d.taille;
    return t;
}
}  // namespace

constexpr std::array<TDescriptionFinale, NB_FINALES> descriptions_finales = {
    decrire("dod.bic"),  decrire("dop.bic"),  decrire("pod.bic"),  decrire("pop.bic"),
    decrire("ddod.bic"), decrire("dodd.bic"), decrire("ddop.bic"), decrire("podd.bic"),
    decrire("pdod.bic"), decrire("dopd.bic"), decrire("pdop.bic"), decrire("popd.bic"),
    decrire("ppod.bic"), decrire("dopp.bic"), decrire("ppop.bic"), decrire("popp.bic"),
};

namespace {
constexpr int32_t TAILLE_FINALES = taille_totale(descriptions_finales);
static_assert(TAILLE_FINALES == 2985408);

// The tables lie end to end in IndiceFinale order; debut_table finds a start by adding the sizes
// before it.
std::array<int8_t, TAILLE_FINALES> donnees_finales{};
std::array<bool, NB_FINALES> lue{};
std::array<bool, NB_FINALES> signalee{};

int32_t debut_table(IndiceFinale i) {
    int32_t debut = 0;
    for (int j = 0; j < i; ++j) debut += descriptions_finales[j].taille;
    return debut;
}

bool lire_table(IndiceFinale i) {
    const TDescriptionFinale& d = descriptions_finales[i];
    std::FILE* f = std::fopen(d.fichier, "rb");
    if (!f) return false;
    // Measuring the size leaves the file at its end, hence the seek back to the start before
    // reading.
    const bool taille_exacte = std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) == d.taille &&
                               std::fseek(f, 0, SEEK_SET) == 0;
    const std::span<int8_t> table = table_finale(i);
    const bool complete =
        taille_exacte && std::fread(table.data(), 1, table.size(), f) == table.size();
    std::fclose(f);
    return complete;
}

// Kind counts of each table, to match the material on the board.
std::array<int, NB_GENRES> effectifs(const TDescriptionFinale& d) {
    std::array<int, NB_GENRES> n{};
    for (int k = 0; k < d.nb_pieces; ++k) ++n[genre(d.pieces[k])];
    return n;
}
}  // namespace

std::span<int8_t> table_finale(IndiceFinale i) {
    return {donnees_finales.data() + debut_table(i),
            static_cast<std::size_t>(descriptions_finales[i].taille)};
}

bool finale_lue(IndiceFinale i) {
    return lue[i];
}

void charger_finales() {
    for (int i = 0; i < NB_FINALES; ++i) {
        // Set again on every load, so a file that has become readable is used, while signalee
        // keeps a repeated failure from being reported twice.
        lue[i] = lire_table(static_cast<IndiceFinale>(i));
        if (!lue[i] && !signalee[i]) {
            signalee[i] = true;
            message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
        }
    }
}

void reinitialiser_finales() {
    donnees_finales.fill(0);
    lue.fill(false);
    signalee.fill(false);
    finales_chargees = 0;
}

std::optional<TPositionFinale> position_finale(uint8_t cote_trait) {
    // Board code to kind: the side to move's pieces first.
    std::array<int, BORD> genre_code{};
    const bool blanc = cote_trait != NOIR;
    genre_code[blanc ? PION_BLANC : PION_NOIR] = 0;
    genre_code[blanc ? DAME_BLANCHE : DAME_NOIRE] = 1;
    genre_code[blanc ? PION_NOIR : PION_BLANC] = 2;
    genre_code[blanc ? DAME_NOIRE : DAME_BLANCHE] = 3;

    // Squares of each kind, ascending; one pass over the board.
    std::array<std::array<int, 3>, NB_GENRES> cases{};
    std::array<int, NB_GENRES> n{};
    int total = 0;
    for (int s = 1; s <= NB_CASES; ++s) {
        // Empty squares must be skipped first: genre_code maps VIDE to 0, the kind of the side to
        // move's man.
        if (position.damier[s] == VIDE) continue;
        // Stopping at the fourth piece also keeps each kind within its three slots.
        if (++total > 3) return std::nullopt;
        const int g = genre_code[position.damier[s]];
        cases[g][n[g]++] = s;
    }

    int i = 0;
    while (i < NB_FINALES && effectifs(descriptions_finales[i]) != n) ++i;
    // Material with no table ends here, such as three pieces of one side.
    if (i == NB_FINALES) return std::nullopt;
    const TDescriptionFinale& d = descriptions_finales[i];

    // The half turn reverses the order within a kind, which keeps a pair ascending.
    if (!blanc && d.demi_tour)
        for (int g = 0; g < NB_GENRES; ++g) {
            for (int k = 0; k < n[g]; ++k) cases[g][k] = miroir(cases[g][k]);
            // Squares 5 and 20 turn into 68 and 53, so they are swapped to 53 and 68 for
            // indice_paire.
            if (n[g] == 2) std::swap(cases[g][0], cases[g][1]);
        }

    std::array<int, 3> sq{};  // squares in the order of the file name
    std::array<int, NB_GENRES> pris{};
    for (int k = 0; k < d.nb_pieces; ++k) {
        const int g = genre(d.pieces[k]);
        // pris counts the squares already used of each kind, so a pair is handed out in ascending
        // order.
        sq[k] = cases[g][pris[g]++];
    }

    int32_t indice = 0;
    switch (d.forme) {
        case FormeFinale::deux:
            indice = indice_deux(sq[0], sq[1]);
            break;
        case FormeFinale::paire:
            // The pair comes first in the formula wherever it stands in the name: "ddod" passes
            // pieces 0, 1, 2 and "dodd" passes 1, 2, 0.
            indice = genre(d.pieces[0]) == genre(d.pieces[1]) ? indice_paire(sq[0], sq[1], sq[2])
                                                              : indice_paire(sq[1], sq[2], sq[0]);
            break;
        case FormeFinale::trois:
            indice = indice_trois(sq[0], sq[1], sq[2]);
            break;
    }
    return TPositionFinale{static_cast<IndiceFinale>(i), indice};
}

std::optional<int8_t> valeur_finale(uint8_t cote_trait) {
    const auto p = position_finale(cote_trait);
    if (!p || !lue[p->table]) return std::nullopt;
    return table_finale(p->table)[p->indice];
}

int16_t score_finale(int8_t v, int ply) {
    // Quicker wins score higher: v = 3 at ply 5 gives SCORE_GAIN - 8.
    if (v > 0) return static_cast<int16_t>(SCORE_GAIN - v - ply);
    if (v == 0) return 0;
    // Slower losses score higher: v = -4 at ply 5 gives -SCORE_GAIN + 9. FINALE_SANS_COUP counts
    // as distance 0, not 128.
    const int distance = v == FINALE_SANS_COUP ? 0 : -v;
    return static_cast<int16_t>(-SCORE_GAIN + distance + ply);
}

std::optional<int16_t> sonder_finale(uint8_t side, int8_t ply) {
    constexpr int PIECES_MAX_CHARGEMENT = 4;
    // Four pieces are enough to trigger loading although the tables stop at three, so they are in
    // memory before a capture leads into them.
    if (nb_pieces_total() > PIECES_MAX_CHARGEMENT) return std::nullopt;
    if (finales_chargees == 0) {
        // Set whatever the outcome, so missing files are not tried again at every node; they are
        // retried once the flag is cleared.
        finales_chargees = 1;
        charger_finales();
    }
    const bool racine_au_trait = ply % 2 == 1;
    // side is the root side, to move at odd plies; at even plies 1 - side gives its opponent.
    const auto v = valeur_finale(racine_au_trait ? side : 1 - side);
    if (!v) return std::nullopt;
    const int16_t score = score_finale(*v, ply);
    return racine_au_trait ? score : static_cast<int16_t>(-score);
}
