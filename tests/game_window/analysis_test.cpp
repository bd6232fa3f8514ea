#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "board_view/display_state.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/position.h"
#include "game_window/analysis.h"
#include "game_window/small_forms.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/bitmap.h"
#include "platform/text_list_file.h"
#include "tests/platform/gui_fixture.h"

namespace {

namespace fs = std::filesystem;

// A host whose first message pump runs one command, as a user's click during a search does.
class HotePompe : public Host {
  public:
    HotePompe() { set_host(this); }
    ~HotePompe() override { set_host(nullptr); }
    void pump_messages() override {
        if (!action) return;
        auto a = std::move(action);
        action = nullptr;
        a();
    }
    std::function<void()> action;
};

class Analyse : public FenetreJeu {
  protected:
    // The analysis window stays above the others while it shows.
    DisplayTurn ecran_;

    void TearDown() override {
        analyse_en_cours = 0;
        fenetre.session_apprentissage = 0;
        fenetre.relance_ordinateur = 0;
        calcul_en_cours = 0;
        affichage.clic_en_attente = 0;
        Form4->hide();
        form().panel("Learn").set_visible(false);
        form().menu_item("Ordinateurcontreordinateur1").set_checked(false);
        form().Button4Click(form());
        form().panel("Learn").set_visible(false);
    }

