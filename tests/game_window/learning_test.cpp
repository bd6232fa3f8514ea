#include <filesystem>

#include "board_view/display_state.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/learned_positions.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/search_driver.h"
#include "engine/search_state.h"
#include "engine/transposition_table.h"
#include "game_window/analysis.h"
#include "game_window/small_forms.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/text_list_file.h"
#include "tests/platform/gui_fixture.h"

namespace {

namespace fs = std::filesystem;

class Apprentissage : public FenetreJeu {
  protected:
    // A session's analyses show the analysis window.
    DisplayTurn ecran_;

    void TearDown() override {
        vider_table_lecons();
        Form4->hide();
    }
    DossierTemporaire dossier_;

    // The engine's move in the position shown, White to move, from empty tables and without the
    // root order a previous search left, which can decide between moves of nearly equal score.
    static TCoup coup_choisi() {
        vider_hash();
        calcul.racine_depart.clear();
        calcul.racine_arrivee.clear();
        calcul.racine_scores.clear();
        position.damier = affichage.damier_affiche;
        coup_courant = 0;
        const TChoixCoup choix = reflechir(BLANC);
        return liste_coups[1][choix.indice];
    }
    // The game ends after half-move h on the board `fin`, reached by the half-move m.
    static void partie_finissant(int32_t h, const TDamier& fin, const TCoup& m) {
        std::copy(fin.begin() + 1, fin.end(), historique[h].cases.begin());
        historique[h].depart = m.depart;
        historique[h].arrivee = m.arrivee;
        coup_courant = dernier_coup = h;
    }
};

TEST_F(Apprentissage, ALearnedPositionSavedThenLoadedChangesTheEnginesMove) {
    poser_partie("W:W61,62,63:B10,11,12");
    temps_calcul = 3;
    const TCoup avant = coup_choisi();
    TCoup autre{};
    for (uint32_t i = 0; i < listes.nb_coups[1]; ++i)
        if (liste_coups[1][i].depart != avant.depart || liste_coups[1][i].arrivee != avant.arrivee)
            autre = liste_coups[1][i];
    ASSERT_NE(autre.depart, 0);
    TDamier fin = affichage.damier_affiche;
    fin[autre.arrivee] = fin[autre.depart];
    fin[autre.depart] = VIDE;

    // The analysis found the final position lost for Black, who is to move there.
    partie_finissant(21, fin, autre);
    fenetre.evaluations[21] = -10000;
    const std::string fichier = (dossier_.chemin() / "Parametres" / "appris.dal").string();
    script_->choose_file(fichier);
    form().Apprendreposition1Click(form());
    ASSERT_EQ(fs::file_size(fichier), sizeof(TTableLecons));
    EXPECT_EQ(fs::current_path(), dossier_.chemin());

    vider_table_lecons();
    const TCoup encore = coup_choisi();
    EXPECT_EQ(encore.depart, avant.depart);
    EXPECT_EQ(encore.arrivee, avant.arrivee);
    script_->choose_file(fichier);
    form().Chargerdesleons1Click(form());
    const TCoup apres = coup_choisi();
    EXPECT_EQ(apres.depart, autre.depart);
    EXPECT_EQ(apres.arrivee, autre.arrivee);
}

// The dialog opens in Parametres with no name of its own; a folder given as the name is no file.
TEST_F(Apprentissage, TheLearnedFileIsAskedForInParametresAndNeverWrittenOverAFolder) {
    poser_partie("B:W61,62,63:B10,11,12");
    partie_finissant(21, affichage.damier_affiche, {61, 61, 0, {}, 0});
    const fs::path parametres = dossier_.chemin() / "Parametres";
    script_->choose_file(parametres.string());
    form().Apprendreposition1Click(form());
    const auto& dialogue = std::get<FileDialogRequest>(script_->transcript().back());
    EXPECT_EQ(dialogue.kind, FileDialogKind::save);
    EXPECT_EQ(fs::path(dialogue.initial_folder), parametres);
    EXPECT_EQ(dialogue.file_name, "*.dal");
    EXPECT_FALSE(fs::exists(dossier_.chemin() / "Parametres.dal"));
    EXPECT_TRUE(fs::is_directory(parametres));
    EXPECT_TRUE(fs::is_empty(parametres));
    EXPECT_EQ(fs::current_path(), dossier_.chemin());
}

TEST_F(Apprentissage, ShortOrUnevenGamesAreNotLearned) {
    const struct {
        const char* position;
        int32_t demi_coups;
    } cas[] = {
        {"B:W61,62,63:B10,11,12", 20},  // not more than 20 half-moves
        {"B:W61,62,63:B10,11", 30},     // 9 against 6
        {"B:WK61:B10,11", 30},          // 1 against 6
        {"B:WK61,K62:B", 30},           // Black has nothing left
    };
    for (const auto& c : cas) {
        poser_partie(c.position);
        partie_finissant(c.demi_coups, affichage.damier_affiche, {61, 61, 0, {}, 0});
        const size_t montres = script_->transcript().size();
        form().Apprendreposition1Click(form());
        EXPECT_EQ(script_->transcript().size(), montres) << c.position;
    }
}

// The session raises the budget to 500 while it runs; stopped, it leaves the computer thinking
// as the checked level says, "Autre" included.
TEST_F(Apprentissage, StoppingTheSessionGivesBackTheCheckedLevelsBudget) {
    const struct {
        const char* niveau;
        const char* minutes;  // for "Autre"
        int32_t temps_calcul;
    } cas[] = {
        {"Niveau01", "", 2},
        {"N7longlong1", "", 320000},  // above the session's budget
        {"N8Autre1", "7", 7 * 55},
    };
    for (const auto& c : cas) {
        form().menu_item(c.niveau).click();
        if (*c.minutes) {
            form().edit("Nbminutes").set_text(c.minutes);
            form().get<Control>("BitBtn24").click();
        }
        ASSERT_TRUE(form().coche(c.niveau));
        form().menu_item("Lancerunesession1").click();
        EXPECT_GE(temps_calcul, 500);
        form().menu_item("Arrterlasession1").click();
        EXPECT_EQ(temps_calcul, c.temps_calcul) << c.niveau;
    }
    form().menu_item("Niveau05").click();
}

TEST_F(Apprentissage, TheReadOutIsSavedAsBestmove) {
    form().liste("ListBox2").clear();
    form().liste("ListBox2").add("1: 44-38 26-33");
    form().liste("ListBox2").add("2: 45-39");
    form().Best1Click(form());
    EXPECT_EQ(read_text_list("Bestmove.txt"),
              (std::vector<std::string>{"1: 44-38 26-33", "2: 45-39"}));
}

}  // namespace
