// Saving and opening games in the Sauve folder, and the lessons of a folder with their
// comments: opening one, going on to the next, and setting the current one up again.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "board_view/start_folder.h"
#include "engine/game_file.h"
#include "engine/game_history.h"
#include "game_window/engine_commands.h"
#include "game_window/form1.h"
#include "game_window/game_file_view.h"
#include "game_window/window_state.h"
#include "game_window/work_folders.h"
#include "platform/file_names.h"
#include "platform/text_window.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* FILTRE_PARTIES = "Fichiers Quorel (*.dam)|*.DAM| ";
constexpr const char* TOUTES_PARTIES = "*.dam";

// The lesson listing, kept from one command to the next: the lessons of the folder sorted
// without regard to case, and the current one (past the end once the listing is exhausted).
std::string dossier_lecons;
std::vector<std::string> recherche_lecons;
size_t lecon_courante = 0;

bool avant_sans_casse(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool est_partie(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".dam";
}

void lister_lecons() {
    recherche_lecons.clear();
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(dossier_lecons, ec))
        if (f.is_regular_file(ec) && est_partie(f.path()))
            recherche_lecons.push_back(f.path().filename().string());
    std::sort(recherche_lecons.begin(), recherche_lecons.end(), avant_sans_casse);
    lecon_courante = 0;
}

// Into the start folder's sub-folder, which the dialog then offers with the game files.
void entrer_dans_parties(FileDialog& dialogue, const char* sous_dossier) {
    entrer_dans(dialogue, sous_dossier);
    dialogue.filter = FILTRE_PARTIES;
    dialogue.file_name = TOUTES_PARTIES;
}

// The comments of a lesson lie beside it, in the file of the same name ending in "t".
void montrer_commentaires(const std::string& lecon) {
    TextWindow::instance().show_file(lecon + "t");
}

void lecon_suivante(TForm1& form) {
    if (dossier_lecons.empty()) return;
    repertoire_courant(repertoire_depart);
    if (fenetre.rejouer_lecon != 1) {
        if (lecon_courante < recherche_lecons.size()) ++lecon_courante;
        if (lecon_courante >= recherche_lecons.size()) lister_lecons();
    }
    if (lecon_courante >= recherche_lecons.size()) return;
    const std::string chemin =
        (fs::path(dossier_lecons) / recherche_lecons[lecon_courante]).string();
    montrer_commentaires(chemin);
    lire_partie(form, chemin, false);
    set_current_folder(repertoire_depart);
}

}  // namespace

void TForm1::save(Component&) {
    entrer_dans_parties(SaveDialog1, "Sauve");
    SaveDialog1.default_extension = "dam";
    if (SaveDialog1.execute()) {
        preparer_sauvegarde(*this);
        sauver_partie(SaveDialog1.file_name);
        historique[0].longueur = BORD;
        historique[0].longueur_haute = 0;
    }
    revenir_au_depart(SaveDialog1);
    placer_pions();
}

void TForm1::ouvre(Component&) {
    arret_calcul = 1;
    commande_moteur([this] {
        entrer_dans_parties(OpenDialog1, "Sauve");
        OpenDialog1.default_extension.clear();
        const bool choisi = OpenDialog1.execute();
        revenir_au_depart(OpenDialog1);
        if (choisi) lire_partie(*this, OpenDialog1.file_name, false);
    });
}

void TForm1::Problmes1Click(Component&) {
    arret_calcul = 1;
    commande_moteur([this] {
        entrer_dans_parties(OpenDialog1, "Problemes");
        OpenDialog1.default_extension.clear();
        if (!OpenDialog1.execute()) {
            revenir_au_depart(OpenDialog1);
            return;
        }
        repertoire_courant(dossier_lecons);
        lister_lecons();
        ui.Panel13.set_visible(true);
        ui.Panel14.set_visible(true);
        const fs::path choisi(OpenDialog1.file_name);
        while (lecon_courante < recherche_lecons.size() &&
               fs::path(dossier_lecons) / recherche_lecons[lecon_courante] != choisi)
            ++lecon_courante;
        montrer_commentaires(OpenDialog1.file_name);
        revenir_au_depart(OpenDialog1);
        lire_partie(*this, OpenDialog1.file_name, false, LONGUEUR_LECON_MAX);
    });
}

void TForm1::Button1Click(Component&) {
    arret_calcul = 1;
    commande_moteur([this] { lecon_suivante(*this); });
}

void TForm1::Panel14Click(Component&) {
    arret_calcul = 1;
    commande_moteur([this] {
        fenetre.rejouer_lecon = 1;
        lecon_suivante(*this);
        fenetre.rejouer_lecon = 0;
    });
}
