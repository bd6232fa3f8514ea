// Plays won endings out: each position of the table is played by the engine against itself at
// depth 6, with the game's default parameters, until one side cannot move or 300 half-moves
// have passed. Reports which are won and in how many half-moves; the goal is every one within
// 100 half-moves.
//
//   endgame [-j P] [--prove SECONDS] [data folder]
//
// --prove searches each position instead, without a depth limit for the given time, and
// reports the forced win the search finds (how the wins of the table were checked).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench/engine_setup.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/search_data.h"
#include "engine/search_driver.h"
#include "engine/search_state.h"
#include "tools/parallel_tasks.h"
#include "tools/self_play.h"

namespace {

struct TFinale {
    std::string_view genre;
    std::string_view position;  // the winning side is to move
};

constexpr TFinale finales[] = {
    {"2 kings and 2 men against a king", "W:WK34,K20,45,51:BK2"},
};

constexpr int DEMI_COUPS_BUT = 100;
constexpr int32_t BUDGET_PROFONDEUR_6 = 5;
constexpr int32_t BUDGET_SANS_LIMITE = 32000;

// Stops the search once its time is up (the search asks at every poll and iteration).
class HoteEcheance : public Host {
  public:
    explicit HoteEcheance(int secondes)
        : fin_(std::chrono::steady_clock::now() + std::chrono::seconds(secondes)) {}
    void pump_messages() override {
        if (std::chrono::steady_clock::now() > fin_) arret_calcul = 1;
    }

  private:
    std::chrono::steady_clock::time_point fin_;
};

std::string jouer(const TFinale& f) {
    poser_position(f.position);
    const uint8_t gagnant = trait;
    const TJoueur joueur{BUDGET_PROFONDEUR_6, TBlocParametres::du_moteur()};
    const TIssuePartie issue = jouer_partie(joueur, joueur, {});
    const double pour_gagnant = gagnant == BLANC ? issue.points_blanc : 1 - issue.points_blanc;
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "%c%-48s %-28s %s after %d half-moves\n",
                  pour_gagnant == 1 && issue.demi_coups <= DEMI_COUPS_BUT ? '+' : '-',
                  std::string(f.genre).c_str(), std::string(f.position).c_str(),
                  pour_gagnant == 1   ? "won"
                  : pour_gagnant == 0 ? "LOST"
                                      : "drawn",
                  issue.demi_coups);
    return ligne;
}

std::string prouver(const TFinale& f, int secondes) {
    poser_position(f.position);
    temps_calcul = BUDGET_SANS_LIMITE;
    HoteEcheance hote(secondes);
    set_host(&hote);
    reflechir(trait);
    set_host(nullptr);
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, " %-48s %-28s score %6d at depth %d\n",
                  std::string(f.genre).c_str(), std::string(f.position).c_str(), dernier_score,
                  profondeur_iteration);
    return ligne;
}

}  // namespace

int main(int argc, char** argv) {
    int processus = 1;
    int preuve = 0;
    int a = 1;
    for (; a + 1 < argc; a += 2) {
        if (std::strcmp(argv[a], "-j") == 0)
            processus = std::atoi(argv[a + 1]);
        else if (std::strcmp(argv[a], "--prove") == 0)
            preuve = std::atoi(argv[a + 1]);
        else
            break;
    }
    if (processus < 1 || argc - a > 1) {
        std::fprintf(stderr, "usage: endgame [-j P] [--prove SECONDS] [data folder]\n");
        return 2;
    }
    demarrer_moteur(dossier_donnees(a < argc ? argv[a] : nullptr));
    const int n = static_cast<int>(std::size(finales));
    int convertis = 0;
    const bool sain = executer_taches(
        n, processus,
        [&](int i) { return preuve > 0 ? prouver(finales[i], preuve) : jouer(finales[i]); },
        [&](int, const std::string& ligne) {
            convertis += ligne[0] == '+';
            std::fputs(ligne.c_str() + 1, stdout);
            std::fflush(stdout);
        });
    if (!sain) return 1;
    if (preuve == 0)
        std::printf("%d of %d won within %d half-moves\n", convertis, n, DEMI_COUPS_BUT);
    return 0;
}
