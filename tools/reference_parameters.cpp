// The hand-set block the shipped defaults were tuned from. The tuning tool starts from it, and
// the benchmarks and tests play the tuned block against it.
// - Phases by the number of men on the board (60 at the start): opening above 44, middle game
//   above 24, pre-final above 12, final at 12 or fewer. The same thresholds, compared with all
//   pieces, raise the king's value from 2.6 to 3.3 men as the board empties.
// - Men tables, as seen by the man's owner (row 1 its back row): a small base, a bonus for
//   each row that grows towards the crowning row and grows steeper as the game thins out, a
//   back-row bonus that guards against breakthroughs while many men remain, and a bonus for
//   the centre columns over the edges in the opening and middle game.
// - Tempo weights: none in the opening (the tables alone decide how far to advance), then
//   rising to 3 per row in the final phase.
// - No structures: both lists hold 0, which is no square, so the two structure flags stay
//   clear and tables 4 to 7 are never chosen; they copy the opening and middle-game tables.
#include "tools/parameter_sets.h"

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

}  // namespace

TBlocParametres parametres_reference() {
    TBlocParametres b;
    for (int k = 0; k < NB_PHASES; ++k) b.tables[k] = table_phase(static_cast<Phase>(k));
    b.tables[4] = b.tables[6] = b.tables[OUVERTURE];
    b.tables[5] = b.tables[7] = b.tables[MILIEU];
    b.seuils = {44, 24, 12};
    b.tempo = {0, 1, 2, 3, 0, 1, 0, 1};
    b.aligner_table_7();
    return b;
}
