// The opening lists: the current ones ("Ouvert_b.ouv" for White, "Ouvert_n.ouv" for Black in the
// start folder) live in the two editors, as the lists in force that the engine's book reads and
// in the list boxes that the user edits.
// A library is a ".ovv" file in Parametres with its two lists "<name>_b.ouv" and "<name>_n.ouv".
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "board_view/start_folder.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "game_window/form1.h"
#include "game_window/small_forms.h"
#include "game_window/window_state.h"
#include "game_window/work_folders.h"
#include "platform/application.h"
#include "platform/file_names.h"
#include "platform/text_list_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* FILTRE_BIBLIOTHEQUES = "Fichiers d'ouvertures (*.ovv)|*.OVV| ";
constexpr const char* EXTENSION_BIBLIOTHEQUE = ".ovv";
constexpr int DEMI_COUPS_LIGNE_MAX = 42;

// The file chosen in the last library dialog.
std::string nom_bibliotheque;

const char* liste_courante(uint8_t camp) {
    return camp == NOIR ? "Ouvert_n.ouv" : "Ouvert_b.ouv";
}

const char* suffixe_liste(uint8_t camp) {
    return camp == NOIR ? "_n.ouv" : "_b.ouv";
}

uint8_t autre(uint8_t camp) {
    return camp == NOIR ? BLANC : NOIR;
}

// The list of a library: the name's last four characters (its ".ovv") replaced by the suffix,
// never more than the file's own name holds.
std::string liste_de_bibliotheque(const std::string& nom, uint8_t camp) {
    const size_t debut_fichier = nom.find_last_of('/') + 1;
    const size_t coupe = std::min<size_t>(4, nom.size() - debut_fichier);
    return nom.substr(0, nom.size() - coupe) + suffixe_liste(camp);
}

// A library lies in Parametres: a name the dialog took elsewhere is refused.
bool dans_parametres(const std::string& nom) {
    std::error_code ec;
    const fs::path dossier = fs::weakly_canonical(fs::path(nom).parent_path(), ec);
    const fs::path parametres = fs::weakly_canonical(resolve_path(fenetre.chemin_travail), ec);
    if (dossier == parametres) return true;
    message_box("Une bibliothèque d'ouvertures se range dans le dossier Parametres.", "Erreur",
                MessageIcon::error);
    return false;
}

// The main window's controls, which an editor may have left hidden.
void retablir_fenetre(TForm1& form) {
    Form1->show();
    for (Control* c :
         std::initializer_list<Control*>{&form.ui.Panel6, &form.ui.Panel7, &form.ui.ListBox1,
                                         &form.ui.ListBox2, &form.ui.Joue, &form.ui.Onglet})
        c->set_visible(true);
    for (MenuItem* menu : {&form.ui.Fichier1, &form.ui.Edition1, &form.ui.Affichage1,
                           &form.ui.Joueurs1, &form.ui.Niveau1, &form.ui.Ouvertures1,
                           &form.ui.Analyse2, &form.ui.Apprentissage1, &form.ui.Options1})
        menu->set_visible(true);
    form.ui.XSpecial1.set_enabled(true);
}

void ouvrir_editeur(TForm1& form, uint8_t camp) {
    form.Nouvelle_ouv();
    TFormOuvertures& editeur_camp = editeur(camp);
    editeur_camp.Fiche_Ouvertures().set_visible(true);
    editeur_camp.Liste_Ouvertures().load_from_file(resolve_path(liste_courante(camp)));
    editeur_camp.show();
    editeur_camp.maximize();
}

// Writes the library: the analysis lines as its ".ovv" file, the edited list as its list of
// that colour and as the current one, which the computer then plays from, and a copy of the
// other colour's current list. Stops at the first file that cannot be written; the result says
// whether every file was written.
bool enregistrer_bibliotheque(TFormOuvertures& editeur_camp, const std::string& depart) {
    const uint8_t camp = editeur_camp.camp();
    const std::vector<std::string>& lignes = editeur_camp.Liste_Ouvertures().lines();
    if (!ecrire_liste(nom_bibliotheque, Form1->ui.ListBox6.lines())) return false;
    if (!ecrire_liste(liste_de_bibliotheque(nom_bibliotheque, camp), lignes)) return false;
    if (!ecrire_liste(resolve_path(depart + "/" + liste_courante(camp)), lignes)) return false;
    editeur_camp.mettre_en_vigueur();
    try {
        const std::vector<std::string> autre_liste =
            read_text_list(resolve_path(depart + "/" + liste_courante(autre(camp))));
        write_text_list(liste_de_bibliotheque(nom_bibliotheque, autre(camp)), autre_liste);
    } catch (const std::runtime_error& e) {
        application().show_exception(e);
        return false;
    }
    return true;
}

