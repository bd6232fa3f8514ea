// The game: its windows, the intro screen, then the game loop once a board is chosen.
#include "engine/host.h"
#include "game_window/form1.h"
#include "game_window/window_host.h"
#include "game_window/windows.h"
#include "platform/application.h"
#include "platform/screen_text.h"

int main() {
    creer_fenetres();
    watch_screen_text_requests();
    WindowHost fenetre(*Form1);
    set_host(&fenetre);
    Form1->show();
    Form1->maximize();
    application().run();
    if (Form1->plateau_choisi() >= 0) Form1->lancer_partie();
    return 0;
}
