// The help commands: the documentation and the rules of the checked language.
#include "game_window/form1.h"
#include "game_window/run_time_texts.h"
#include "platform/application.h"

void ouvrir_aide(const TForm1& form) {
    application().help_file = fichier_aide_documentation(form.langue_cochee());
    application().help_contents();
}

void TForm1::Guide1Click(Component&) {
    ouvrir_aide(*this);
}

// The help file stays the rules file until another help command sets it.
void TForm1::Rgles1Click(Component&) {
    application().help_file = fichier_aide_regles(langue_cochee());
    application().help_contents();
}
