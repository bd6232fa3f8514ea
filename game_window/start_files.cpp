/*
 * Checks at start-up that the key file and the 2D tiles are present, ending the program if not,
 * and fills a list box from an opening file, whose absence is only reported; repertoire_depart
 * must be set beforehand, as the tile paths are built from it.
 */
#include "game_window/start_files.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board_view/start_folder.h"
#include "board_view/tile_positions.h"
#include "engine/position_keys.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "platform/list_box.h"

namespace {

std::string chemin_tuile(const char* tuile) {
    return resolve_path(repertoire_depart + "/" + dossier_jeu(1) + "/" + tuile);
}

void signaler_manquant(const std::string& fichier) {
    message_box("Fichier introuvable : " + fichier, "Erreur", MessageIcon::error);
}

}  // namespace

void exiger_fichiers_depart() {
    std::vector<std::string> manquants;
    if (!std::filesystem::exists(resolve_path(FICHIER_CLES))) manquants.push_back(FICHIER_CLES);
    std::vector<const char*> tuiles(tuiles_2d.begin(), tuiles_2d.end());
    tuiles.push_back(TUILE_CASE_CLAIRE);
    for (const char* tuile : tuiles)
        if (!std::filesystem::exists(chemin_tuile(tuile)))
            manquants.push_back(dossier_jeu(1) + "/" + tuile);
    // The key file is read only once nothing is missing; an empty string from the reader means the
    // tables were filled.
    if (manquants.empty()) {
        // A key file that is there but cannot fill the key tables ends the start-up too.
        const std::string erreur = lire_fichier_cles(resolve_path(FICHIER_CLES).c_str());
        if (erreur.empty()) return;
        message_box(erreur, "Erreur", MessageIcon::error);
        std::exit(1);
    }
    std::string liste;
    // All the missing names are gathered first, so one box shows them together, as in "a, b".
    for (const auto& f : manquants) liste += (liste.empty() ? "" : ", ") + f;
    signaler_manquant(liste);
    std::exit(1);
}

void charger_ouvertures(ListBox& liste, const std::string& fichier) {
    try {
        liste.load_from_file(resolve_path(fichier));
    } catch (const std::runtime_error&) {
        // The exception stops here, so the start-up goes on without these openings.
        signaler_manquant(fichier);
    }
}
