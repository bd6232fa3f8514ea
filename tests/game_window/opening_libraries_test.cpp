/*
 * Checks the two opening editors, Form2 for White's lines and Form3 for Black's, and the
 * computer's use of their lists. A list exists in three places: the editor's box, the list in
 * force that the computer plays from, and the current file, Ouvert_b.ouv or Ouvert_n.ouv. Edits
 * touch only the box until a save succeeds, while changing library replaces all three for both
 * colours. A library is a name.ovv file with name_b.ouv and name_n.ouv beside it in Parametres.
 * The answer to a file dialog is given to script_ before the click that opens the dialog.
 */
#include <filesystem>
#include <set>

#include "board_view/display_state.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/search_driver.h"
#include "game_window/small_forms.h"
#include "game_window/window_host.h"
#include "game_window_fixture.h"
#include "tests/platform/gui_fixture.h"

namespace {

namespace fs = std::filesystem;
using Lignes = std::vector<std::string>;

// Each half-move takes six characters, its closing space included.
const Lignes BLANCS = {"44-38 26-33 ", "45-39 29-36 "};
// Black's lines also begin with White's first move, so the computer's own reply comes second.
const Lignes NOIRS = {"46-40 30-36 43-37 "};

class Bibliotheques : public FenetreJeu {
  protected:
    // The editors show on the screen.
    DisplayTurn ecran_;

