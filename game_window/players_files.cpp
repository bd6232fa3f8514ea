/*
 * Loads the two parallel player lists, checks them, saves them and copies them into list boxes. A
 * load goes from reading through the line count check to the repair of ratings, and a repair is
 * saved through the same function that callers use to write. Errors are shown here in a box, so
 * callers get just an empty optional or false and need no message of their own.
 */
#include "game_window/players_files.h"

#include <stdexcept>

#include "game_window/ratings.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "platform/list_box.h"
#include "platform/text_list_file.h"

namespace {

void signaler(const std::string& texte) {
    message_box(texte, "Erreur", MessageIcon::error);
}

// The rating a line gets back when it holds no number: the computer's own on line 0.
std::string classement_par_defaut(size_t ligne) {
    return std::to_string(ligne == 0 ? CLASSEMENT_ORDINATEUR : CLASSEMENT_INCONNU);
}

}  // namespace

std::optional<TJoueurs> lire_joueurs() {
    TJoueurs j;
    try {
        j.noms = read_text_list(resolve_path(FICHIER_JOUEURS));
        j.points = read_text_list(resolve_path(FICHIER_POINTS));
    } catch (const std::runtime_error& e) {
        signaler(std::string(e.what()) + " : la liste des joueurs n'est pas disponible.");
        return std::nullopt;
    }
    // This test must precede the repair loop, which uses an index of points to read noms.
    if (j.noms.size() != j.points.size()) {
        signaler("Les fichiers joueurs.dat (" + std::to_string(j.noms.size()) +
                 " lignes) et points.dat (" + std::to_string(j.points.size()) +
                 " lignes) ne vont plus ensemble ligne à ligne : la liste des joueurs n'est "
                 "pas utilisée tant qu'ils ne sont pas réparés.");
        return std::nullopt;
    }
    // Serves as both the message and the sign that something was repaired: each entry starts with
    // a line break, so even an empty name leaves it non-empty.
    std::string repares;
    for (size_t i = 0; i < j.points.size(); ++i)
        if (!lire_classement(j.points[i])) {
            j.points[i] = classement_par_defaut(i);
            repares += "\n" + j.noms[i] + " : " + j.points[i];
        }
    if (!repares.empty()) {
        signaler("Des classements de points.dat n'étaient pas des nombres ; ils sont remis à :" +
                 repares);
        // If the repair cannot be saved, the lists are refused too, so the program does not go on
        // with ratings that differ from the file. The box was already shown by ecrire_joueurs.
        if (!ecrire_joueurs(j)) return std::nullopt;
    }
    return j;
}

bool ecrire_joueurs(const TJoueurs& joueurs) {
    try {
        // The ratings go first: if this write throws, the names file is not touched.
        write_text_list(resolve_path(FICHIER_POINTS), joueurs.points);
        write_text_list(resolve_path(FICHIER_JOUEURS), joueurs.noms);
    } catch (const std::runtime_error& e) {
        signaler(e.what());
        return false;
    }
    return true;
}

void montrer_joueurs(std::initializer_list<ListBox*> noms, std::initializer_list<ListBox*> points) {
    // One read serves all the lists, so names and ratings shown side by side come from the same
    // load.
    const std::optional<TJoueurs> joueurs = lire_joueurs();
    // A null pointer stands for refused files: the list is still cleared, so no old lines remain.
    const auto remplir = [](ListBox& liste, const std::vector<std::string>* lignes) {
        liste.clear();
        if (lignes)
            for (const auto& ligne : *lignes) liste.add(ligne);
    };
    for (ListBox* liste : noms) remplir(*liste, joueurs ? &joueurs->noms : nullptr);
    for (ListBox* liste : points) remplir(*liste, joueurs ? &joueurs->points : nullptr);
}
