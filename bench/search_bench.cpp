// Speed of the search: nodes per second and the time to reach a fixed depth (the fixed-depth
// levels, budget k searching to depth k + 1) from an opening, a middle game with kings and an
// endgame. Every run starts from empty tables.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/engine_setup.h"
#include "engine/board.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/position.h"
#include "engine/position_notation.h"
#include "engine/search_driver.h"
#include "engine/search_state.h"

namespace {

constexpr std::string_view OUVERTURE = "W:W43-46,48-51,53-72,38,41:B1-26,28,30,31";
constexpr std::string_view MILIEU_DE_PARTIE =
    "W:W32,35,37-40,44-47,49-52,55-58,61,63,K20:B2-5,8-11,13-17,19,21-23,25-28,31,K66";
constexpr std::string_view FINALE = "B:W44,50,51,57,K12:B8,14,21,22,K61";

// Empty tables and the position on damier; returns the side to move.
uint8_t preparer(std::string_view texte, int32_t budget) {
    static const bool demarre = (demarrer_moteur(dossier_donnees()), true);
    (void)demarre;
    reinitialiser_moteur();
    uint8_t side = BLANC;
    parse_position(texte, position.damier, side);
    trait = side;
    coup_courant = 0;
    horloges = {};
    temps_calcul = budget;
    temps_limite = 1000000;
    return side;
}

void compter(benchmark::State& state, uint64_t noeuds) {
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(noeuds), benchmark::Counter::kIsRate);
    state.counters["nodes"] = static_cast<double>(noeuds) / static_cast<double>(state.iterations());
}

// Time to a fixed depth: the level of budget k searches to depth k + 1. Every iteration searches
// the same tree.
void recherche(benchmark::State& state, std::string_view position) {
    const int profondeur = static_cast<int>(state.range(0));
    HorlogeArretee horloge;
    set_host(&horloge);
    uint64_t noeuds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const uint8_t side = preparer(position, profondeur - 1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(reflechir(side));
        noeuds += calcul.nb_noeuds;
    }
    set_host(nullptr);
    compter(state, noeuds);
}

// Depth reached under the budget of the first move of a 160-second game (a one-second target).
void recherche_budget(benchmark::State& state, std::string_view position) {
    uint64_t noeuds = 0;
    int profondeur = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const uint8_t side = preparer(position, 160);
        temps_limite = 178;
        state.ResumeTiming();
        benchmark::DoNotOptimize(reflechir(side));
        noeuds += calcul.nb_noeuds;
        profondeur = calcul.profondeur_iteration;
    }
    compter(state, noeuds);
    state.counters["depth"] = profondeur;
}

}  // namespace

BENCHMARK_CAPTURE(recherche, opening, OUVERTURE)->DenseRange(4, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recherche, middle_game_kings, MILIEU_DE_PARTIE)
    ->DenseRange(4, 6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recherche, endgame, FINALE)->DenseRange(4, 6)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(recherche_budget, opening, OUVERTURE)->Iterations(2)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(recherche_budget, middle_game_kings, MILIEU_DE_PARTIE)
    ->Iterations(2)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(recherche_budget, endgame, FINALE)->Iterations(2)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
