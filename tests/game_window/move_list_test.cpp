#include <string>
#include <vector>

#include "board_view/display_state.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/text_game_reader.h"
#include "game_window/ratings.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"

namespace {

using Lignes = std::vector<std::string>;

// Two humans: each click plays for the side to move. The list, the text file and the saved
// game of the same game.
class ListeDesCoups : public FenetreJeu {
  protected:
    void SetUp() override {
        FenetreJeu::SetUp();
        form().menu_item("Humaincontrehumain1").set_checked(true);
        fenetre.adversaire_ordinateur = 0;
        form().label("Nom_blanc").set_caption("Alpha");
        form().label("Nom_noir").set_caption("Beta");
    }
    void TearDown() override {
        form().menu_item("Humaincontrehumain1").set_checked(false);
        fenetre.adversaire_ordinateur = 1;
        fenetre.resultat_partie = AUCUN_RESULTAT;
        form().get<Control>("fin_de_parties").set_visible(false);
    }
    static void jouer(int depart, int arrivee) {
        cliquer(depart);
        if (fenetre.piece_en_main != 0) cliquer(arrivee);
        ASSERT_EQ(fenetre.piece_en_main, 0) << depart << "-" << arrivee;
    }
    static Lignes liste() { return form().liste("ListBox1").lines(); }
    Lignes exporter() {
        const std::string chemin = (dossier_.chemin() / "partie.txt").string();
        script_->choose_file(chemin);
        form().Crerunfichiertexte1Click(form());
        return dossier_.lire("partie.txt");
    }
    DossierTemporaire dossier_;
};

// Black moves first in the position set up: its half-moves stand in Black's column under their
// own numbers, in the list, in the text file (which the text reader reads back) and in the list
// of the game saved and opened again.
TEST_F(ListeDesCoups, AGameBlackBeginsKeepsEachHalfMoveUnderItsColour) {
    poser_partie("B:W43,44:B25,28");
    jouer(28, 35);
    EXPECT_EQ(liste(), (Lignes{" 1.…     28-35"}));
    jouer(43, 37);
    EXPECT_EQ(liste(), (Lignes{" 1.…     28-35", " 2.43-37 "}));
    jouer(25, 32);
    const Lignes partie{" 1.…     28-35", " 2.43-37 25-32"};
    EXPECT_EQ(liste(), partie);

    EXPECT_EQ(exporter(), (Lignes{"Alpha-Beta ", "Quorel101", " 1.…     28-35   2.43-37 25-32  "}));
    ASSERT_TRUE(lire_fichier_texte((dossier_.chemin() / "partie.txt").string()));
    EXPECT_EQ(nb_coups_texte, 4);
    const int attendus[][2] = {{0, 0}, {28, 35}, {43, 37}, {25, 32}};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(coups_texte_depart[t], attendus[t][0]) << t;
        EXPECT_EQ(coups_texte_arrivee[t], attendus[t][1]) << t;
    }

    // Back at White's 43-37: Black's reply after it is not part of the game up to there.
    form().reprise(form());
    EXPECT_EQ(exporter(), (Lignes{"Alpha-Beta ", "Quorel101", " 1.…     28-35   2.43-37  "}));
    form().avancer(form());

    const std::string chemin = (dossier_.chemin() / "noirs.dam").string();
    script_->choose_file(chemin);
    form().save(form());
    form().liste("ListBox1").clear();
    script_->choose_file(chemin);
    form().ouvre(form());
    ASSERT_EQ(dernier_coup, 3);
    EXPECT_EQ(liste(), partie);
}

// White takes Black's last piece: the game ends on White's half-move, which the text file
// gives under the result.
TEST_F(ListeDesCoups, TheWinningHalfMoveOfWhiteIsWrittenAlone) {
    poser_partie("W:W44:B38");
    jouer(44, 33);
    ASSERT_EQ(fenetre.resultat_partie, BLANCS_GAGNENT);
    EXPECT_EQ(liste(), (Lignes{" 1.44x33 "}));
    EXPECT_EQ(exporter(), (Lignes{"Alpha-Beta  2-0", "Quorel101", " 1.44x33  "}));
}

}  // namespace
