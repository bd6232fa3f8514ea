// The language choice and the help commands of the main window.
#include "game_window/form1.h"
#include "languages/help_files.h"
#include "languages/language_switch.h"

void TForm1::choisir_langue(Component& sender) {
    changer_langue(*this, sender.tag);
}

void TForm1::Guide1Click(Component&) {
    ouvrir_aide(*this);
}

void TForm1::Rgles1Click(Component&) {
    ouvrir_regles(*this);
}
