#include <filesystem>
#include <fstream>

#include "board_view/display_state.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "game_window/window_host.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/text_list_file.h"

namespace {

namespace fs = std::filesystem;
using Lignes = std::vector<std::string>;

// The chooser of a file with several games, answered without a window.
class HoteChoix : public WindowHost {
  public:
    HoteChoix() : WindowHost(*Form1) { set_host(this); }
    ~HoteChoix() override { set_host(nullptr); }
    int choose_text_game(const std::vector<std::string>&) override { return choix; }
    int choix = 0;
};

class PartiesTexte : public FenetreJeu {
  protected:
    void TearDown() override { fenetre.resultat_partie = 3; }
    std::string chemin(const std::string& nom) const { return (dossier_.chemin() / nom).string(); }
    void importer(const std::string& nom) {
        script_->choose_file(chemin(nom));
        form().Ouvrirunfichiertexte1Click(form());
    }
    void exporter(const std::string& nom) {
        script_->choose_file(chemin(nom));
        form().Crerunfichiertexte1Click(form());
    }
    DossierTemporaire dossier_;
    HoteChoix hote_;
};

const Lignes PARTIE = {"Alpha-Beta  1-1", "Quorel101", " 1.44-38 26-33   2.45-39 33x44   3.49x38 "};

TEST_F(PartiesTexte, AnExportedGameImportsAsTheSameGame) {
    dossier_.ecrire("partie.txt", PARTIE);
    importer("partie.txt");
    ASSERT_EQ(dernier_coup, 5);
    EXPECT_EQ(coup_courant, 5);
    EXPECT_EQ(trait, NOIR);
    EXPECT_EQ(form().label("Nom_blanc").caption(), "Alpha");
    EXPECT_EQ(form().label("Nom_noir").caption(), "Beta") << "the score is not part of the name";
    EXPECT_EQ(form().liste("ListBox1").lines(),
              (Lignes{" 1.44-38 26-33", " 2.45-39 33x44", " 3.49x38 "}));
    EXPECT_EQ(affichage.damier_affiche[38], PION_BLANC);
    EXPECT_EQ(affichage.damier_affiche[44], VIDE);
    const auto record = historique;

    // The game up to the half-move shown, White's last one included, four list lines to a text
    // line; with a result and without, it reads back as the same game under the same names.
    for (const int32_t resultat : {1, 3}) {
        SCOPED_TRACE(resultat);
        fenetre.resultat_partie = resultat;
        exporter("export");
        EXPECT_EQ(dossier_.lire("export.txt"),
                  (Lignes{resultat == 1 ? "Alpha-Beta  1-1" : "Alpha-Beta ", "Quorel101",
                          " 1.44-38 26-33   2.45-39 33x44   3.49x38  "}));
        EXPECT_EQ(fs::current_path(), dossier_.chemin());
        importer("export.txt");
        EXPECT_EQ(dernier_coup, 5);
        for (int h = 0; h <= 5; ++h) {
            EXPECT_EQ(historique[h].cases, record[h].cases) << h;
            EXPECT_EQ(historique[h].depart, record[h].depart) << h;
        }
        EXPECT_EQ(form().label("Nom_blanc").caption(), "Alpha");
        EXPECT_EQ(form().label("Nom_noir").caption(), "Beta");
        EXPECT_STREQ(nom_joueur_noir.data(), "Beta");
    }
}

// An imported game is a new game: neither the last game's result nor its clocks stay.
TEST_F(PartiesTexte, AnImportedGameKeepsNothingOfTheLastGamesResultOrClocks) {
    fenetre.resultat_partie = 1;  // the last game was drawn
    horloges.temps_blanc = 95;
    form().label("minblanc").set_caption("1");
    form().label("secblanc").set_caption("35");
    dossier_.ecrire("partie.txt", PARTIE);
    importer("partie.txt");
    EXPECT_EQ(horloges.temps_blanc, 0);
    EXPECT_EQ(form().label("minblanc").caption() + ":" + form().label("secblanc").caption(),
              "0:00");
    EXPECT_EQ(form().label("minnoir").caption() + ":" + form().label("secnoir").caption(), "0:00");
    form().label("Nom_noir").set_caption("Beta");
    exporter("export");
    EXPECT_EQ(dossier_.lire("export.txt").front(), "Alpha-Beta ");
}

TEST_F(PartiesTexte, TheResultLineAndTheMoveLinesOfLongerGames) {
    ListBox& coups = form().liste("ListBox1");
    coups.clear();
    for (int i = 1; i <= 11; ++i)
        coups.add(std::string(" ").append(std::to_string(i)).append(".x"));
    form().label("Nom_blanc").set_caption("A%sB");
    form().label("Nom_noir").set_caption("B");
    const struct {
        int32_t coup, resultat;
        Lignes attendu;
    } cas[] = {
        {7, 2, {"A%sB-B  2-0", "Quorel101", " 1.x   2.x   3.x   4.x  "}},
        {22,
         0,
         {"A%sB-B  0-2", "Quorel101", " 1.x   2.x   3.x   4.x  ", " 5.x   6.x   7.x   8.x  ",
          " 9.x   10.x   11.x  "}},
        {1, 3, {"A%sB-B ", "Quorel101", " 1.x  "}},
        {0, 3, {"A%sB-B ", "Quorel101"}},
    };
    for (const auto& c : cas) {
        coup_courant = c.coup;
        fenetre.resultat_partie = c.resultat;
        exporter("lignes.txt");
        EXPECT_EQ(dossier_.lire("lignes.txt"), c.attendu) << c.coup;
    }
    coup_courant = 0;
}

TEST_F(PartiesTexte, AnIllegalHalfMoveEndsTheReplayAndAnUnreadableFileChangesNothing) {
    dossier_.ecrire("illegal.txt",
                    {"A-B ", "Quorel101", " 1.44-38 26-33   2.45-39 33-39   3.49-43 "});
    importer("illegal.txt");
    EXPECT_EQ(dernier_coup, 3) << "the fourth is illegal and no later one is legal for Black";

    std::ofstream("bruit.txt", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\x00\x01zz", 12);
    const size_t montres = script_->transcript().size();
    importer("bruit.txt");
    EXPECT_EQ(dernier_coup, 3);
    ASSERT_EQ(script_->transcript().size(), montres + 2);
    EXPECT_EQ(std::get<MessageBoxRequest>(script_->transcript().back()).text,
              "Impossible d'ouvrir ce fichier");

    // Of a file with two games, none chosen: the game stays.
    dossier_.ecrire("deux.txt", {"A-B ", " 1.44-38 26-33 ", "", "", "C-D ", " 1.45-39 26-33 "});
    for (const int choix : {255, -1}) {
        hote_.choix = choix;
        importer("deux.txt");
        EXPECT_EQ(dernier_coup, 3) << choix;
    }
    hote_.choix = 1;
    importer("deux.txt");
    EXPECT_EQ(dernier_coup, 2);
    EXPECT_EQ(historique[1].depart, 45);
}

}  // namespace
