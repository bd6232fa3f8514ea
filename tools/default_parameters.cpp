// Writes the default evaluation parameters, Parametres/defaut_tov.par, that the game loads at
// start-up, with the engine's own writer.
//
// The values are a sound starting point that later tuning against self-play will refine:
// - Phases by the number of men on the board (60 at the start): opening above 44, middle game
//   above 24, pre-final above 12, final at 12 or fewer. The same thresholds, compared with all
//   pieces, raise the king's value from 2.6 to 3.3 men as the board empties.
// - Men tables, as seen by the man's owner (row 1 its back row): a small base, a bonus for
//   each row that grows towards the crowning row and grows steeper as the game thins out, a
//   back-row bonus that guards against breakthroughs while many men remain, and a bonus for
//   the centre columns over the edges in the opening and middle game. The positional sum is
//   limited to +-45 (a man is 200) in every phase but the last, so the steps stay small.
// - Tempo weights: none in the opening (the tables alone decide how far to advance), then
//   rising to 3 per row in the final phase, where the first man to crown usually wins.
// - No structures: both lists hold 0, which is no square, so the two structure flags stay
//   clear and tables 4 to 7 are never chosen; they copy the opening and middle-game tables.
//   (Table 7 could not hold a full table anyway: its entries 33 to 71 share their bytes with
//   the thresholds, the lists and the tempo weights in the file.)
#include <cstdio>
#include <string>

#include "engine/board.h"
#include "engine/evaluation_parameters.h"
#include "engine/host.h"

namespace {

enum Phase { OUVERTURE, MILIEU, PREFINALE, FINALE, NB_PHASES };

// Bonus by row as the owner counts them, rows 1 to 11 (no man stands on row 12).
constexpr int bonus_rangee[NB_PHASES][NB_LIGNES - 1] = {
    {6, 2, 2, 3, 3, 4, 4, 5, 6, 7, 9},
    {5, 2, 2, 3, 4, 5, 6, 7, 8, 10, 12},
    {3, 1, 2, 3, 4, 6, 8, 10, 12, 15, 19},
    {1, 1, 2, 4, 6, 8, 11, 14, 18, 23, 29},
};
// Bonus by column 0 to 11: edges, inner files, centre.
constexpr int bonus_colonne[NB_PHASES][NB_LIGNES] = {
    {-1, 0, 1, 1, 2, 2, 2, 2, 1, 1, 0, -1},
    {-1, 0, 1, 1, 2, 2, 2, 2, 1, 1, 0, -1},
    {-1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, -1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
constexpr int BASE = 2;

TTableCases table_phase(Phase phase) {
    TTableCases t{};
    // Black's men start on row 1, so the tables' own numbering is already the owner's view.
    for (int q = 1; q <= NB_CASES; ++q) {
        const int rangee = ligne_case(q);
        if (rangee < NB_LIGNES - 1)
            t[q] = static_cast<uint8_t>(BASE + bonus_rangee[phase][rangee] +
                                        bonus_colonne[phase][colonne_case(q)]);
    }
    return t;
}

void remplir_parametres() {
    for (int k = 0; k < NB_PHASES; ++k) tables_pions[k] = table_phase(static_cast<Phase>(k));
    tables_pions[4] = tables_pions[6] = tables_pions[OUVERTURE];
    tables_pions[5] = tables_pions[7] = tables_pions[MILIEU];
    seuils_phase = {44, 24, 12};
    cases_structure_a.fill(0);
    cases_structure_b.fill(0);
    poids_tempo = {0, 1, 2, 3, 0, 1, 0, 1};
}

class ReportingHost : public Host {
  public:
    void show_error(const std::string& text) override {
        std::fprintf(stderr, "default_parameters: %s\n", text.c_str());
        failed = true;
    }
    bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: default_parameters <output file>\n");
        return 2;
    }
    remplir_parametres();
    ReportingHost h;
    set_host(&h);
    sauver_parametres(argv[1]);
    set_host(nullptr);
    return h.failed ? 1 : 0;
}
