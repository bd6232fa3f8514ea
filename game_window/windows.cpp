/*
 * Sets the application's title and help file, then creates the five forms, Form2 for BLANC and
 * Form3 for NOIR.
 */
#include "game_window/windows.h"

#include "engine/board.h"
#include "game_window/form1.h"
#include "game_window/small_forms.h"
#include "parameter_editor/form6.h"
#include "platform/application.h"

void creer_fenetres() {
    application().title = "Quorel 3D";
    application().help_file = "Quorel.hlp";
    Form1 = new TForm1;
    Form2 = new TFormOuvertures(BLANC);
    Form3 = new TFormOuvertures(NOIR);
    Form4 = new TForm4;
    Form6 = new TForm6;
}
