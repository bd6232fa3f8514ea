// Resuming the last game at start-up, and bringing the window up to date with a game read
// from a file.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "board_view/display_state.h"
#include "engine/game_file.h"
#include "engine/game_settings.h"
#include "engine/transposition_table.h"
#include "game_window/form1.h"
#include "game_window/game_file_view.h"
#include "game_window/levels.h"
#include "game_window/table_sizes.h"
#include "game_window/window_state.h"
#include "platform/file_names.h"
#include "platform/text_encoding.h"

namespace {

constexpr const char* FICHIER_DERNIERE_PARTIE = "last72.dam";

std::string ligne_demi_coup(const TFichePartie& f) {
    return std::string(noms_cases[f.depart].data()) + (f.nb_prises ? "x" : "-") +
           noms_cases[f.arrivee].data();
}

// A size that no item has counts as the start-up's.
void cocher_taille_chargee(TForm1& form) {
    const auto tailles = tailles_hash();
    if (std::none_of(tailles.begin(), tailles.end(),
                     [](const TTailleHash& t) { return t.taille_hash == taille_hash; }))
        taille_hash = TAILLE_HASH_DEFAUT;
    for (const TTailleHash& t : tailles)
        form.menu_item(t.item).set_checked(t.taille_hash == taille_hash);
}

}  // namespace

void cocher_niveau_charge(TForm1& form) {
    decocher_niveaux(form);
    if (const char* item = item_du_niveau(code_niveau)) form.menu_item(item).set_checked(true);
    form.get<Edit>("Nbminutes").set_text(std::to_string(minutes_autre));
}

void montrer_partie_chargee(TForm1& form) {
    dernier_coup = std::max(longueur_partie(), coup_courant);
    historique[0].longueur = BORD;
    historique[0].longueur_haute = 0;
    restaurer_position();
    damier_affiche = damier;
    form.placer_pions();
    ListBox& coups = form.liste("ListBox1");
    coups.clear();
    char numero[16];
    for (int j = 2; j <= dernier_coup; j += 2) {
        std::snprintf(numero, sizeof numero, "%2d.", j / 2);
        coups.add(numero + ligne_demi_coup(historique[j - 1]) + " " +
                  ligne_demi_coup(historique[j]));
    }
    if (dernier_coup % 2 == 1) {
        std::snprintf(numero, sizeof numero, "%2d.", (dernier_coup + 1) / 2);
        coups.add(numero + ligne_demi_coup(historique[dernier_coup]));
    }
    coups.set_item_index(coups.count() - 1);
    // Names are kept as Windows-1252 bytes.
    const std::string noir = cp1252_to_utf8(nom_joueur_noir.data());
    const std::string blanc = cp1252_to_utf8(nom_joueur_blanc.data());
    form.label("Nom_noir").set_caption(noir);
    form.label("N3D").set_caption(noir + " : ");
    form.label("Nom_blanc").set_caption(blanc);
    form.label("B3D").set_caption(blanc + " : ");
    compter_pions(form);
    sans_reflexion = 1;
}

void reprendre_derniere_partie(TForm1& form) {
    const uint8_t langue_avant = langue;
    arret_calcul = 1;
    // A first start has no last game: the start position stays, without a word.
    if (!std::filesystem::exists(resolve_path(FICHIER_DERNIERE_PARTIE))) return;
    if (!charger_partie(FICHIER_DERNIERE_PARTIE)) return;
    cocher_taille_chargee(form);
    langue = langue_avant;
    cocher_niveau_charge(form);
    montrer_partie_chargee(form);
}
