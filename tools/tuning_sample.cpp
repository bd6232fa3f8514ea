/*
 * Plays the engine against itself to gather labelled positions, and saves and reloads them as raw
 * records. Each game is a task that returns its records as a byte string, which a second callback
 * turns back into records and appends to the caller's vector. A reloaded file is accepted only
 * after its size and codes are checked.
 */
#include "tools/tuning_sample.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/file_writing.h"
#include "engine/game_settings.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "tools/parallel_tasks.h"
#include "tools/self_play.h"

namespace {

constexpr auto TAILLE_FICHE = sizeof(TPositionEchantillon);

// Turns White's points into the result for `side`: with 0 points for White, Black gets 1.0 - 0.0 =
// 1.0, so GAGNE. The exact comparisons hold because 0, 0.5 and 1 have exact binary forms.
TResultat resultat_pour(uint8_t side, double points_blanc) {
    const double p = side == BLANC ? points_blanc : 1.0 - points_blanc;
    return p == 1.0 ? GAGNE : p == 0.0 ? PERDU : NUL;
}

bool fiche_saine(const TPositionEchantillon& p) {
    if (p.cases[0] != BORD || p.trait > NOIR || p.derniere_arrivee > NB_CASES || p.resultat > GAGNE)
        return false;
    for (int s = 1; s <= NB_CASES; ++s)
        if (p.cases[s] > DAME_NOIRE) return false;
    return true;
}

// The positions of one game, as the bytes of their records.
std::string partie_echantillon(int g, const TReglesEchantillon& regles, const TJoueur& joueur) {
    // The seed depends on the game's number alone, so the opening is the same whichever process
    // plays it.
    poser_ouverture(regles.premiere_graine + static_cast<uint32_t>(g), regles.ouverture_min,
                    regles.ouverture_max);
    TEchantillon positions;
    const auto observer = [&] {
        coups_legaux(trait);
        // NUL only fills the field until the game's result is known.
        if (position.prises_max == 0)
            positions.push_back({position.damier, trait, case_arrivee, NUL});
    };
    TReglesPartie regles_partie;
    regles_partie.arbitrer_par_finales = true;
    const TIssuePartie issue = jouer_partie(joueur, joueur, regles_partie, observer);
    for (TPositionEchantillon& p : positions)
        p.resultat = resultat_pour(p.trait, issue.points_blanc);
    return {reinterpret_cast<const char*>(positions.data()), positions.size() * TAILLE_FICHE};
}

}  // namespace

bool jouer_echantillon(const TReglesEchantillon& regles, const TBlocParametres& bloc,
                       TEchantillon& e) {
    const TJoueur joueur{regles.budget, bloc};
    e.clear();
    return executer_taches(
        regles.parties, regles.processus,
        [&](int g) { return partie_echantillon(g, regles, joueur); },
        [&](int, const std::string& octets) {
            // The records consist of single bytes, so the string's buffer needs no special
            // alignment.
            const auto* debut = reinterpret_cast<const TPositionEchantillon*>(octets.data());
            e.insert(e.end(), debut, debut + octets.size() / TAILLE_FICHE);
        });
}

bool ecrire_echantillon(const std::string& chemin, const TEchantillon& e) {
    return ecrire_fichier_entier(chemin, e.data(), e.size() * TAILLE_FICHE);
}

bool lire_echantillon(const std::string& chemin, TEchantillon& e) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    const std::string octets{std::istreambuf_iterator<char>(f), {}};
    // An empty file passes and gives an empty sample.
    if (octets.size() % TAILLE_FICHE != 0) return false;
    e.resize(octets.size() / TAILLE_FICHE);
    std::memcpy(e.data(), octets.data(), octets.size());
    // When a record is refused, `e` already holds the file's contents, so callers must heed the
    // return value.
    for (const TPositionEchantillon& p : e)
        if (!fiche_saine(p)) return false;
    return true;
}
