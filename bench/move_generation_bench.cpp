// Speed of the move generator: leaf positions per second of perft, every leaf move generated
// and played, from the start position and from a middle game with kings and captures.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/move_lists.h"
#include "engine/perft.h"
#include "engine/position_notation.h"

namespace {
constexpr std::string_view MILIEU_DE_PARTIE =
    "W:W32,35,37-40,44-47,49-52,55-58,61,63,K20:B2-5,8-11,13-17,19,21-23,25-28,31,K66";

void perft_bench(benchmark::State& state, std::string_view position, bool unique) {
    uint8_t side = BLANC;
    parse_position(position, damier, side);
    init_listes();
    uint64_t leaves = 0;
    for (auto _ : state) {
        profondeur_noeud = 1;
        leaves += perft(static_cast<int>(state.range(0)), side, unique);
    }
    state.counters["leaves/s"] =
        benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsRate);
}
}  // namespace

BENCHMARK_CAPTURE(perft_bench, start, POSITION_DEPART, false)->Arg(5)->Arg(6);
BENCHMARK_CAPTURE(perft_bench, start_unique, POSITION_DEPART, true)->Arg(6);
BENCHMARK_CAPTURE(perft_bench, middle_game, MILIEU_DE_PARTIE, false)->Arg(4);

BENCHMARK_MAIN();
