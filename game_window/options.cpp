// The option toggles of the file and options menus, and the about box. An option is the checked
// flag of its item, read by the commands that need it at the moment they need it.
#include "game_window/form1.h"
#include "game_window/window_state.h"

// Leaving computer-against-computer play always returns to play against the computer. Switched
// on while the player is to move, it makes the side to move the computer's at once.
void TForm1::Ordinateurcontreordinateur1Click(Component&) {
    MenuItem& item = ui.Ordinateurcontreordinateur1;
    item.set_checked(!item.checked());
    ui.Humaincontrehumain1.set_checked(false);
    fenetre.adversaire_ordinateur = 1;
    if (item.checked()) ceder_tour_du_joueur();
}

void TForm1::basculer_option(Component& sender) {
    MenuItem& item = menu_item(sender.name());
    item.set_checked(!item.checked());
}

// The about box also opens from the intro screen, which it must cover.
void TForm1::Apropos1Click(Component&) {
    ui.Panel8.bring_to_front();
    ui.Panel8.set_visible(true);
}

void TForm1::BitBtn6Click(Component&) {
    ui.Panel8.set_visible(false);
    placer_pions();
}
