// Speed of the move generator: leaf positions per second of perft (the moves of the last ply
// counted, the others generated and played), from the start position and from a middle game
// with kings and captures.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/move_lists.h"
#include "engine/perft.h"
#include "engine/position.h"
#include "engine/position_notation.h"

namespace {
// Both sides with a king on a long diagonal; captures come up from the third ply on.
constexpr std::string_view MILIEU_DE_PARTIE = "W:W44-48,50-53,56-58,63,K6:B13-17,20-23,25-28,K67";

void perft_bench(benchmark::State& state, std::string_view texte, bool unique) {
    uint8_t side = BLANC;
    parse_position(texte, position.damier, side);
    init_listes();
    uint64_t leaves = 0;
    for (auto _ : state) {
        listes.profondeur_noeud = 1;
        leaves += perft(static_cast<int>(state.range(0)), side, unique);
    }
    state.counters["leaves/s"] =
        benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsRate);
}
}  // namespace

BENCHMARK_CAPTURE(perft_bench, start, POSITION_DEPART, false)->Arg(5)->Arg(6);
BENCHMARK_CAPTURE(perft_bench, start_unique, POSITION_DEPART, true)->Arg(6);
BENCHMARK_CAPTURE(perft_bench, middle_game, MILIEU_DE_PARTIE, false)->Arg(5);

BENCHMARK_MAIN();
