/*
 * Finds where one picked-up piece can go and which squares a capture lands on, by running the
 * capture recursion for that piece alone. The recursion hands its paths to a recorder: for
 * cibles_piece this writes a ply-1 record and a row of jumps under the same index, for
 * decomposer_prise only the row. Both share the working path in chemin_prise, chemin_arrivee and
 * prises_max, which the next search overwrites.
 */
#include "engine/move_entry.h"

#include <algorithm>

#include "engine/move_lists.h"
#include "engine/piece_moves.h"
#include "engine/position.h"

std::vector<TChemin> chemins_prises(1);
std::vector<TChemin> chemins_arrivees(1);
uint32_t nb_cibles = 0;
uint32_t nb_chemins = 0;

namespace {
void garder_ligne(uint32_t m) {
    // This only grows the tables, and growing may move the rows, so addresses into them are taken
    // after this call.
    if (chemins_prises.size() > m) return;
    chemins_prises.resize(m + 1);
    chemins_arrivees.resize(m + 1);
}

void copier_chemin(uint32_t m) {
    garder_ligne(m);
    std::copy_n(&chemin_prise[1], position.prises_max, &chemins_prises[m][1]);
    std::copy_n(&chemin_arrivee[1], position.prises_max, &chemins_arrivees[m][1]);
}

struct EnregistreurCibles {
    static void vider() { nb_cibles = 0; }
    static void ajouter(uint8_t arrivee) {
        // The row goes first because ajouter_cible counts nb_cibles up; reversed, path i would
        // land in row i + 1.
        copier_chemin(nb_cibles);
        ajouter_cible(case_origine, arrivee);
    }
};

struct EnregistreurChemins {
    static void vider() { nb_chemins = 0; }
    static void ajouter(uint8_t) { copier_chemin(nb_chemins++); }
};

bool est_dame(uint8_t code) {
    return code == DAME_BLANCHE || code == DAME_NOIRE;
}
bool est_pion(uint8_t code) {
    return code == PION_BLANC || code == PION_NOIR;
}

// Runs the capture recursion for the one piece on s, the longest of its own captures winning.
template <class Enregistreur>
void chercher_chemins(uint8_t s, uint8_t code) {
    position.prises_max = 0;
    chemin_prise[1] = 0;
    case_origine = s;
    fixer_adversaires(code);
    if (est_dame(code)) RecherchePrises<Enregistreur>::dame(s, SANS_DIRECTION, 1);
    if (est_pion(code)) RecherchePrises<Enregistreur>::pion(s, 1);
}
}  // namespace

void ajouter_cible(uint8_t depart, uint8_t arrivee) {
    TCoup& coup = place_coup(1, nb_cibles++);
    coup.depart = depart;
    coup.arrivee = arrivee;
    coup.nb_prises = position.prises_max;
    std::copy_n(&chemin_prise[1], MAX_PRISES, coup.prises.begin());
    coup.score = 0;
}

uint32_t cibles_piece(uint8_t square, uint8_t side) {
    if (bloc_coups == nullptr) init_listes();
    nb_chemins = 0;
    nb_cibles = 0;
    // Records copy all MAX_PRISES entries, so squares left by an earlier piece must not linger
    // past this one's jumps.
    chemin_prise.fill(0);
    const uint8_t code = position.damier[square];
    chercher_chemins<EnregistreurCibles>(square, code);
    position.damier[square] = code;
    if (position.prises_max != 0) return nb_cibles;

    const bool du_cote = side == NOIR ? code == PION_NOIR || code == DAME_NOIRE
                                      : code == PION_BLANC || code == DAME_BLANCHE;
    if (du_cote)
        coups_simples_piece(square, code, [square](uint8_t t) { ajouter_cible(square, t); });
    // Simple moves leave no path, so their landing square is stored as jump 1 of the row with the
    // same index.
    for (uint32_t i = 0; i < nb_cibles; ++i) {
        garder_ligne(i);
        chemins_arrivees[i][1] = liste_coups[1][i].arrivee;
    }
    return nb_cibles;
}

uint8_t decomposer_prise(uint8_t depart, uint8_t, std::array<uint8_t, MAX_PRISES> prises) {
    nb_chemins = 0;
    chercher_chemins<EnregistreurChemins>(depart, position.damier[depart]);
    if (nb_chemins == 0) return 1;  // not a capture: row 0 keeps what it held
    uint32_t m = 0;
    while (m < nb_chemins &&
           !std::equal(prises.begin(), prises.begin() + position.prises_max, &chemins_prises[m][1]))
        ++m;
    // Without a match m equals nb_chemins and the last path is taken: 3 paths give row 2.
    if (m == nb_chemins) m = nb_chemins - 1;
    std::copy_n(&chemins_arrivees[m][1], position.prises_max, &chemins_arrivees[0][1]);
    return 1;
}
