// The game loop in the real window, brought up as the program does and started on the 2D board:
// what a turn of waiting for the player costs, and the computer's move with the window pumped.
// Needs a display (run it under xvfb-run); the data folder is TRAMDEK_DATA_DIR, else this build's.
//
// waiting_for_the_player: one iteration is one second of the loop with the human to move; its
// CPU column is the process's CPU time per second of waiting, cpu_percent the same in percent
// of a core.
// computer_against_computer/N: the first N half-moves of a game of the computer against itself
// at the deepest fixed-depth level, with the window's clocks and read-out shown and its messages
// pumped as the search does in a game. The level's searches also stop at the turn of a second,
// so the work varies from run to run: nodes_per_cpu_second, the nodes searched per second of
// the process's CPU time, is the figure to compare.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "bench/engine_setup.h"
#include "board_view/display_state.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/position.h"
#include "engine/search_state.h"
#include "engine/transposition_table.h"
#include "game_window/form1.h"
#include "game_window/window_host.h"
#include "game_window/window_state.h"
#include "game_window/windows.h"
#include "platform/application.h"
#include "platform/file_names.h"

namespace {

// The budget of the deepest fixed-depth level.
constexpr int32_t NIVEAU_PROFONDEUR = 5;

double temps_processeur() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto secondes = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return secondes(usage.ru_utime) + secondes(usage.ru_stime);
}

// The windows as the program entry makes them, and the intro's 2D button clicked.
TForm1& fenetre_de_jeu() {
    static TForm1* form = [] {
        verifier_dossier_donnees(dossier_donnees());
        set_current_folder(dossier_donnees().string());
        creer_fenetres();
        static WindowHost hote(*Form1);
        set_host(&hote);
        Form1->show();
        Form1->maximize();
        application().process_messages();
        Form1->get<Control>("SpeedButton6").click();
        Form1->destroy("Intro");
        return Form1;
    }();
    return *form;
}

void waiting_for_the_player(benchmark::State& state) {
    TForm1& form = fenetre_de_jeu();
    bool pondere = false;
    // The first turn draws the game's window for the first time.
    tour_de_boucle(form, pondere);
    using horloge = std::chrono::steady_clock;
    double processeur = 0;
    double attente = 0;
    for (auto _ : state) {
        const double avant = temps_processeur();
        const auto debut = horloge::now();
        while (horloge::now() - debut < std::chrono::seconds(1)) tour_de_boucle(form, pondere);
        processeur += temps_processeur() - avant;
        attente += std::chrono::duration<double>(horloge::now() - debut).count();
    }
    state.counters["cpu_percent"] = 100 * processeur / attente;
}

void computer_against_computer(benchmark::State& state) {
    TForm1& form = fenetre_de_jeu();
    form.menu_item("Bipchaquecoup2").set_checked(false);
    bibliotheques_actives = 0;
    temps_calcul = NIVEAU_PROFONDEUR;
    uint64_t noeuds = 0;
    double processeur = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.remplir(form);
        vider_hash();
        semer_aleatoire(1);
        form.menu_item("Ordinateurcontreordinateur1").set_checked(true);
        bool pondere = false;
        state.ResumeTiming();
        const double avant = temps_processeur();
        for (int i = 0; i < state.range(0); ++i) {
            tour_de_boucle(form, pondere);
            noeuds += calcul.nb_noeuds;
        }
        processeur += temps_processeur() - avant;
    }
    form.menu_item("Ordinateurcontreordinateur1").set_checked(false);
    state.counters["nodes_per_cpu_second"] = static_cast<double>(noeuds) / processeur;
}

}  // namespace

BENCHMARK(waiting_for_the_player)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(computer_against_computer)->Arg(30)->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
