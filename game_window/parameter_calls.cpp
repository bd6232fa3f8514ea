// The evaluation-parameter commands, bound to the main menu.
#include "board_view/start_folder.h"
#include "game_window/form1.h"
#include "parameter_editor/form6.h"
#include "parameter_editor/parameter_commands.h"

// The leading :: is needed: inside the class, the bare name finds this method and hides the free
// function of the same name.
void TForm1::Changer1Click(Component&) {
    ::Changer1Click(*Form6);
}

void TForm1::Sauverlesparamtres1Click(Component&) {
    repertoire_courant(repertoire_depart);
    ::Sauverlesparamtres1Click(SaveDialog1, repertoire_depart);
}

void TForm1::Chargerdesparamtres1Click(Component&) {
    repertoire_courant(repertoire_depart);
    ::Chargerdesparamtres1Click(OpenDialog1, repertoire_depart);
}
