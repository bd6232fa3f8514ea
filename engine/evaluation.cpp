#include "engine/evaluation.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/board_masks.h"
#include "engine/game_phase.h"
#include "engine/move_lists.h"
#include "engine/pattern_formations.h"
#include "engine/pattern_structures.h"
#include "engine/position.h"
#include "engine/scores.h"

namespace {
constexpr int MARGE_PARESSEUSE = 185;
constexpr int LIMITE_POSITION = 45;
constexpr int LIMITE_TERMES = 170;
constexpr int LIMITE_PERCEES_CALME = 8;  // the formations count only while no man breaks through
// eval_statique evaluates as the search does at an even ply: the lazy exit never fires there.
constexpr int PLY_STATIQUE = 2;
constexpr int PIECES_FINALE = 5;

struct TComptes {
    int pb = position.nb_pieces[PION_BLANC], db = position.nb_pieces[DAME_BLANCHE];
    int pn = position.nb_pieces[PION_NOIR], dn = position.nb_pieces[DAME_NOIRE];
    int pieces() const { return pb + db + pn + dn; }
    int pions() const { return pb + pn; }
};

// A king is worth more as the board empties, and more again when it is the only one.
int valeur_dame(const TComptes& c) {
    constexpr std::array<int, 4> par_phase{260, 290, 310, 330};
    int k = 2 * par_phase[phase_par_nombre(c.pieces())];
    if (c.db + c.dn == 1) k += 30;
    return k;
}

// Each side wants at least as many men as the other in the wings of its own half, and more
// in the wings of the other half.
int ailes(const TTermesCourants& t) {
    int n = 0;
    const auto perte = [](int d) { return d < 0 ? 15 * d : 0; };
    const auto gain = [](int d) { return d > 0 ? 15 * d : 0; };
    n += perte(t.zones_cote[1] - t.zones_adverse[4]);
    n += perte(t.zones_cote[2] - t.zones_adverse[3]);
    n += gain(t.zones_cote[4] - t.zones_adverse[1]);
    n += gain(t.zones_cote[3] - t.zones_adverse[2]);
    return n;
}

// The piece that just moved stands with a free square on one side of a diagonal and an enemy
// piece of its kind on the other: it can be taken at once (the codes of a man and an enemy man,
// or of a king and an enemy king, differ by 2; so do a white king and an empty square).
int piece_jouee(int ply) {
    const int q = derniere_arrivee;
    for (int d = 0; d < NB_DIRECTIONS; ++d) {
        const int a = voisins[d][q], o = voisins[3 - d][q];
        if (position.damier[a] == VIDE && std::abs(position.damier[q] - position.damier[o]) == 2)
            return ply % 2 != 0 ? -100 : 100;
    }
    return 0;
}

// Drawish king endings are scaled down: the divisor of the first row that matches, else 1.
int diviseur_finale(const TComptes& c) {
    if (c.pb == 0 && c.pn == 0 && c.db + c.dn == 4) return 8;
    struct TRangee {
        int db, pb_min, pb_max, dn, pn_min, pn_max, diviseur;
    };
    constexpr std::array<TRangee, 10> rangees{{
        {1, 0, 2, 1, 0, 0, 8},
        {1, 0, 0, 1, 0, 2, 8},
        {2, 1, 1, 1, 0, 0, 8},
        {2, 0, 0, 1, 1, 1, 8},
        {1, 0, 0, 2, 1, 1, 8},
        {1, 1, 1, 2, 0, 0, 8},
        {1, 2, 2, 1, 1, 1, 4},
        {1, 1, 1, 1, 2, 2, 4},
        {2, 0, 1, 1, 0, 1, 4},
        {1, 0, 1, 2, 0, 1, 4},
    }};
    for (const TRangee& r : rangees)
        if (c.db == r.db && c.dn == r.dn && c.pb >= r.pb_min && c.pb <= r.pb_max &&
            c.pn >= r.pn_min && c.pn <= r.pn_max)
            return r.diviseur;
    return 1;
}
}  // namespace

int16_t evaluer_termes(const TTermesCourants& t, int ply, uint8_t side, int16_t alpha,
                       int16_t beta) {
    const TComptes c;
    const int materiel = (c.pb - c.pn) * VALEUR_PION + (c.db - c.dn) * valeur_dame(c);
    const auto m = static_cast<int16_t>(side == NOIR ? -materiel : materiel);
    if (ply % 2 != 0 ? m <= alpha - MARGE_PARESSEUSE : m >= beta + MARGE_PARESSEUSE) return m;

    const int v = eval_percees(side, ply);
    int n = 2 * t.score_tables;
    n += poids_tempo[indice_table_phase(phase_par_nombre(c.pions()))] * t.score_tempo;
    if (c.pieces() > seuils_phase[2]) {
        n += 5 * (t.centre_cote - t.centre_adverse);
        n += 8 * (std::abs(t.zones_adverse[1] - t.zones_adverse[2]) -
                  std::abs(t.zones_cote[1] - t.zones_cote[2]));
        n = std::clamp(n, -LIMITE_POSITION, LIMITE_POSITION);
    }
    if (c.pieces() > seuils_phase[0]) n += ailes(t);
    if (phase_jeu < 3) n += eval_structures(side, ply);
    if (v >= -LIMITE_PERCEES_CALME && v <= LIMITE_PERCEES_CALME) n += eval_formations(side);
    if (ply > 2) n += piece_jouee(ply);
    n = std::clamp(n, -LIMITE_TERMES, LIMITE_TERMES) + v;

    // A man each and three kings: the advanced man decides.
    if (c.pb == 1 && c.pn == 1 && ((c.db == 2 && c.dn == 1) || (c.db == 1 && c.dn == 2)))
        n += 25 * t.score_tempo;
    // In the final phase a root move by a man is worth 30 to the man's owner.
    if (phase_jeu == 3 && (piece_racine == PION_BLANC || piece_racine == PION_NOIR))
        n += cote_piece(piece_racine) == side ? 30 : -30;
    n += m;

    if (n < LIMITE_DECIDE && n > -LIMITE_DECIDE && c.pieces() <= PIECES_FINALE && c.db > 0 &&
        c.dn > 0)
        n /= diviseur_finale(c);
    return static_cast<int16_t>(n);
}

int16_t evaluer(uint8_t side, int16_t alpha, int16_t beta) {
    return evaluer_termes(position.termes_courants, static_cast<int8_t>(listes.profondeur_noeud),
                          side, alpha, beta);
}

int16_t eval_statique(int side) {
    calculer_masques();
    const auto s = static_cast<uint8_t>(side);
    TTableCases dames;
    construire_table_dames(s, dames);
    return evaluer_termes(calculer_termes(s, dames), PLY_STATIQUE, s, -SCORE_GAIN, SCORE_GAIN);
}
