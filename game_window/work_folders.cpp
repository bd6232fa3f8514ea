/*
 * Moves the current folder and a file dialog together, into a sub-folder and back, and writes text
 * lists with failures shown to the user.
 */
#include "game_window/work_folders.h"

#include <filesystem>
#include <stdexcept>

#include "board_view/start_folder.h"
#include "game_window/window_state.h"
#include "platform/application.h"
#include "platform/file_names.h"
#include "platform/text_list_file.h"

void entrer_dans(FileDialog& dialogue, const char* sous_dossier) {
    // Must come first: the path below is built from repertoire_depart, so "Sauve" gives
    // repertoire_depart + "/Sauve".
    repertoire_courant(repertoire_depart);
    fenetre.chemin_travail = repertoire_depart + "/" + sous_dossier;
    // The folder comes with the game; one removed since is made again rather than refused.
    std::error_code ec;
    // With an error code the call does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(resolve_path(fenetre.chemin_travail), ec);
    set_current_folder(resolve_path(fenetre.chemin_travail));
    dialogue.initial_folder = resolve_path(fenetre.chemin_travail);
}

void revenir_au_depart(FileDialog& dialogue) {
    set_current_folder(repertoire_depart);
    dialogue.initial_folder = repertoire_depart;
}

bool ecrire_liste(const std::string& chemin, const std::vector<std::string>& lignes) {
    try {
        write_text_list(chemin, lignes);
        return true;
    } catch (const std::runtime_error& e) {
        // Other exception types pass through to the caller.
        application().show_exception(e);
        return false;
    }
}
