// Players' files (joueurs.dat, points.dat): the input is the names file, a NUL byte, then the
// ratings file. Files whose lines do not pair up are refused; what is read is written back and
// read again with no line changed and nothing more to repair.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "game_window/players_files.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "platform/text_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t taille_noms = nul ? static_cast<size_t>(nul - data) : size;
    const std::span<const uint8_t> entree(data, size);
    // The files are read in the current folder; libFuzzer's own paths may be relative to ours.
    const FolderGuard retour;
    set_current_folder(fuzz::scratch_folder().string());
    const std::vector<std::string> noms = read_text_list(
        fuzz::write_file(fuzz::scratch_folder() / FICHIER_JOUEURS, entree.first(taille_noms)));
    const std::vector<std::string> points = read_text_list(fuzz::write_file(
        fuzz::scratch_folder() / FICHIER_POINTS, entree.subspan(nul ? taille_noms + 1 : size)));
    auto boites_owner = std::make_unique<ScriptedDialogs>();
    const ScriptedDialogs& boites = *boites_owner;
    set_dialog_backend(std::move(boites_owner));

    const std::optional<TJoueurs> lus = lire_joueurs();
    if (noms.size() != points.size()) {
        if (lus) std::abort();
        return 0;
    }
    if (!lus || lus->noms != noms || lus->points.size() != points.size()) std::abort();
    if (!ecrire_joueurs(*lus)) std::abort();
    const size_t montrees = boites.transcript().size();
    const std::optional<TJoueurs> relus = lire_joueurs();
    if (!relus || relus->noms != lus->noms || relus->points != lus->points) std::abort();
    if (boites.transcript().size() != montrees) std::abort();
    return 0;
}
