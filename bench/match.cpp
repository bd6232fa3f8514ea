// Plays the engine against itself under two settings and prints the score.
//
//   match <games> <settings A> <settings B> [data folder]
//
// A setting is "depth:N" (N from 2 to 6: the fixed-depth level of budget N - 1) or
// "budget:S" (S seconds of budget for the game, as the timed levels give), optionally followed
// by ",par:FILE" for a parameter file of its own. Games come in pairs from the same opening,
// each setting taking White once; an opening is the start position and four to eight random
// half-moves. A side without a move loses; a game still running after 300 half-moves is a draw.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/engine_setup.h"
#include "engine/apply_move.h"
#include "engine/board.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position_notation.h"
#include "engine/search_clock.h"
#include "engine/search_driver.h"
#include "engine/transposition_table.h"

namespace {

constexpr int DEMI_COUPS_MAX = 300;
constexpr int DEMI_COUPS_OUVERTURE_MIN = 4;
constexpr int DEMI_COUPS_OUVERTURE_MAX = 8;

struct Reglage {
    std::string texte;
    int32_t budget = 0;  // temps_calcul
    std::string parametres;
};

bool lire_reglage(const std::string& texte, Reglage& r) {
    r.texte = texte;
    std::string tete = texte;
    if (const size_t virgule = texte.find(",par:"); virgule != std::string::npos) {
        r.parametres = texte.substr(virgule + 5);
        tete = texte.substr(0, virgule);
    }
    const size_t deux_points = tete.find(':');
    if (deux_points == std::string::npos) return false;
    const std::string genre = tete.substr(0, deux_points);
    const int n = std::atoi(tete.c_str() + deux_points + 1);
    if (genre == "depth" && n >= 2 && n <= 6)
        r.budget = n - 1;
    else if (genre == "budget" && n > 5)
        r.budget = n;
    else
        return false;
    return true;
}

// The limit that the timed levels set with a budget: a little above it.
int32_t limite_pour(int32_t budget) {
    return budget <= 5 ? 1000000 : budget + budget / 10 + 2;
}

void jouer_demi_coup(const TCoup& coup) {
    appliquer_coup(coup);
    case_depart = coup.depart;
    case_arrivee = coup.arrivee;
    ++coup_courant;
    trait = trait == BLANC ? NOIR : BLANC;
    memoriser_position();
}

void nouvelle_partie(std::mt19937& hasard, int demi_coups) {
    uint8_t side = BLANC;
    parse_position(POSITION_DEPART, damier, side);
    trait = side;
    coup_courant = 0;
    horloges = {};
    case_depart = case_arrivee = 0;
    memoriser_position();
    for (int k = 0; k < demi_coups; ++k) {
        const uint32_t n = coups_legaux(trait);
        if (n == 0) return;
        jouer_demi_coup(liste_coups[1][hasard() % n]);
    }
}

// Plays one game from the position on damier; returns 1 when `blanc` wins, 0.5 for a draw,
// 0 when `noir` wins.
double partie(const Reglage& blanc, const Reglage& noir) {
    while (coup_courant < DEMI_COUPS_MAX) {
        const Reglage& r = trait == BLANC ? blanc : noir;
        if (!r.parametres.empty()) charger_parametres(r.parametres);
        temps_calcul = r.budget;
        temps_limite = limite_pour(r.budget);
        // Each side searches with its own table: the other side's deeper entries would help.
        vider_hash();
        const int32_t debut = heure_secondes();
        const TChoixCoup choix = reflechir(trait);
        int32_t& utilise = trait == BLANC ? horloges.temps_blanc : horloges.temps_noir;
        utilise += heure_secondes() - debut;
        if (!choix.a_jouer()) return trait == BLANC ? 0.0 : 1.0;
        arret_calcul = 0;
        jouer_demi_coup(liste_coups[1][choix.indice]);
    }
    return 0.5;
}

}  // namespace

int main(int argc, char** argv) {
    Reglage a, b;
    if (argc < 4 || std::atoi(argv[1]) < 1 || !lire_reglage(argv[2], a) ||
        !lire_reglage(argv[3], b)) {
        std::fprintf(stderr,
                     "usage: match <games> <depth:N|budget:S>[,par:FILE] <settings B> "
                     "[data folder]\n");
        return 2;
    }
    const int parties = std::atoi(argv[1]);
    demarrer_moteur(dossier_donnees(argc > 4 ? argv[4] : nullptr));
    double points_a = 0;
    int gains = 0, nulles = 0, pertes = 0;
    for (int g = 0; g < parties; ++g) {
        // Both games of a pair start from the same opening.
        std::mt19937 ouverture(static_cast<uint32_t>(1000 + g / 2));
        const int longueur = DEMI_COUPS_OUVERTURE_MIN +
                             static_cast<int>(ouverture() % (DEMI_COUPS_OUVERTURE_MAX -
                                                             DEMI_COUPS_OUVERTURE_MIN + 1));
        nouvelle_partie(ouverture, longueur);
        const bool a_blanc = g % 2 == 0;
        const double r = partie(a_blanc ? a : b, a_blanc ? b : a);
        const double pour_a = a_blanc ? r : 1.0 - r;
        points_a += pour_a;
        (pour_a == 1.0 ? gains : pour_a == 0.0 ? pertes : nulles)++;
        std::printf("game %3d  A %s  %s  after %d half-moves\n", g + 1, a_blanc ? "White" : "Black",
                    pour_a == 1.0   ? "wins"
                    : pour_a == 0.0 ? "loses"
                                    : "draws",
                    coup_courant);
        std::fflush(stdout);
    }
    std::printf("A = %s  B = %s\n", a.texte.c_str(), b.texte.c_str());
    std::printf("A: %.1f / %d  (+%d =%d -%d)\n", points_a, parties, gains, nulles, pertes);
    return 0;
}
