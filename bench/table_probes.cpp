// Speed of the probes a search node makes: the transposition table (one slot per store or
// probe, over a table far larger than the caches) and the endgame index (one pass over the
// board).
#include <benchmark/benchmark.h>

#include <random>

#include "engine/board.h"
#include "engine/endgame_databases.h"
#include "engine/game_settings.h"
#include "engine/position.h"
#include "engine/position_keys.h"
#include "engine/search_state.h"
#include "engine/transposition_table.h"

namespace {

void store_and_probe(benchmark::State& state) {
    taille_hash = static_cast<int16_t>(state.range(0));
    redimensionner_hash();
    position.nb_pieces = {0, 10, 2, 10, 2};
    coup_courant = 20;
    calcul.profondeur_iteration = 8;
    std::mt19937 aleatoire(1);
    const auto cle = [&] { return static_cast<uint32_t>(aleatoire()); };
    int64_t trouves = 0;
    for (auto _ : state) {
        position.cles_position = {cle(), cle()};
        stocker_hash(100, 6, DRAPEAU_EXACT_MAX, 43, 37);
        position.cles_position[0] = cle();
        trouves += sonder_hash(6) != nullptr;
    }
    benchmark::DoNotOptimize(trouves);
    state.SetItemsProcessed(state.iterations() * 2);
}

void endgame_index(benchmark::State& state) {
    position.damier.fill(VIDE);
    position.damier[0] = BORD;
    position.damier[13] = PION_NOIR;
    position.damier[40] = DAME_BLANCHE;
    position.damier[66] = DAME_BLANCHE;
    for (auto _ : state) benchmark::DoNotOptimize(position_finale(NOIR));
}

}  // namespace

BENCHMARK(store_and_probe)->Arg(100)->Arg(2000);
BENCHMARK(endgame_index);

BENCHMARK_MAIN();
