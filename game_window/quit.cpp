// The two ways to end the program: the menu command, which keeps the game for the next start,
// and the window's close box, which does not.
#include <cstdlib>

#include "engine/game_file.h"
#include "engine/game_settings.h"
#include "engine/move_lists.h"
#include "engine/transposition_table.h"
#include "game_window/form1.h"
#include "game_window/game_file_view.h"
#include "game_window/window_state.h"

void terminer_programme() {
    vider_hash();
    fenetre.fin_programme = 1;
    liberer_hash();
    liberer_listes();
    std::exit(0);
}

void TForm1::quitter(Component&) {
    arret_calcul = 1;
    preparer_sauvegarde(*this);
    sauver_partie("last72.dam");
    terminer_programme();
}

void TForm1::exiter(Component&, bool& allow) {
    allow = etat_match == 0;
    if (!allow) return;
    arret_calcul = 1;
    terminer_programme();
}