    // Plays the half-moves by clicks between two humans, then hands the board back to play
    // against the computer.
    static void jouer(const std::vector<std::pair<int, int>>& demi_coups) {
        form().menu_item("Humaincontrehumain1").set_checked(true);
        for (const auto& [depart, arrivee] : demi_coups) {
            cliquer(depart);
            cliquer(arrivee);
            affichage.damier_affiche = position.damier;
            calcul_en_cours = 0;
        }
        form().menu_item("Humaincontrehumain1").set_checked(false);
        calcul_en_cours = 0;
    }
    static std::vector<std::string> lignes_fenetre() { return Form4->ListBox1().lines(); }
    static std::vector<std::string> lignes_courtes() { return form().liste("ListBox6").lines(); }
};

// The boards and half-moves of the record (a take-back writes the players' names into it).
bool memes_coups(const decltype(historique)& avant) {
    for (int h = 0; h < NB_FICHES; ++h)
        if (avant[h].cases != historique[h].cases || avant[h].depart != historique[h].depart ||
            avant[h].arrivee != historique[h].arrivee)
            return false;
    return true;
}

const std::vector<std::pair<int, int>> OUVERTURE = {{44, 38}, {26, 33}, {45, 39}, {33, 44}};

TEST_F(Analyse, LinesShowHalvedScoresAndMarkALargeLossOfValue) {
    const struct {
        int langue;
        int32_t p, s;
        int16_t meilleur;
        const char* fenetre;
        const char* liste;
    } cas[] = {
        // Position 0 is White's first move; the engine prefers 43-37.
        {0, 0, 151, -151, " 1 Blanc: joué : 44-38; score : -75; meilleur : 43-37; score : -75",
         " 1 Blancs: 44-38; score: -75 ; meilleur: 43-37; score: -75"},
        {0, 1, -151, 151, " 1 Noir : joué : 44-38; score : 75; meilleur : 43-37; score : 75",
         " 1 Noirs : 44-38; score: 75 ; meilleur: 43-37; score: 75"},
        // Best and played 100 apart: not marked; 101 apart: marked, with the variation.
        {1, 2, -100, 200, " 2 White : played : 44-38; score : 50; best : 43-37; score : 100",
         " 2 White : 44-38; score : 50 ; best : 43-37; score : 100"},
        {1, 2, -99, 200,
         "* 2 White : played : 44-38; score : 49; best : 43-37; score : 100 ->( 43-37 26-31 ....)",
         "* 2 White : 44-38; score : 49 ; best : 43-37; score : 100"},
        // Two wins are never marked; a win missed for a loss is.
        {1, 2, -31000, 31990,
         " 2 White : played : 44-38; score : 15500; best : 43-37; score : 15995",
         " 2 White : 44-38; score : 15500 ; best : 43-37; score : 15995"},
        {2, 3, 31990, 31990,
         "* 2 Black : played : 44-38; score : -15995; best : 43-37; score : 15995 ->( 43-37 "
         "26-31 ....)",
         "* 2 Black : 44-38; score : -15995 ; best : 43-37; score : 15995"},
        {4, 4, 0, 0, " 3 Blancas: jogou : 44-38; Puntuación :  0; melhor : 43-37; valor :  0",
         " 3 Blancas: 44-38; Puntuación :  0; melhor : 43-37; valor :  0"},
        {3, 5, 0, 0, " 3 Pretas : jogou : 44-38; valor :  0; melhor : 43-37; valor :  0",
         " 3 Pretas : 44-38; valor :  0; melhor : 43-37; valor :  0"},
    };
    for (const auto& c : cas) {
        const TLignesAnalyse l = lignes_analyse(
            c.langue, {c.p, {44, 38}, c.s, 43, 37, c.meilleur, {{{43, 37}, {26, 31}}}});
        EXPECT_EQ(l.fenetre, c.fenetre) << c.p << " " << c.s;
        EXPECT_EQ(l.liste, c.liste) << c.p << " " << c.s;
    }
}

// In a game Black began, the half-move played from position 0 is Black's first, and the one from
// position 1 White's, on the second line of the move list.
TEST_F(Analyse, LinesOfAGameBlackBeganNameTheSideThatPlayed) {
    poser_partie("B:W67,68:B5,6");
    jouer({{5, 11}, {67, 61}});
    const struct {
        int32_t p;
        const char* debut;
    } cas[] = {{0, " 1 Noir : joué : "}, {1, " 2 Blanc: joué : "}};
    for (const auto& c : cas) {
        const TLignesAnalyse l = lignes_analyse(0, {c.p, {5, 11}, 0, 5, 11, 0, {}});
        EXPECT_EQ(l.fenetre.rfind(c.debut, 0), 0u) << l.fenetre;
    }
}

TEST_F(Analyse, AWalkFromTheEndLinesEveryHalfMoveAboveTheLegendsAndEndsAtTheStart) {
    form().Analyser(form());
    EXPECT_FALSE(Form4->visible()) << "nothing to analyse at half-move 0";
    jouer(OUVERTURE);
    ASSERT_EQ(dernier_coup, 4);
    const auto record = historique;
    temps_calcul = 2;
    form().Analyser(form());

    EXPECT_TRUE(Form4->visible());
    EXPECT_EQ(fenetre.debut_analyse, 4);
    EXPECT_EQ(limite_analyse, 4);
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(affichage.damier_affiche, position_depart());
    EXPECT_EQ(analyse_en_cours, 0);
    EXPECT_FALSE(form().menu_item("Dbuteruneanalyse1").enabled());
    EXPECT_TRUE(form().menu_item("Terminerlanalyse1").enabled());
    EXPECT_TRUE(memes_coups(record));

    const auto fenetre = lignes_fenetre();
    const auto courtes = lignes_courtes();
    ASSERT_EQ(fenetre.size(), 6u);
    ASSERT_EQ(courtes.size(), 4u);
    const char* joues[] = {"44-38", "26-33", "45-39", "33-44"};
    for (int k = 0; k < 4; ++k) {
        const std::string& l = courtes[k];
        const size_t debut = l[0] == '*' ? 1 : 0;
        EXPECT_EQ(l.substr(debut, 11),
                  std::string(" ") + (k < 2 ? "1" : "2") + (k % 2 ? " Noirs : " : " Blancs: "))
            << l;
        EXPECT_EQ(l.substr(debut + 11, 5), joues[k]) << l;
        EXPECT_EQ(fenetre[k].rfind(courtes[k][0] == '*' ? "*" : " ", 0), 0u) << fenetre[k];
        // Where the engine agrees with the game both scores are the same and nothing is marked.
        const std::string meilleur = l.substr(l.find("meilleur: ") + 10, 5);
        if (meilleur == joues[k]) {
            EXPECT_NE(l[0], '*') << l;
            EXPECT_EQ(l.substr(l.find("score: ") + 7, l.find(" ;") - l.find("score: ") - 7),
                      l.substr(l.rfind("score: ") + 7))
                << l;
        }
    }
    EXPECT_EQ(fenetre[4].rfind("+100 gagne un pion", 0), 0u);
    EXPECT_EQ(fenetre[5].rfind("(ne pas prendre en compte", 0), 0u);

    // The export writes the analysed lines, without the legends.
    const fs::path fichier = fs::temp_directory_path() / ("analyse_" + std::to_string(getpid()));
    script_->choose_file(fichier.string());
    form().Button3Click(form());
    EXPECT_EQ(read_text_list(fichier.string() + ".txt"),
              std::vector<std::string>(fenetre.begin(), fenetre.begin() + 4));
    fs::remove(fichier.string() + ".txt");

    // A look at the window with its lines.
    GuiTest::show_and_wait(*Form4);
    const Bitmap vue = GuiTest::screenshot(*Form4);
    int sombres = 0;
    for (int y = 2; y < 200; ++y)
        for (int x = 12; x < 560; ++x) {
            const Colour c = vue.pixel(x, y);
            sombres += red_of(c) < 100 && green_of(c) < 100 && blue_of(c) < 100;
        }
    EXPECT_GT(sombres, 1000) << "the lines are written in the list";
    if (const char* dossier = std::getenv("TRAMDEK_SCREENSHOTS"))
        vue.save_bmp(std::string(dossier) + "/analyse.bmp");

    // Ending it puts the menus back and asks whether to learn.
    form().Button4Click(form());
    EXPECT_FALSE(Form4->visible());
    EXPECT_TRUE(form().panel("Learn").visible());
    EXPECT_TRUE(form().menu_item("Dbuteruneanalyse1").enabled());
    EXPECT_FALSE(form().menu_item("Terminerlanalyse1").enabled());
}

// A take-back or a board click while the walk searches ends the walk before the game record
// moves; the take-back is then carried out. The commands are back as before the analysis, and
// the side to move is the one of the position shown.
TEST_F(Analyse, AClickOrATakeBackDuringTheWalkStopsItFirst) {
    const struct {
        const char* quoi;
        std::function<void()> action;
        int32_t coup_apres;
        uint8_t trait_apres;
    } cas[] = {
        {"take-back", [] { form().reprise(form()); }, 3, NOIR},
        {"click",
         [] {
             form().clic(form(), MouseEvent{1, false, false, false, 100, 100});
         },
         4, BLANC},
    };
    for (const auto& c : cas) {
        form().remplir(form());
        jouer(OUVERTURE);
        const auto record = historique;
        temps_calcul = 3;
        HotePompe hote;
        hote.action = c.action;
        form().Analyser(form());
        EXPECT_TRUE(lignes_courtes().empty()) << c.quoi;
        EXPECT_TRUE(memes_coups(record)) << c.quoi;
        EXPECT_EQ(coup_courant, c.coup_apres) << c.quoi;
        EXPECT_EQ(analyse_en_cours, 0) << c.quoi;
        EXPECT_EQ(trait, c.trait_apres) << c.quoi;
        EXPECT_TRUE(form().menu_item("Dbuteruneanalyse1").enabled()) << c.quoi;
        EXPECT_FALSE(form().menu_item("Terminerlanalyse1").enabled()) << c.quoi;
        affichage.clic_en_attente = 0;
    }
}

// In a learning session the computer's last move ends the game, the walk runs back to the
// start, and the next game starts with the computer to move.
TEST_F(Analyse, InASessionTheGameEndAnalysesAndStartsTheNextGame) {
    poser_partie("W:W50:B44");
    form().Lancerunesession1Click(form());
    EXPECT_EQ(temps_calcul, 500);
    ordinateur_noir = 0;
    const size_t montres = script_->transcript().size();
    jouer_ordinateur(form());

    ASSERT_EQ(lignes_courtes().size(), 1u);
    EXPECT_EQ(lignes_courtes()[0].substr(0, 16), " 1 Blancs: 50-37");
    EXPECT_FALSE(form().panel("fin_de_parties").visible());
    EXPECT_FALSE(Form4->visible());
    EXPECT_EQ(script_->transcript().size(), montres) << "too short a game is not learned";
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(affichage.damier_affiche, position_depart());
    EXPECT_TRUE(form().coche("Ordinateurcontreordinateur1"));
    EXPECT_EQ(fenetre.relance_ordinateur, 1);
    EXPECT_EQ(temps_calcul, 500);

    form().Arrterlasession1Click(form());
    EXPECT_EQ(fenetre.session_apprentissage, 0);
    EXPECT_FALSE(form().coche("Ordinateurcontreordinateur1"));
    EXPECT_TRUE(form().menu_item("Lancerunesession1").enabled());
}

}  // namespace
