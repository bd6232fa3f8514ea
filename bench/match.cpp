// Plays the engine against itself under two settings and prints the score.
//
//   match [-j P] <games> <settings A> <settings B> [data folder]
//
// A setting is "depth:N" (N from 2 to 6: the fixed-depth level of budget N - 1, searched to its
// full depth whatever the load of the machine) or "budget:S" (S seconds of budget for the game,
// as the timed levels give), optionally followed by ",par:FILE" for a parameter file of its own;
// without one a side plays the game's default parameters. Games come in pairs from the same
// opening, each setting taking White once; an opening is the start position and four to eight
// random half-moves. A side without a move loses; a position of the endgame databases ends the
// game with their result; a game still running after 300 half-moves is a draw. -j runs the games on
// P processes; fixed-depth games give the same results either way.
//
// The score of A comes with its 95 % error bar, from the spread of the pairs' scores, and the
// difference in rating that it means.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/engine_setup.h"
#include "tools/parallel_tasks.h"
#include "tools/self_play.h"

namespace {

constexpr int DEMI_COUPS_OUVERTURE_MIN = 4;
constexpr int DEMI_COUPS_OUVERTURE_MAX = 8;
constexpr uint32_t PREMIERE_GRAINE = 1000;
constexpr double Z_95 = 1.96;

struct Reglage {
    std::string texte;
    TJoueur joueur;
};

bool lire_reglage(const std::string& texte, Reglage& r) {
    r.texte = texte;
    std::string tete = texte;
    r.joueur.parametres = TBlocParametres::du_moteur();
    if (const size_t virgule = texte.find(",par:"); virgule != std::string::npos) {
        if (!lire_parametres(texte.substr(virgule + 5), r.joueur.parametres)) return false;
        tete = texte.substr(0, virgule);
    }
    const size_t deux_points = tete.find(':');
    if (deux_points == std::string::npos) return false;
    const std::string genre = tete.substr(0, deux_points);
    const int n = std::atoi(tete.c_str() + deux_points + 1);
    if (genre == "depth" && n >= 2 && n <= BUDGET_PROFONDEUR_MAX + 1)
        r.joueur.budget = n - 1;
    else if (genre == "budget" && n > BUDGET_PROFONDEUR_MAX)
        r.joueur.budget = n;
    else
        return false;
    return true;
}

// Rating difference of a score share.
double elo(double part) {
    return -400.0 * std::log10(1.0 / part - 1.0);
}

void imprimer_bilan(const Reglage& a, const Reglage& b, const std::vector<double>& pour_a) {
    const int parties = static_cast<int>(pour_a.size());
    double total = 0;
    int gains = 0, nulles = 0, pertes = 0;
    for (const double p : pour_a) {
        total += p;
        (p == 1.0 ? gains : p == 0.0 ? pertes : nulles)++;
    }
    // Both games of a pair share their opening, so the pairs are the independent samples.
    std::vector<double> paires;
    for (int g = 0; g + 1 < parties; g += 2) paires.push_back((pour_a[g] + pour_a[g + 1]) / 2);
    const double part = total / parties;
    double variance = 0;
    for (const double p : paires) variance += (p - part) * (p - part);
    const double n = static_cast<double>(paires.size());
    const double erreur = n > 1 ? Z_95 * std::sqrt(variance / (n - 1) / n) : 0.5;
    std::printf("A = %s  B = %s\n", a.texte.c_str(), b.texte.c_str());
    std::printf("A: %.1f / %d  (+%d =%d -%d)\n", total, parties, gains, nulles, pertes);
    std::printf("A scores %.1f %% +- %.1f %% (95 %%)", 100 * part, 100 * erreur);
    if (part > 0 && part < 1) std::printf(", %+.0f Elo", elo(part));
    if (part - erreur > 0 && part + erreur < 1)
        std::printf(" [%+.0f, %+.0f]", elo(part - erreur), elo(part + erreur));
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    int processus = 1;
    if (argc > 2 && std::strcmp(argv[1], "-j") == 0) {
        processus = std::atoi(argv[2]);
        argc -= 2;
        argv += 2;
    }
    const char* dossier = argc > 4 ? argv[4] : nullptr;
    if (argc >= 4) demarrer_moteur(dossier_donnees(dossier));
    Reglage a, b;
    if (argc < 4 || processus < 1 || std::atoi(argv[1]) < 1 || !lire_reglage(argv[2], a) ||
        !lire_reglage(argv[3], b)) {
        std::fprintf(stderr,
                     "usage: match [-j P] <games> <depth:N|budget:S>[,par:FILE] <settings B> "
                     "[data folder]\n");
        return 2;
    }
    const int parties = std::atoi(argv[1]);
    std::vector<double> pour_a(parties);
    const auto jouer = [&](int g) {
        // Both games of a pair start from the same opening; A takes White in the first.
        poser_ouverture(PREMIERE_GRAINE + g / 2, DEMI_COUPS_OUVERTURE_MIN,
                        DEMI_COUPS_OUVERTURE_MAX);
        const bool a_blanc = g % 2 == 0;
        TReglesPartie regles;
        regles.arbitrer_par_finales = true;
        const TIssuePartie issue =
            jouer_partie(a_blanc ? a.joueur : b.joueur, a_blanc ? b.joueur : a.joueur, regles);
        const double p = a_blanc ? issue.points_blanc : 1.0 - issue.points_blanc;
        char ligne[96];
        std::snprintf(ligne, sizeof ligne, "game %3d  A %s  %s  after %d half-moves\n", g + 1,
                      a_blanc ? "White" : "Black",
                      p == 1.0   ? "wins"
                      : p == 0.0 ? "loses"
                                 : "draws",
                      coup_courant);
        return std::string(1, static_cast<char>(2 * p)) + ligne;
    };
    const bool sain = executer_taches(parties, processus, jouer, [&](int g, const std::string& r) {
        pour_a[g] = r[0] / 2.0;
        std::fputs(r.c_str() + 1, stdout);
        std::fflush(stdout);
    });
    if (!sain) {
        std::fprintf(stderr, "match: a worker failed\n");
        return 1;
    }
    imprimer_bilan(a, b, pour_a);
    return 0;
}
