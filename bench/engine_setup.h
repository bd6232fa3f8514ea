// Brings up the engine for a benchmark or a match as the game does at start-up: the tables,
// the default evaluation parameters and the endgame databases from the data folder, a quiet
// host, a fixed random seed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/endgame_databases.h"
#include "engine/evaluation_parameters.h"
#include "engine/game_settings.h"
#include "engine/random.h"
#include "engine/search_driver.h"
#include "engine/transposition_table.h"

// The data folder: the argument, else TRAMDEK_DATA_DIR, else the one this build made.
inline std::filesystem::path dossier_donnees(const char* argument = nullptr) {
    if (argument) return argument;
    const char* env = std::getenv("TRAMDEK_DATA_DIR");
    return env ? env : TRAMDEK_BUILD_DATA_DIR;
}

// A folder without the position keys is no data folder: say so rather than let the engine
// stop on the first file it misses.
inline void verifier_dossier_donnees(const std::filesystem::path& dossier) {
    std::error_code erreur;
    if (std::filesystem::exists(dossier / "hashkey73.dat", erreur)) return;
    std::fprintf(stderr, "%s is not the game's data folder (no hashkey73.dat in it)\n",
                 dossier.string().c_str());
    std::exit(1);
}

// Parameter files are looked for where the game keeps them and beside the data.
inline bool charger_parametres_si_present(const std::filesystem::path& fichier) {
    if (!std::filesystem::exists(fichier)) return false;
    charger_parametres(fichier.string());
    return true;
}

inline void demarrer_moteur(const std::filesystem::path& dossier) {
    verifier_dossier_donnees(dossier);
    // The files are read from inside the folder: a relative name must not be taken from there.
    const std::filesystem::path donnees = std::filesystem::absolute(dossier);
    const std::filesystem::path precedent = std::filesystem::current_path();
    std::filesystem::current_path(donnees);
    taille_hash = TAILLE_HASH_DEFAUT;
    decalage_hash = 2;
    allouer_hash();
    charger_parametres_si_present(donnees / "Parametres" / "defaut_tov.par") ||
        charger_parametres_si_present(donnees / "defaut_tov.par");
    finales_chargees = 1;
    charger_finales();
    std::filesystem::current_path(precedent);
    bibliotheques_actives = 0;
    reflexion_adverse = 0;
    analyse_en_cours = 0;
    reinitialiser_moteur();
    semer_aleatoire(1);
}
