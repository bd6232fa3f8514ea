// Plays won endings out: each position of the table is played by the engine against itself at
// depth 6, with the game's default parameters, until one side cannot move or 300 half-moves
// have passed. Reports which are won and in how many half-moves; the goal is every one within
// 100 half-moves.
//
//   endgame [-j P] [--prove SECONDS] [data folder]
//
// --prove searches each position instead, without a depth limit for the given time, and
// reports the forced win the search finds, in half-moves, or that it found none (how the wins
// of the table were checked).
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/engine_setup.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/position.h"
#include "engine/scores.h"
#include "engine/search_data.h"
#include "engine/search_driver.h"
#include "engine/search_state.h"
#include "engine/time_budget.h"
#include "tools/parallel_tasks.h"
#include "tools/self_play.h"

namespace {

struct TFinale {
    std::string_view genre;
    std::string_view position;  // White to move and win
};

// Wins of our own. Those marked "proven" were searched to a forced win (--prove 15); the others
// are wins of theory the search cannot reach from the start: the men crown into four or more
// kings against one, which the search proves won at once.
constexpr TFinale finales[] = {
    {"2 kings and 2 men against a king", "W:WK20,K34,45,51:BK2"},
    {"2 kings and 2 men against a king", "W:WK26,33,44,K45:BK5"},
    {"a king and 3 men against a king", "W:WK28,49,55,61:BK1"},
    {"3 kings and a man against a king (proven)", "W:WK17,K29,K40,55:BK3"},
    {"4 kings against a king (proven)", "W:WK16,K33,K52,K60:BK50"},
    {"2 kings and 2 men against a king and a man", "W:WK22,K35,39,46:BK10,16"},
    {"a king and a man against 2 men (proven)", "W:WK28,33:B40,46"},
    {"men race, 3 men against 2 (proven)", "W:W14,43,49:B24,36"},
    {"5 men against 2", "W:W44,45,50,51,56:B16,22"},
};

constexpr int DEMI_COUPS_BUT = 100;
constexpr int32_t BUDGET_PROFONDEUR_6 = 5;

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

// The position turned a half turn with the colours exchanged: Black to move and win.
void retourner() {
    constexpr std::array<uint8_t, DAME_NOIRE + 1> autre{VIDE, PION_NOIR, DAME_NOIRE, PION_BLANC,
                                                        DAME_BLANCHE};
    TDamier d = position.damier;
    for (int s = 1; s <= NB_CASES; ++s) d[miroir(s)] = autre[position.damier[s]];
    poser_damier(d, trait == BLANC ? NOIR : BLANC);
}

// How often the game came back to a position it had held, and after how many half-moves.
std::string repetitions(const std::vector<std::pair<TDamier, uint8_t>>& positions) {
    std::map<int, int> cycles;
    for (size_t i = 0; i < positions.size(); ++i)
        for (size_t j = i; j-- > 0;)
            if (positions[j] == positions[i]) {
                ++cycles[static_cast<int>(i - j)];
                break;
            }
    if (cycles.empty()) return {};
    std::string texte = ", positions repeated after (times x half-moves):";
    for (const auto& [longueur, fois] : cycles) {
        char c[24];
        std::snprintf(c, sizeof c, " %dx%d", fois, longueur);
        texte += c;
    }
    return texte;
}

std::string jouer(const TFinale& f, bool retournee) {
    poser_position(f.position);
    if (retournee) retourner();
    const uint8_t gagnant = trait;
    const TJoueur joueur{BUDGET_PROFONDEUR_6, TBlocParametres::du_moteur()};
    std::vector<std::pair<TDamier, uint8_t>> positions;
    const TIssuePartie issue =
        jouer_partie(joueur, joueur, {}, [&] { positions.emplace_back(position.damier, trait); });
    const double pour_gagnant = gagnant == BLANC ? issue.points_blanc : 1 - issue.points_blanc;
    const bool converti = pour_gagnant == 1 && issue.demi_coups <= DEMI_COUPS_BUT;
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "%c%-44s %-30s %s %s after %3d half-moves",
                  converti ? '+' : '-', std::string(f.genre).c_str(),
                  std::string(f.position).c_str(), retournee ? "Black" : "White",
                  pour_gagnant == 1   ? "wins "
                  : pour_gagnant == 0 ? "LOSES"
                                      : "draws",
                  issue.demi_coups);
    std::string texte = ligne;
    if (!converti) texte += repetitions(positions);
    return texte += '\n';
}

std::string prouver(const TFinale& f, int secondes) {
    poser_position(f.position);
    temps_calcul = BUDGET_SANS_LIMITE;
    HoteEcheance hote(secondes);
    set_host(&hote);
    reflechir(trait);
    set_host(nullptr);
    char resultat[64];
    if (dernier_score > LIMITE_DECIDE)
        std::snprintf(resultat, sizeof resultat, "wins in %d half-moves",
                      SCORE_GAIN - dernier_score);
    else
        std::snprintf(resultat, sizeof resultat, "no forced win found (score %d)", dernier_score);
    char ligne[200];
    std::snprintf(ligne, sizeof ligne, " %-44s %-30s %s at depth %d\n",
                  std::string(f.genre).c_str(), std::string(f.position).c_str(), resultat,
                  calcul.profondeur_iteration);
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
    // An option left over (--help, or one without its value) is no data folder.
    if (processus < 1 || preuve < 0 || argc - a > 1 || (a < argc && argv[a][0] == '-')) {
        std::fprintf(stderr, "usage: endgame [-j P] [--prove SECONDS] [data folder]\n");
        return 2;
    }
    demarrer_moteur(dossier_donnees(a < argc ? argv[a] : nullptr));
    // Each position is played as it stands and turned, for Black to win.
    const int n = preuve > 0 ? static_cast<int>(std::size(finales))
                             : 2 * static_cast<int>(std::size(finales));
    int convertis = 0;
    const bool sain = executer_taches(
        n, processus,
        [&](int i) {
            return preuve > 0 ? prouver(finales[i], preuve) : jouer(finales[i / 2], i % 2 != 0);
        },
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
