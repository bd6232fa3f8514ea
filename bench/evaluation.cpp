// Cost of the static evaluation at a leaf of the search, the pattern terms included.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/board_masks.h"
#include "engine/evaluation.h"
#include "engine/game_phase.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/scores.h"

namespace {

// A middle-game position: 20 men a side scattered over the board.
void installer_milieu() {
    // The constant seed gives the same scattered position on every run, so timings can be
    // compared.
    std::mt19937 gen(5);
    position.damier.fill(VIDE);
    position.damier[0] = BORD;
    position.nb_pieces.fill(0);
    for (uint8_t code : {PION_BLANC, PION_NOIR})
        for (int n = 0; n < 20;) {
            // gen() % 60 gives 0 to 59, so s runs from 7 to 66 and the six squares at either end
            // of the board stay empty.
            const int s = 7 + static_cast<int>(gen() % 60);
            // A taken square is drawn again without advancing n, so each colour ends with exactly
            // 20 men; together they fill 40 of the 60 squares.
            if (position.damier[s] != VIDE) continue;
            position.damier[s] = code;
            ++position.nb_pieces[code];
            ++n;
        }
    calculer_masques();
    seuils_phase = {44, 24, 12};
    for (int q = 1; q <= NB_CASES; ++q) tables_pions[1][q] = static_cast<uint8_t>(q % 9);
    choisir_table_pions();
    position.termes_courants.score_tables = somme_tables(BLANC);
    position.termes_courants.score_tempo = calculer_tempo(BLANC);
    compter_zones(BLANC);
}

void BM_evaluer(benchmark::State& state) {
    installer_milieu();
    listes.profondeur_noeud = static_cast<uint8_t>(state.range(0));
    // The score is otherwise unused; DoNotOptimize keeps the compiler from dropping the call being
    // timed.
    for (auto _ : state) benchmark::DoNotOptimize(evaluer(BLANC, -SCORE_GAIN, SCORE_GAIN));
}
BENCHMARK(BM_evaluer)->Arg(4)->Arg(5);

void BM_eval_statique(benchmark::State& state) {
    installer_milieu();
    for (auto _ : state) benchmark::DoNotOptimize(eval_statique(BLANC));
}
BENCHMARK(BM_eval_statique);

}  // namespace

BENCHMARK_MAIN();
