/*
 * Builds the two opening-list editors and the analysis window from constant layout tables, and
 * carries out commands given in them. A table row names a control, its parent, place and caption,
 * and a click handler where it has one; disposer declares the rows on the form, and the
 * constructors then look controls up by name and keep references. The editors share one class and
 * one table, with the colour passed in setting what differs. Adding or erasing a line changes the
 * list box, not the list in force. The analysis window's handlers forward to Form1, which must
 * exist by then.
 */
#include "game_window/small_forms.h"

#include "engine/board.h"
#include "game_window/form1.h"

TFormOuvertures* Form2 = nullptr;
TFormOuvertures* Form3 = nullptr;
TForm4* Form4 = nullptr;

namespace {

using K = ControlKind;

// Form2's layout; Form3 has its group box a little lower and shown.
constexpr ControlRow<TFormOuvertures> EDITEUR[] = {
    {"Fiche_Ouvertures", K::group_box, "", {-1, -4, 785, 541}, "Ouvertures (Blancs)"},
    {"Nouvelle_Ouverture", K::edit, "Fiche_Ouvertures", {8, 40, 769, 24}},
    {"Valide_Ouverture",
     K::button,
     "Fiche_Ouvertures",
     {304, 72, 105, 33},
     "Ajouter",
     &TFormOuvertures::Valide_OuvertureClick},
    {"Effacer",
     K::button,
     "Fiche_Ouvertures",
     {416, 72, 105, 33},
     "Effacer",
     &TFormOuvertures::EffacerClick},
    {"Liste_Ouvertures",
     K::list_box,
     "Fiche_Ouvertures",
     {8, 112, 769, 289},
     "",
     &TFormOuvertures::Liste_OuverturesClick},
    {"BitBtn3", K::button, "Fiche_Ouvertures", {344, 440, 313, 25}, "Construire et enregistrer"},
    {"BitBtn1",
     K::button,
     "Fiche_Ouvertures",
     {344, 488, 313, 25},
     "Enregistrer",
     &TFormOuvertures::BitBtn1Click},
    {"BitBtn2",
     K::button,
     "Fiche_Ouvertures",
     {16, 488, 97, 25},
     "Annuler",
     &TFormOuvertures::BitBtn2Click},
};

// The buttons are wide enough for the captions of every language.
constexpr ControlRow<TForm4> ANALYSE[] = {
    {"ListBox1", K::list_box, "", {8, 0, 569, 209}},
    {"BitBtn1", K::button, "", {14, 216, 130, 25}, "Suivant", &TForm4::BitBtn1Click},
    {"BitBtn2", K::button, "", {158, 216, 130, 25}, "Editer analyse", &TForm4::BitBtn2Click},
    {"BitBtn3", K::button, "", {302, 216, 130, 25}, "Imprimer analyse", &TForm4::BitBtn3Click},
    {"BitBtn4", K::button, "", {446, 216, 130, 25}, "Fin analyse", &TForm4::BitBtn4Click},
};

// The layout comes first: the controls the commands reach are bound from it.
template <class F, size_t N>
const Form& disposer(F& form, const ControlRow<F> (&rows)[N]) {
    declare_controls<F>(form, rows);
    return form;
}

}  // namespace

// Members are initialised in the order the class declares them, so liste_ouvertures_ must stay
// first of the three references: its initialiser runs disposer, and the two get calls after it
// rely on the controls declared there.
TFormOuvertures::TFormOuvertures(uint8_t camp)
    : Form(camp == BLANC ? "Form2" : "Form3", 800, 570, camp == BLANC ? "White" : "Black"),
      camp_(camp),
      liste_ouvertures_(disposer(*this, EDITEUR).get<ListBox>("Liste_Ouvertures")),
      nouvelle_ouverture_(get<Edit>("Nouvelle_Ouverture")),
      fiche_ouvertures_(get<Control>("Fiche_Ouvertures")) {
    get<Control>("Valide_Ouverture")
        .set_hint("Ajouter l'ouverture ci-dessus dans la liste ci-dessous");
    get<Control>("Effacer").set_hint("Effacer l'ouverture ci-dessus (et la même dessous)");
    get<Control>("BitBtn3").set_visible(false);
    Control& fiche = Fiche_Ouvertures();
    if (camp == NOIR) {
        fiche.set_top(4);
        fiche.set_caption("Ouvertures (Noirs)");
    }
    fiche.set_visible(camp == NOIR);
    // The book lookup meets the lines in the list's order.
    Liste_Ouvertures().set_sorted(true);
}

void TFormOuvertures::Valide_OuvertureClick(Component&) {
    Liste_Ouvertures().add(Nouvelle_Ouverture().text());
}

void TFormOuvertures::EffacerClick(Component&) {
    Nouvelle_Ouverture().set_text("");
    Liste_Ouvertures().remove(Liste_Ouvertures().item_index());
}

void TFormOuvertures::Liste_OuverturesClick(Component&) {
    const int choisie = Liste_Ouvertures().item_index();
    // With no line selected the index is negative, and the edit field keeps its text.
    if (choisie >= 0) Nouvelle_Ouverture().set_text(Liste_Ouvertures().line(choisie));
}

// Any value other than NOIR gives White's editor. The pointer is dereferenced unchecked, so both
// windows must have been created before the first call.
TFormOuvertures& editeur(uint8_t camp) {
    return camp == NOIR ? *Form3 : *Form2;
}

TForm4::TForm4()
    : Form("Form4", 593, 282, "Analyse"),
      liste_(disposer(*this, ANALYSE).get<ListBox>("ListBox1")) {
    // A layout row has room for the click handler only, so the double click is attached here, once
    // liste_ is bound.
    ListBox1().on_double_click = [this](Component& sender) { ListBox1DblClick(sender); };
    stay_on_top();
}

void TForm4::BitBtn1Click(Component& sender) {
    Form1->pause(sender);
}

void TForm4::BitBtn2Click(Component& sender) {
    Form1->Button3Click(sender);
}

void TForm4::BitBtn3Click(Component& sender) {
    Form1->Button3aClick(sender);
}

void TForm4::BitBtn4Click(Component& sender) {
    Form1->Button4Click(sender);
}

// The main window's list of the analysis is never shown: a double click on a line here goes to
// its position the way a click on that list does.
void TForm4::ListBox1DblClick(Component& sender) {
    // The two lists are matched by index alone, so they must hold the same half-moves in the same
    // order: the third line here selects index 2 there. The selection must be set before
    // ListBox4Click runs.
    Form1->ui.ListBox6.set_item_index(ListBox1().item_index());
    Form1->ListBox4Click(sender);
}
