// Bringing the window up to date with a game read from a file, and resuming the last game at
// start-up.
#include <algorithm>
#include <filesystem>

#include "board_view/display_state.h"
#include "engine/game_file.h"
#include "engine/game_settings.h"
#include "engine/position.h"
#include "engine/transposition_table.h"
#include "game_window/clocks.h"
#include "game_window/engine_commands.h"
#include "game_window/form1.h"
#include "game_window/game_end.h"
#include "game_window/game_file_view.h"
#include "game_window/levels.h"
#include "game_window/move_entry.h"
#include "game_window/move_list.h"
#include "game_window/player_names.h"
#include "game_window/ratings.h"
#include "game_window/table_sizes.h"
#include "game_window/window_state.h"
#include "languages/language.h"
#include "languages/language_switch.h"
#include "platform/file_names.h"

namespace {

constexpr const char* FICHIER_DERNIERE_PARTIE = "last72.dam";

void cocher_niveau_charge(TForm1& form) {
    decocher_niveaux(form);
    if (const char* item = item_du_niveau(code_niveau)) form.menu_item(item).set_checked(true);
    minutes_du_niveau_charge(form);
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

void montrer_partie_chargee(TForm1& form, int32_t longueur_max) {
    // The move list always reaches the position shown.
    dernier_coup = std::max(std::min(longueur_partie(), longueur_max), coup_courant);
    historique[0].longueur = BORD;
    historique[0].longueur_haute = 0;
    restaurer_position();
    reprendre_horloges(form);
    fenetre.resultat_partie = AUCUN_RESULTAT;
    affichage.damier_affiche = position.damier;
    form.placer_pions();
    reconstruire_liste(form);
    montrer_noms_gardes(form);
    compter_pions(form);
    fenetre.sans_reflexion = 1;
    // The file holds the side to move at the current half-move; the sides alternate after it.
    fenetre.trait_final = (dernier_coup - coup_courant) % 2 == 0 ? trait : 1 - trait;
    // A piece picked up on the board before the load belongs to another game.
    lacher_piece(form);
}

// The computer playing both sides records each half-move with its mover as the computer's
// colour. Against a player every record keeps the computer's one colour, and a swap of the
// players makes two such half-moves in a row: three tell the two kinds of game apart.
bool laissee_ordinateur_contre_ordinateur() {
    constexpr int32_t DEMI_COUPS = 3;
    if (coup_courant < DEMI_COUPS) return false;
    uint8_t joueur = trait == BLANC ? NOIR : BLANC;  // who made half-move coup_courant
    for (int32_t n = coup_courant; n > coup_courant - DEMI_COUPS; --n) {
        if (historique[n].ordinateur_noir != (joueur == NOIR ? 1 : 0)) return false;
        joueur = joueur == BLANC ? NOIR : BLANC;
    }
    return true;
}

}  // namespace

bool lire_partie(TForm1& form, const std::string& chemin, bool taille_du_fichier,
                 int32_t longueur_max) {
    const uint8_t langue_avant = langue;
    const int16_t taille_avant = taille_hash;
    if (!charger_partie(chemin)) return false;
    langue = langue_avant;
    reappliquer_langue(form);
    if (taille_du_fichier)
        cocher_taille_chargee(form);
    else
        taille_hash = taille_avant;
    cocher_niveau_charge(form);
    abandonner_recherche();
    montrer_partie_chargee(form, longueur_max);
    poursuivre_partie_chargee(form);
    return true;
}

void poursuivre_partie_chargee(TForm1& form) {
    // The computer plays the side its name is on, whichever side the record saw it move last;
    // with its name on neither side or on both, the record's colour stays.
    if (const int camp = camp_du_nom_ordinateur(); camp >= 0)
        ordinateur_noir = camp == NOIR ? 1 : 0;
    juger_partie_chargee(form);
    if (fenetre.nb_coups_legaux == 0 || form.ui.Humaincontrehumain1.checked()) return;
    // The player keeps the colour the names show: the computer's colour to move is its turn.
    if (trait == camp_ordinateur()) passer_main_ordinateur();
}

void preparer_sauvegarde(TForm1& form) {
    position.damier = affichage.damier_affiche;
    noter_longueur_partie();
    if (langue_cochee(form) >= 0) langue = static_cast<uint8_t>(langue_cochee(form));
}

void reprendre_derniere_partie(TForm1& form) {
    arret_calcul = 1;
    // A first start has no last game: the start position stays, without a word.
    if (!std::filesystem::exists(resolve_path(FICHIER_DERNIERE_PARTIE))) return;
    if (!lire_partie(form, FICHIER_DERNIERE_PARTIE, true)) return;
    // A game the computer was playing against itself goes on so.
    if (laissee_ordinateur_contre_ordinateur() && fenetre.nb_coups_legaux != 0)
        form.ui.Ordinateurcontreordinateur1.set_checked(true);
}
