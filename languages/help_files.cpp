/*
 * Both commands set the application's help file before opening it, since help_contents is given no
 * file name.
 */
#include "languages/help_files.h"

#include "languages/run_time_texts.h"
#include "platform/application.h"

void ouvrir_aide(const Form& form1) {
    application().help_file = fichier_aide_documentation(langue_cochee(form1));
    application().help_contents();
}

void ouvrir_regles(const Form& form1) {
    application().help_file = fichier_aide_regles(langue_cochee(form1));
    application().help_contents();
}
