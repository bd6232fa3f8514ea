// The intro screen's board buttons. A button runs the start-up and puts up its board, then
// hands over to the program entry, which frees the intro screen outside any handler (a button
// cannot free itself while its own click runs) and enters the game loop.
#include <cstdlib>
#include <exception>

#include "board_view/intro_boards.h"
#include "game_window/form1.h"
#include "platform/application.h"

void TForm1::choisir_plateau(Component& sender) {
    const int style = sender.tag;
    // The intro is gone once the start-up has begun: a failure must not leave an empty window.
    try {
        Introduction(*this);
    } catch (const std::exception& e) {
        application().show_exception(e);
        std::exit(1);
    }
    try {
        charger_damier_intro(*this, style);
    } catch (const std::exception& e) {
        // The flat board needs only the 2D tiles, which the start-up has loaded.
        application().show_exception(e);
        Damier2D1Click(*this);
    }
    plateau_choisi_ = style;
    application().terminate();
}

void TForm1::lancer_partie() {
    destroy("Intro");
    // The 2D board starts a new game; a 3D board carries on with the last one.
    if (plateau_choisi_ != 0) reprendre_derniere_partie(*this);
    boucle_partie(*this);
}
