/*
 * Sets the caption table's texts for one language on the controls and menu items its rows name,
 * then translates form1's status panels. A window that isn't there is passed over, but a name
 * missing from an existing window throws.
 */
#include "languages/apply_captions.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include "languages/caption_table.h"
#include "languages/run_time_texts.h"
#include "platform/application.h"
#include "platform/form.h"

namespace {

void poser_libelle(Form& fenetre, const std::string& nom, const char* texte) {
    if (Control* controle = fenetre.find(nom)) return controle->set_caption(texte);
    if (fenetre.has_menu() && fenetre.menu().find(nom))
        return fenetre.menu_item(nom).set_caption(texte);
    throw std::invalid_argument(fenetre.name() + " has no control " + nom + " to caption");
}

// A panel that shows a state's text of another language shows that state in this one.
void traduire_panneau(Form& form1, const TPanneauEtat& panneau, int langue) {
    Control& controle = form1.get<Control>(panneau.panneau);
    for (const Textes* etat : panneau.etats)
        for (int autre = 0; autre < NB_LANGUES; ++autre)
            if (autre != langue && controle.caption() == (*etat)[autre])
                return controle.set_caption((*etat)[langue]);
}

}  // namespace

void appliquer_langue(Form& form1, int langue) {
    // langue indexes the rows' texts directly, so callers must pass a valid number.
    assert(langue_valide(langue));
    for (const auto& partie : table_des_libelles())
        for (const TLibelle& ligne : partie) {
            const std::string fenetre = ligne.fenetre;
            Form* cible = fenetre == form1.name() ? &form1 : application().form_named(fenetre);
            if (cible) poser_libelle(*cible, ligne.controle, ligne.textes[langue]);
        }
    for (const TPanneauEtat& panneau : PANNEAUX_ETAT) traduire_panneau(form1, panneau, langue);
}
