/*
 * Reads the interface language from the main window's menu, falling back to French for texts when
 * none is checked.
 */
#include "languages/language.h"

#include "platform/form.h"

int langue_cochee(const Form& form1) {
    for (int n = 0; n < NB_LANGUES; ++n)
        if (form1.menu_item(ITEMS_LANGUE[n]).checked()) return n;
    return -1;
}

int langue_du_texte(const Form& form1) {
    const int n = langue_cochee(form1);
    return langue_valide(n) ? n : FRANCAIS;
}
