/*
 * Carries a language choice to the menu, the captions, the toolkit's dialogs and the stored code
 * `langue`. changer_langue writes the window title and the intro's texts, then hands over to
 * selectionner_langue for the rest. reappliquer_langue skips the title and the intro and enters at
 * that second step, provided the stored code is valid.
 */
#include "languages/language_switch.h"

#include <exception>
#include <string>

#include "board_view/display_state.h"
#include "board_view/intro_boards.h"
#include "languages/apply_captions.h"
#include "languages/intro_texts.h"
#include "languages/language.h"
#include "languages/toolkit_language.h"
#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/form.h"

namespace {

constexpr int TIRETS_LABEL11 = 58;

// A thumbnail that cannot be read is reported at the first language choice only: its intro
// button stays bare, and the language still changes.
void nommer_styles(Form& form1) {
    try {
        styles_edition(form1);
    } catch (const std::exception& e) {
        if (!affichage.vignette_signalee) application().show_exception(e);
        affichage.vignette_signalee = 1;
    }
}

// Labels of the intro screen, which the start-up frees: writing one that is gone does nothing.
void ecrire_intro(Form& form1, const char* nom, const std::string& texte) {
    if (Control* label = form1.find(nom)) label->set_caption(texte);
}

void ecrire_textes_intro(Form& form1, const TTextesLangue& t) {
    ecrire_intro(form1, "Label4", VERSION);
    // Label6 is used without the null test the intro labels get, so it must exist whenever this
    // runs.
    form1.get<Control>("Label6").set_caption(VERSION);
    ecrire_intro(form1, "Label74", t.programme);
    ecrire_intro(form1, "Label10", t.images);
    if (Control* regle = form1.find("Label11")) {
        regle->set_caption(t.traduction ? t.traduction : std::string(TIRETS_LABEL11, '-'));
        // This is a copy of the label's font: the new size takes effect through set_font, and the
        // face is kept.
        TextFont police = regle->font();
        police.pixels = TextFont::pixels_of_points(t.taille_traduction);
        regle->set_font(police);
        if (auto* label = dynamic_cast<Label*>(regle)) {
            // With auto-size off the label keeps its own width, which gives the centring room to
            // act.
            label->set_auto_size(false);
            label->set_alignment(Alignment::centre);
        }
    }
    for (size_t i = 0; i < LABELS_STYLES.size(); ++i)
        ecrire_intro(form1, LABELS_STYLES[i], t.styles[i]);
    for (size_t i = 0; i < LABELS_CONSEILS.size(); ++i)
        ecrire_intro(form1, LABELS_CONSEILS[i], t.conseils[i]);
}

}  // namespace

void changer_langue(Form& form1, int langue) {
    const TTextesLangue& t = textes_langue(langue);
    ::langue = static_cast<uint8_t>(langue);
    nommer_styles(form1);
    form1.set_caption(t.titre);
    ecrire_intro(form1, "Label76", "");
    ecrire_intro(form1, "Damier2d", t.damier_2d);
    if (form1.tag == 0) ecrire_textes_intro(form1, t);
    selectionner_langue(form1, langue);
}

void selectionner_langue(Form& form1, int langue) {
    // A code outside 0 to 5 matches no item and would leave the whole menu unchecked.
    for (int n = 0; n < NB_LANGUES; ++n) form1.menu_item(ITEMS_LANGUE[n]).set_checked(n == langue);
    appliquer_langue(form1, langue);
    set_toolkit_words(mots_boite_outils(langue));
    ::langue = static_cast<uint8_t>(langue);
}

void reappliquer_langue(Form& form1) {
    for (const char* item : ITEMS_LANGUE) form1.menu_item(item).set_checked(false);
    // With no language checked, the texts are French.
    set_toolkit_words(mots_boite_outils(FRANCAIS));
    // A stored byte of 9, for example, fails this test: no item stays checked, langue_cochee gives
    // -1 and the captions are left as they were.
    if (langue_valide(::langue)) selectionner_langue(form1, ::langue);
}
