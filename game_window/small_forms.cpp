#include "game_window/small_forms.h"

#include "platform/basic_controls.h"
#include "platform/containers.h"

TFormOuvertures* Form2 = nullptr;
TFormOuvertures* Form3 = nullptr;
TForm4* Form4 = nullptr;

TFormOuvertures::TFormOuvertures(const char* name, const char* caption, const char* titre, int haut,
                                 bool fiche_visible)
    : Form(name, 800, 570, caption) {
    using K = ControlKind;
    add(K::group_box, "Fiche_Ouvertures", "", {-1, haut, 785, 541}, titre)
        .set_visible(fiche_visible);
    add(K::edit, "Nouvelle_Ouverture", "Fiche_Ouvertures", {8, 40, 769, 24});
    add(K::button, "Valide_Ouverture", "Fiche_Ouvertures", {304, 72, 105, 33}, "Ajouter")
        .set_hint("Ajouter l'ouverture ci-dessus dans la liste ci-dessous");
    add(K::button, "Effacer", "Fiche_Ouvertures", {416, 72, 105, 33}, "Effacer")
        .set_hint("Effacer l'ouverture ci-dessus (et la même dessous)");
    add(K::list_box, "Liste_Ouvertures", "Fiche_Ouvertures", {8, 112, 769, 289});
    add(K::button, "BitBtn3", "Fiche_Ouvertures", {344, 440, 313, 25}, "Construire et enregistrer")
        .set_visible(false);
    add(K::button, "BitBtn1", "Fiche_Ouvertures", {344, 488, 313, 25}, "Enregistrer");
    add(K::button, "BitBtn2", "Fiche_Ouvertures", {16, 488, 97, 25}, "Annuler");
    // The book lookup relies on the lines' alphabetical order.
    Liste_Ouvertures().set_sorted(true);
}

TForm4::TForm4() : Form("Form4", 593, 282, "Analyse") {
    using K = ControlKind;
    add(K::list_box, "ListBox1", "", {8, 0, 569, 209});
    add(K::button, "BitBtn1", "", {32, 216, 89, 25}, "Suivant");
    add(K::button, "BitBtn2", "", {184, 216, 81, 25}, "Editer analyse");
    add(K::button, "BitBtn3", "", {328, 216, 81, 25}, "Imprimer analyse");
    add(K::button, "BitBtn4", "", {480, 216, 73, 25}, "Fin analyse");
}
