// The game: its windows, the intro screen, then the game loop once a board is chosen.
#include "engine/board.h"
#include "engine/host.h"
#include "game_window/form1.h"
#include "game_window/small_forms.h"
#include "game_window/window_host.h"
#include "parameter_editor/form6.h"
#include "platform/application.h"
#include "platform/screen_text.h"

int main() {
    application().title = "Quorel 3D";
    application().help_file = "Quorel.hlp";
    Form1 = new TForm1;
    Form2 = new TFormOuvertures(BLANC);
    Form3 = new TFormOuvertures(NOIR);
    Form4 = new TForm4;
    Form6 = new TForm6;
    watch_screen_text_requests();
    WindowHost fenetre(*Form1);
    set_host(&fenetre);
    Form1->show();
    Form1->maximize();
    application().run();
    if (Form1->plateau_choisi() >= 0) Form1->lancer_partie();
    return 0;
}