    // The same lines go into the current files, the boxes and the lists in force, so that a test
    // can tell which of the three a command changed. mettre_en_vigueur takes over what the box
    // holds, so the box is filled first.
    void SetUp() override {
        FenetreJeu::SetUp();
        dossier_.ecrire("Ouvert_b.ouv", BLANCS);
        dossier_.ecrire("Ouvert_n.ouv", NOIRS);
        fs::create_directories(dossier_.chemin() / "Parametres");
        for (TFormOuvertures* editeur : {Form2, Form3}) {
            editeur->Liste_Ouvertures().set_lines(editeur == Form2 ? BLANCS : NOIRS);
            editeur->mettre_en_vigueur();  // as the start-up loads them
        }
        form().liste("ListBox6").clear();
    }
    // The flag and the menu mark are restored together, since Bibliothquesactives1Click flips the
    // setting from the state it finds.
    void TearDown() override {
        Form2->hide();
        Form3->hide();
        bibliotheques_actives = 1;
        form().menu_item("Bibliothquesactives1").set_checked(true);
    }
    // Adds no extension: the tests pass names with and without ".ovv" to see what a command makes
    // of them.
    std::string parametres(const std::string& nom) const {
        return (dossier_.chemin() / "Parametres" / nom).string();
    }
    Lignes lire(const std::string& nom) const { return dossier_.lire(nom); }
    // This is also the current directory during a test; several tests check that a file command
    // comes back to it.
    DossierTemporaire dossier_;
};

// The line is built from half-moves 1 to coup_courant, at six characters each: 10 give 60, and 50
// stop at 42, which give 252. At 0 it is empty. Both editors receive the same text.
TEST_F(Bibliotheques, TheGamesOpeningLineHoldsItsFirst42HalfMoves) {
    // The record is filled by hand, as its moves need not be playable here.
    historique = {};
    for (int h = 1; h <= 50; ++h) {
        historique[h].depart = static_cast<uint8_t>(h % 2 ? 44 : 7);
        historique[h].arrivee = static_cast<uint8_t>(h % 2 ? 38 : 13);
    }
    const struct {
        int32_t coup;
        size_t longueur;
    } cas[] = {{0, 0}, {10, 60}, {50, 252}};
    for (const auto& c : cas) {
        coup_courant = c.coup;
        form().Nouvelle_ouv();
        EXPECT_EQ(Form2->Nouvelle_Ouverture().text().size(), c.longueur) << c.coup;
        EXPECT_EQ(Form3->Nouvelle_Ouverture().text(), Form2->Nouvelle_Ouverture().text());
    }
    // A square under 10 is padded with a space, unlike the zero of the game list, which keeps each
    // half-move six characters wide.
    EXPECT_EQ(Form2->Nouvelle_Ouverture().text().substr(0, 12), "44-38  7-13 ");
}

// Adding the same line twice keeps both copies, which stand before the older lines. Choosing a
// line copies it to the text field. Deleting empties the field whether or not a line is selected,
// and removes a line only when one is.
TEST_F(Bibliotheques, TheEditorAddsDeletesAndCopiesLines) {
    form().Ouverturespourlesblancs1Click(form());
    EXPECT_TRUE(Form2->visible());
    ListBox& liste = Form2->Liste_Ouvertures();
    Form2->Nouvelle_Ouverture().set_text("43-37 ");
    Form2->Valide_OuvertureClick(*Form2);
    Form2->Valide_OuvertureClick(*Form2);
    EXPECT_EQ(liste.lines(), (Lignes{"43-37 ", "43-37 ", "44-38 26-33 ", "45-39 29-36 "}));
    liste.set_item_index(-1);
    Form2->EffacerClick(*Form2);
    EXPECT_EQ(Form2->Nouvelle_Ouverture().text(), "");
    EXPECT_EQ(liste.count(), 4) << "no line selected: none deleted";
    // With two lines added in front, index 2 is the former first line.
    liste.set_item_index(2);
    Form2->Liste_OuverturesClick(*Form2);
    EXPECT_EQ(Form2->Nouvelle_Ouverture().text(), "44-38 26-33 ");
    Form2->EffacerClick(*Form2);
    EXPECT_EQ(liste.count(), 3);

    // Cancelling drops the edits: the list is the current file again, and nothing is written.
    Form2->BitBtn2Click(*Form2);
    EXPECT_EQ(liste.lines(), BLANCS);
    EXPECT_FALSE(Form2->visible());
    EXPECT_EQ(lire("Ouvert_b.ouv"), BLANCS);
    EXPECT_FALSE(fs::exists(parametres("lib.ovv")));
}

TEST_F(Bibliotheques, SavingWritesTheLibraryAndTheCurrentListThenSwitchingReadsItBack) {
    form().liste("ListBox6").add(" 1 Blancs: 44-38; score: 3 ; meilleur: 44-38; score: 3");
    form().Ouverturespourlesnoirs1Click(form());
    Form3->Nouvelle_Ouverture().set_text("44-38 25-31 ");
    Form3->Valide_OuvertureClick(*Form3);
    // Given without an extension, the name becomes lib.ovv for the lines of ListBox6 and lib_b.ouv
    // and lib_n.ouv for the two lists.
    script_->choose_file(parametres("lib"));
    Form3->BitBtn1Click(*Form3);
    const Lignes noirs = {"44-38 25-31 ", "46-40 30-36 43-37 "};
    EXPECT_EQ(dossier_.lire("Parametres/lib.ovv"), form().liste("ListBox6").lines());
    EXPECT_EQ(dossier_.lire("Parametres/lib_n.ouv"), noirs);
    EXPECT_EQ(dossier_.lire("Parametres/lib_b.ouv"), BLANCS) << "a copy of the current White list";
    EXPECT_EQ(lire("Ouvert_n.ouv"), noirs);
    EXPECT_FALSE(Form3->visible());
    EXPECT_EQ(fs::current_path(), dossier_.chemin());

    // A name whose extension is not ".ovv" as written gets ".ovv" added.
    script_->choose_file(parametres("neuf.OVV"));
    form().Ouverturespourlesblancs1Click(form());
    Form2->BitBtn1Click(*Form2);
    EXPECT_TRUE(fs::exists(parametres("neuf.OVV.ovv")));
    EXPECT_TRUE(fs::exists(parametres("neuf.OVV_b.ouv")));

    // Switching: both lists of the library become the lists in memory and the current files.
    dossier_.ecrire("Ouvert_b.ouv", {"47-41 "});
    // The current files now differ from the library, so the lists found after the switch can only
    // have been read from it.
    dossier_.ecrire("Ouvert_n.ouv", {"48-42 "});
    script_->choose_file(parametres("lib.ovv"));
    form().Changerbibliothqueouvertures1Click(form());
    EXPECT_EQ(Form2->Liste_Ouvertures().lines(), BLANCS);
    EXPECT_EQ(Form3->Liste_Ouvertures().lines(), noirs);
    EXPECT_EQ(Form2->liste_en_vigueur(), BLANCS) << "the computer plays from them";
    EXPECT_EQ(Form3->liste_en_vigueur(), noirs);
    EXPECT_EQ(lire("Ouvert_b.ouv"), BLANCS);
    EXPECT_EQ(lire("Ouvert_n.ouv"), noirs);
    EXPECT_EQ(fs::current_path(), dossier_.chemin());
}

// The first library has both lists but lies outside Parametres; the second lies inside but lacks
// Black's list. Each is refused as a whole, so White's list stays as it was even where the new one
// could be read.
TEST_F(Bibliotheques, ALibraryOutsideParametresOrWithoutAListChangesNothing) {
    dossier_.ecrire("ailleurs.ovv", {});
    dossier_.ecrire("ailleurs_b.ouv", {"47-41 "});
    dossier_.ecrire("ailleurs_n.ouv", {"48-42 "});
    dossier_.ecrire("Parametres/seul.ovv", {});
    dossier_.ecrire("Parametres/seul_b.ouv", {"47-41 "});
    for (const std::string& choisi :
         {(dossier_.chemin() / "ailleurs.ovv").string(), parametres("seul.ovv")}) {
        const size_t montres = script_->transcript().size();
        script_->choose_file(choisi);
        form().Changerbibliothqueouvertures1Click(form());
        EXPECT_EQ(Form2->Liste_Ouvertures().lines(), BLANCS) << choisi;
        EXPECT_EQ(lire("Ouvert_b.ouv"), BLANCS) << choisi;
        EXPECT_TRUE(std::holds_alternative<MessageBoxRequest>(script_->transcript().back()));
        // Two entries are added: the file dialog, then the message that refuses the choice.
        EXPECT_EQ(script_->transcript().size(), montres + 2) << choisi;
        EXPECT_EQ(fs::current_path(), dossier_.chemin());
    }
    // A name too short for its ".ovv" loses only characters of its own.
    dossier_.ecrire("Parametres/_b.ouv", {"47-41 "});
    dossier_.ecrire("Parametres/_n.ouv", {"48-42 "});
    // Cutting an extension of four characters from "ab" takes just its two and leaves an empty
    // name, so the lists read are "_b.ouv" and "_n.ouv" in Parametres.
    script_->choose_file(parametres("ab"));
    form().Changerbibliothqueouvertures1Click(form());
    EXPECT_EQ(Form2->Liste_Ouvertures().lines(), Lignes{"47-41 "});
}

// The book plays a listed move only when it is legal there, and only while the lists are on.
TEST_F(Bibliotheques, TheBookPlaysOnlyLegalListedMovesWhileActive) {
    // The host is a local object whose address goes to set_host, so the test has to pass nullptr
    // before it goes out of scope.
    WindowHost hote(form());
    set_host(&hote);
    const struct {
        Lignes lignes;
        bool actives;
        bool du_livre;
    } cas[] = {
        {{"44-38 "}, true, true},
        {{"44-38 "}, false, false},
        {{"50-45 ", "44-43 ", "72-66 "}, true, false},  // none is legal from the start
    };
    for (const auto& c : cas) {
        form().remplir(form());
        Form2->Liste_Ouvertures().set_lines(c.lignes);
        Form2->mettre_en_vigueur();
        // The command flips the setting, so it is called only when the present state is not the
        // wanted one.
        if (form().coche("Bibliothquesactives1") != c.actives)
            form().Bibliothquesactives1Click(form());
        EXPECT_EQ(bibliotheques_actives, c.actives ? 1 : 0);
        temps_calcul = 1;
        // The search works on position.damier, not on the displayed board, so the starting board
        // is copied over first.
        position.damier = affichage.damier_affiche;
        const TChoixCoup choix = reflechir(BLANC);
        const TCoup& coup = liste_coups[1][choix.indice];
        const bool livre = coup.depart == 44 && coup.arrivee == 38;
        if (c.du_livre) {
            EXPECT_TRUE(livre);
        }
        // With the lists off the move is left unchecked, because the search may well find 44-38 by
        // itself.
        if (!c.actives || c.du_livre) continue;
        for (const auto& l : c.lignes)
            EXPECT_NE(l.substr(0, 5),
                      std::to_string(coup.depart) + "-" + std::to_string(coup.arrivee));
    }
    set_host(nullptr);
}

// Deletes every line through the editor's buttons, then adds one.
void remplacer_lignes(TFormOuvertures& editeur, const std::string& ligne) {
    ListBox& liste = editeur.Liste_Ouvertures();
    // Each round selects the first line and deletes it. If a deletion fails, the assertion leaves
    // this helper instead of looping for ever.
    while (liste.count() > 0) {
        const int avant = liste.count();
        liste.set_item_index(0);
        editeur.Liste_OuverturesClick(editeur);
        editeur.EffacerClick(editeur);
        ASSERT_LT(liste.count(), avant) << "the chosen line is deleted";
    }
    editeur.Nouvelle_Ouverture().set_text(ligne);
    editeur.Valide_OuvertureClick(editeur);
}

// A save that did not happen, its dialog cancelled or its name refused, leaves the editor open
// with its edits and the computer playing from the saved list; the save that happens puts the
// edited list in force.
TEST_F(Bibliotheques, AnUnsavedListStaysInTheOpenEditorAndOutOfTheComputersPlay) {
    WindowHost hote(form());
    set_host(&hote);
    // du_fichier holds the moves the saved list allows, de_la_nouvelle the one the edited list
    // leads to. For Black, 46-40 is clicked first: the saved line answers 30-36, the new one
    // 25-31. The two sets share no move, so the move played shows which list is in force.
    const struct {
        uint8_t camp;
        int avant[2];  // White's move first, played by clicks, when the computer is Black
        std::string nouvelle;
        std::set<std::string> du_fichier;
        std::string de_la_nouvelle;
    } cas[] = {
        {BLANC, {0, 0}, "47-41 ", {"44-38", "45-39"}, "47-41"},
        {NOIR, {46, 40}, "46-40 25-31 ", {"30-36"}, "25-31"},
    };
    // Starts a new game, plays White's first move if the case has one (0 means none), then lets
    // the computer move and reads that move from the record at coup_courant.
    auto coup_de_l_ordinateur = [](const auto& c) {
        form().remplir(form());
        if (c.avant[0]) {
            cliquer(c.avant[0]);
            cliquer(c.avant[1]);
        }
        EXPECT_EQ(trait, c.camp);
        position.damier = affichage.damier_affiche;
        jouer_ordinateur(form());
        const TFichePartie& f = historique[coup_courant];
        return std::to_string(f.depart) + "-" + std::to_string(f.arrivee);
    };
    const std::string ailleurs = (dossier_.chemin() / "ailleurs.ovv").string();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nouvelle);
        TFormOuvertures& editeur = c.camp == BLANC ? *Form2 : *Form3;
        const std::string courante = c.camp == BLANC ? "Ouvert_b.ouv" : "Ouvert_n.ouv";
        // Read before any edit, so both failed saves are compared with the same file.
        const Lignes enregistrees = lire(courante);
        // First the dialog is cancelled, then a name outside Parametres is chosen; both have to
        // leave the same state.
        for (const bool annule : {true, false}) {
            if (c.camp == BLANC)
                form().Ouverturespourlesblancs1Click(form());
            else
                form().Ouverturespourlesnoirs1Click(form());
            remplacer_lignes(editeur, c.nouvelle);
            if (annule)
                script_->cancel_file();
            else
                script_->choose_file(ailleurs);
            editeur.BitBtn1Click(editeur);
            EXPECT_TRUE(editeur.visible()) << annule;
            EXPECT_TRUE(editeur.Fiche_Ouvertures().visible()) << annule;
            EXPECT_EQ(editeur.Liste_Ouvertures().lines(), Lignes{c.nouvelle});
            EXPECT_EQ(lire(courante), enregistrees);
            EXPECT_FALSE(fs::exists(ailleurs));
            EXPECT_EQ(fs::current_path(), dossier_.chemin());
            EXPECT_TRUE(c.du_fichier.contains(coup_de_l_ordinateur(c))) << annule;
        }
        // Saved this time: the editor closes and the computer plays the new line.
        script_->choose_file(parametres("lib"));
        editeur.BitBtn1Click(editeur);
        EXPECT_FALSE(editeur.visible());
        EXPECT_EQ(lire(courante), Lignes{c.nouvelle});
        EXPECT_EQ(coup_de_l_ordinateur(c), c.de_la_nouvelle);
    }
    set_host(nullptr);
}

}  // namespace