// The chosen library's lists become the lists in memory and the current files. Both are read
// before either replaces anything: a library that lacks one changes nothing.
void changer_bibliotheque() {
    std::vector<std::string> blancs, noirs;
    try {
        blancs = read_text_list(resolve_path(liste_de_bibliotheque(nom_bibliotheque, BLANC)));
        noirs = read_text_list(resolve_path(liste_de_bibliotheque(nom_bibliotheque, NOIR)));
    } catch (const std::runtime_error& e) {
        application().show_exception(e);
        return;
    }
    Form2->Liste_Ouvertures().set_lines(std::move(blancs));
    Form3->Liste_Ouvertures().set_lines(std::move(noirs));
    Form2->mettre_en_vigueur();
    Form3->mettre_en_vigueur();
    const std::string depart = repertoire_depart + "/";
    if (ecrire_liste(resolve_path(depart + "ouvert_b.ouv"), Form2->Liste_Ouvertures().lines()))
        ecrire_liste(resolve_path(depart + "ouvert_n.ouv"), Form3->Liste_Ouvertures().lines());
}

}  // namespace

void TForm1::Nouvelle_ouv() {
    std::string ligne;
    for (int n = 1; n <= coup_courant && n <= DEMI_COUPS_LIGNE_MAX; ++n) {
        const TFichePartie& f = historique[n];
        if (f.depart == 0) break;
        char demi_coup[16];
        std::snprintf(demi_coup, sizeof demi_coup, "%2d-%2d ", f.depart, f.arrivee);
        ligne += demi_coup;
    }
    Form2->Nouvelle_Ouverture().set_text(ligne);
    Form3->Nouvelle_Ouverture().set_text(ligne);
}

void TForm1::Ouverturespourlesblancs1Click(Component&) {
    ouvrir_editeur(*this, BLANC);
}

void TForm1::Ouverturespourlesnoirs1Click(Component&) {
    ouvrir_editeur(*this, NOIR);
}

void TForm1::BitBtn1Click(Component&) {
    Form2->hide();
    Form3->hide();
    set_current_folder(repertoire_depart);
}

void TForm1::BitBtn2Click(Component&) {
    placer_pions();
    Form2->hide();
    Form3->hide();
    set_current_folder(repertoire_depart);
}

void TFormOuvertures::BitBtn1Click(Component& sender) {
    Fiche_Ouvertures().set_visible(false);
    FileDialog& dialogue = Form1->SaveDialog1;
    entrer_dans(dialogue, "Parametres");
    const std::string depart = repertoire_depart;
    dialogue.file_name = resolve_path(fenetre.chemin_travail) + "/*.ovv";
    dialogue.filter = FILTRE_BIBLIOTHEQUES;
    dialogue.default_extension.clear();
    bool enregistree = false;
    if (dialogue.execute() && dans_parametres(dialogue.file_name)) {
        nom_bibliotheque = dialogue.file_name;
        if (!nom_bibliotheque.ends_with(EXTENSION_BIBLIOTHEQUE))
            nom_bibliotheque += EXTENSION_BIBLIOTHEQUE;
        enregistree = enregistrer_bibliotheque(*this, depart);
    }
    // A save that did not happen leaves the editor open with its edits, to save again or cancel.
    if (!enregistree) {
        Fiche_Ouvertures().set_visible(true);
        revenir_au_depart(dialogue);
        return;
    }
    Form1->BitBtn1Click(sender);
    hide();
    retablir_fenetre(*Form1);
    revenir_au_depart(dialogue);
}

void TFormOuvertures::BitBtn2Click(Component& sender) {
    Liste_Ouvertures().load_from_file(resolve_path(liste_courante(camp_)));
    Form1->BitBtn2Click(sender);
    retablir_fenetre(*Form1);
}

void TForm1::Changerbibliothqueouvertures1Click(Component&) {
    entrer_dans(OpenDialog1, "Parametres");
    nom_bibliotheque.clear();
    OpenDialog1.filter = FILTRE_BIBLIOTHEQUES;
    OpenDialog1.file_name = resolve_path(fenetre.chemin_travail) + "/*.ovv";
    OpenDialog1.default_extension.clear();
    if (OpenDialog1.execute() && dans_parametres(OpenDialog1.file_name)) {
        nom_bibliotheque = OpenDialog1.file_name;
        changer_bibliotheque();
    }
    revenir_au_depart(OpenDialog1);
}

void TForm1::Bibliothquesactives1Click(Component&) {
    ui.Bibliothquesactives1.set_checked(!ui.Bibliothquesactives1.checked());
    bibliotheques_actives = bibliotheques_actives == 1 ? 0 : 1;
}
