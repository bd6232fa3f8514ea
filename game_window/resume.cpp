// Resuming the last game at start-up, and bringing the window up to date with a game read
// from a file.
#include <cstdio>
#include <filesystem>

#include "board_view/display_state.h"
#include "engine/game_file.h"
#include "engine/game_settings.h"
#include "game_window/form1.h"
#include "game_window/game_file_view.h"
#include "game_window/window_state.h"
#include "platform/file_names.h"
#include "platform/text_encoding.h"

namespace {

constexpr const char* FICHIER_DERNIERE_PARTIE = "last72.dam";

// The level items by level code: 0 to 8, then the timed levels 11 to 18.
constexpr const char* NIVEAUX[] = {"Dbutant1", "Niveau01", "Niveau02", "Niveau03", "Niveau04",
                                   "Niveau05", "Niveau06", "Niveau07", "Niveau081"};
constexpr const char* NIVEAUX_SPECIAUX[] = {
    "N150coupsen3mn1", "N250coupsen5mn1", "N350coupsen10mn1", "N450coupsen30mn1",
    "N550coupsen1h1",  "N650coupsen2h1",  "N7longlong1",      "N8Autre1"};
constexpr int16_t TAILLES[] = {10, 50, 100, 200, 350, 700, 1000, 2000};
constexpr const char* ITEMS_TAILLE[] = {"N0Mo1", "N07Mo1", "N15Mo1", "N3Mo1",
                                        "N5Mo1", "N10Mo1", "N15Mo2", "N30Mo1"};

std::string ligne_demi_coup(const TFichePartie& f) {
    return std::string(noms_cases[f.depart].data()) + (f.nb_prises ? "x" : "-") +
           noms_cases[f.arrivee].data();
}

}  // namespace

void cocher_niveau_charge(TForm1& form) {
    for (const char* item : NIVEAUX) form.menu_item(item).set_checked(false);
    for (const char* item : NIVEAUX_SPECIAUX) form.menu_item(item).set_checked(false);
    if (code_niveau <= 8)
        form.menu_item(NIVEAUX[code_niveau]).set_checked(true);
    else if (code_niveau >= 11 && code_niveau <= 18)
        form.menu_item(NIVEAUX_SPECIAUX[code_niveau - 11]).set_checked(true);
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
    int k = 0;
    while (k < 8 && TAILLES[k] != taille_hash) ++k;
    if (k == 8) {
        taille_hash = 100;
        k = 2;
    }
    for (int i = 0; i < 8; ++i) form.menu_item(ITEMS_TAILLE[i]).set_checked(i == k);
    langue = langue_avant;
    cocher_niveau_charge(form);
    montrer_partie_chargee(form);
}
