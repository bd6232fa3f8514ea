// Bringing the window up to date with a game read from a file, and resuming the last game at
// start-up.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "board_view/display_state.h"
#include "engine/game_file.h"
#include "engine/game_settings.h"
#include "game_window/engine_commands.h"
#include "game_window/form1.h"
#include "game_window/game_file_view.h"
#include "game_window/move_list.h"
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
constexpr int TAILLE_PAR_DEFAUT = 2;  // 100, "1,5Mo"

void cocher_niveau_charge(TForm1& form) {
    for (const char* item : NIVEAUX) form.menu_item(item).set_checked(false);
    for (const char* item : NIVEAUX_SPECIAUX) form.menu_item(item).set_checked(false);
    if (code_niveau <= 8)
        form.menu_item(NIVEAUX[code_niveau]).set_checked(true);
    else if (code_niveau >= 11 && code_niveau <= 18)
        form.menu_item(NIVEAUX_SPECIAUX[code_niveau - 11]).set_checked(true);
    form.edit("Nbminutes").set_text(std::to_string(minutes_autre));
}

// A stored size that is none of the eight items gives the default one.
void cocher_taille_chargee(TForm1& form) {
    const auto* trouve = std::find(std::begin(TAILLES), std::end(TAILLES), taille_hash);
    const auto k = trouve == std::end(TAILLES) ? TAILLE_PAR_DEFAUT : trouve - std::begin(TAILLES);
    taille_hash = TAILLES[k];
    for (int i = 0; i < 8; ++i) form.menu_item(ITEMS_TAILLE[i]).set_checked(i == k);
}

void montrer_partie_chargee(TForm1& form, int32_t longueur_max) {
    // The move list always reaches the position shown.
    dernier_coup = std::max(std::min(longueur_partie(), longueur_max), coup_courant);
    historique[0].longueur = BORD;
    historique[0].longueur_haute = 0;
    restaurer_position();
    damier_affiche = damier;
    form.placer_pions();
    reconstruire_liste(form);
    // Names are kept as Windows-1252 bytes.
    const std::string noir = cp1252_to_utf8(nom_joueur_noir.data());
    const std::string blanc = cp1252_to_utf8(nom_joueur_blanc.data());
    form.label("Nom_noir").set_caption(noir);
    form.label("N3D").set_caption(noir + " : ");
    form.label("Nom_blanc").set_caption(blanc);
    form.label("B3D").set_caption(blanc + " : ");
    compter_pions(form);
    sans_reflexion = 1;
    // The file holds the side to move at the current half-move; the sides alternate after it.
    trait_final = (dernier_coup - coup_courant) % 2 == 0 ? trait : 1 - trait;
    // A piece picked up on the board before the load belongs to another game.
    piece_en_main = 0;
    saisie_etapes = 0;
}

}  // namespace

bool lire_partie(TForm1& form, const std::string& chemin, bool taille_du_fichier,
                 int32_t longueur_max) {
    const uint8_t langue_avant = langue;
    const int16_t taille_avant = taille_hash;
    if (!charger_partie(chemin)) return false;
    langue = langue_avant;
    if (taille_du_fichier)
        cocher_taille_chargee(form);
    else
        taille_hash = taille_avant;
    cocher_niveau_charge(form);
    abandonner_recherche();
    montrer_partie_chargee(form, longueur_max);
    return true;
}

void preparer_sauvegarde(TForm1& form) {
    damier = damier_affiche;
    noter_longueur_partie();
    minutes_autre = std::atoi(form.edit("Nbminutes").text().c_str());
    if (form.langue_cochee() >= 0) langue = static_cast<uint8_t>(form.langue_cochee());
}

void reprendre_derniere_partie(TForm1& form) {
    arret_calcul = 1;
    // A first start has no last game: the start position stays, without a word.
    if (!std::filesystem::exists(resolve_path(FICHIER_DERNIERE_PARTIE))) return;
    lire_partie(form, FICHIER_DERNIERE_PARTIE, true);
}
