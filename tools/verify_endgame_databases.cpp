// Checks the endgame databases in the current folder: every stored byte must be what one ply
// of look-ahead over the tables' own bytes gives. Since distances only grow away from the
// positions where the game ends, a table that passes everywhere holds the exact results.
#include <cstdio>
#include <optional>

#include "engine/apply_move.h"
#include "engine/board.h"
#include "engine/endgame_databases.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"

namespace {

int distance(int8_t v) {
    return v == FINALE_SANS_COUP ? 0 : (v < 0 ? -v : v);
}

bool sans_pieces_noires() {
    for (int s = 1; s <= NB_CASES; ++s)
        if (position.damier[s] == PION_NOIR || position.damier[s] == DAME_NOIRE) return false;
    return true;
}

// The byte the position on damier must hold, White to move, from its successors' bytes.
std::optional<int8_t> attendu() {
    const uint32_t n = generer_coups(BLANC);
    if (n == 0) return FINALE_SANS_COUP;
    const TDamier avant = position.damier;
    int gain = 0, perte = 0;
    bool nulle = false;
    for (uint32_t i = 0; i < n; ++i) {
        appliquer_coup(liste_coups[listes.profondeur_noeud][i]);
        const std::optional<int8_t> v =
            sans_pieces_noires() ? std::optional<int8_t>(FINALE_SANS_COUP) : valeur_finale(NOIR);
        position.damier = avant;
        if (!v) return std::nullopt;
        if (*v < 0 && (gain == 0 || distance(*v) + 1 < gain)) gain = distance(*v) + 1;
        if (*v == 0) nulle = true;
        if (*v > 0 && *v + 1 > perte) perte = *v + 1;
    }
    if (gain > 0) return static_cast<int8_t>(gain);
    if (nulle) return 0;
    return static_cast<int8_t>(-perte);
}

// Every placement of the table's pieces on distinct squares, White to move; a like pair is
// placed once, lower square first.
int verifier(IndiceFinale i, long& positions) {
    const TDescriptionFinale& d = descriptions_finales[i];
    const auto code = [&](int k) -> uint8_t {
        const TPieceFinale p = d.pieces[k];
        return p.adverse ? (p.dame ? DAME_NOIRE : PION_NOIR) : (p.dame ? DAME_BLANCHE : PION_BLANC);
    };
    int erreurs = 0;
    const int dernier = d.nb_pieces == 3 ? NB_CASES : 1;
    for (int a = 1; a <= NB_CASES; ++a)
        for (int b = 1; b <= NB_CASES; ++b)
            for (int c = 1; c <= dernier; ++c) {
                const int cases[3] = {a, b, c};
                position.damier.fill(VIDE);
                position.damier[0] = BORD;
                bool valide = true;
                for (int k = 0; k < d.nb_pieces && valide; ++k) {
                    valide = position.damier[cases[k]] == VIDE &&
                             !(k > 0 && code(k) == code(k - 1) && cases[k] < cases[k - 1]);
                    position.damier[cases[k]] = code(k);
                }
                if (!valide) continue;
                ++positions;
                const auto place = position_finale(BLANC);
                const std::optional<int8_t> v = attendu();
                const int8_t lu = table_finale(i)[place->indice];
                if (place->table == i && v == lu) continue;
                if (++erreurs <= 5)
                    std::printf("%s: squares %d %d %d hold %d, one ply gives %d\n", d.fichier, a, b,
                                d.nb_pieces == 3 ? c : 0, lu, v ? *v : 999);
            }
    return erreurs;
}

}  // namespace

int main() {
    charger_finales();
    init_listes();
    listes.profondeur_noeud = 2;
    int erreurs = 0;
    long positions = 0;
    for (int i = 0; i < NB_FINALES; ++i) {
        const auto t = static_cast<IndiceFinale>(i);
        if (!finale_lue(t)) {
            std::printf("%s: missing or of the wrong size\n", descriptions_finales[i].fichier);
            ++erreurs;
            continue;
        }
        erreurs += verifier(t, positions);
    }
    std::printf("%ld positions checked, %d errors\n", positions, erreurs);
    return erreurs == 0 ? 0 : 1;
}
