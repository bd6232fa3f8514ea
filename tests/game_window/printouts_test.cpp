#include <FL/Fl.H>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>

#include "engine/game_settings.h"
#include "game_window/analysis.h"
#include "game_window/form1.h"
#include "game_window/small_forms.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/printer.h"
#include "tests/platform/command_output.h"
#include "tests/platform/gui_fixture.h"
#include "tests/platform/own_process.h"
#include "tests/platform/page_pictures.h"
#include "tests/platform/print_server.h"

namespace {

namespace fs = std::filesystem;

// The text of each page, and where (in printer pixels) a word's first occurrence lies on its
// page.
class Impressions : public FenetreJeu {
  protected:
    void SetUp() override {
        FenetreJeu::SetUp();
        form().label("Nom_blanc").set_caption("Alpha");
        form().label("Nom_noir").set_caption("Beta");
    }
    void TearDown() override {
        coup_courant = 0;
        form().liste("ListBox1").clear();
    }
    std::string imprimer(void (TForm1::*commande)(Component&)) {
        const std::string pdf = (dossier_.chemin() / "sortie.pdf").string();
        script_->choose_print_target({"", pdf});
        (form().*commande)(form());
        return pdf;
    }
    static std::string page(const std::string& pdf, int n) {
        return sortie_de("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) +
                         " " + pdf + " -");
    }
    static int pages(const std::string& pdf) {
        std::smatch m;
        const std::string info = sortie_de("pdfinfo " + pdf);
        return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : 0;
    }
    // The words of a page, each with the left, the top and the right of its box, in points.
    struct Mot {
        double x, y, droite;
        std::string texte;
    };
    static std::vector<Mot> mots(const std::string& pdf, int n) {
        const std::string boites = sortie_de("pdftotext -bbox -f " + std::to_string(n) + " -l " +
                                             std::to_string(n) + " " + pdf + " -");
        const std::regex mot_re(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
        std::vector<Mot> liste;
        for (std::sregex_iterator i(boites.begin(), boites.end(), mot_re), fin; i != fin; ++i)
            liste.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), (*i)[4]});
        return liste;
    }
    static double haut_du_mot(const std::string& pdf, int n, const std::string& mot) {
        for (const Mot& m : mots(pdf, n))
            if (m.texte == mot) return m.y;
        return -1;
    }
    // Every page is printed inside a margin of 10 mm.
    static void dans_les_marges(const std::string& pdf) {
        constexpr int DPI = 100;
        const std::vector<PagePicture> pages = render_pages(pdf, DPI);
        ASSERT_FALSE(pages.empty());
        for (size_t i = 0; i < pages.size(); ++i) {
            const double marge = nearest_mark_mm(pages[i], DPI);
            EXPECT_GE(marge, 10.0) << "page " << i + 1;
        }
    }
    DossierTemporaire dossier_;
};

TEST_F(Impressions, TheGameSixMovesToADoubleSpacedLineUnderTheNamesOfThePage1) {
    ListBox& coups = form().liste("ListBox1");
    coups.clear();
    for (int i = 1; i <= 400; ++i) coups.add(std::string("m").append(std::to_string(i)));
    coup_courant = 800;
    const std::string pdf = imprimer(&TForm1::Imprimer1Click);
    ASSERT_EQ(pages(pdf), 2);
    const std::string un = page(pdf, 1);
    const std::string deux = page(pdf, 2);
    EXPECT_NE(un.find("Alpha-Beta"), std::string::npos);
    EXPECT_EQ(deux.find("Alpha-Beta"), std::string::npos) << "the header is on page 1 only";
    EXPECT_TRUE(std::regex_search(un, std::regex("m1 +m2 +m3 +m4 +m5 +m6\\n")));
    // 52 double-spaced rows fit on a page: page 2 starts with list line 313.
    EXPECT_TRUE(std::regex_search(deux, std::regex("m313 +m314")));
    EXPECT_EQ(un.find("m313"), std::string::npos);
    const double h1 = haut_du_mot(pdf, 1, "m1");
    const double h7 = haut_du_mot(pdf, 1, "m7");
    EXPECT_NEAR(haut_du_mot(pdf, 1, "m13") - h7, h7 - h1, 0.5) << "rows evenly spaced";
    EXPECT_NEAR(haut_du_mot(pdf, 2, "m313"), h1, 0.5) << "row 0 again on a new page";
    dans_les_marges(pdf);

    // At half-move 0 only the header is printed; a cancelled dialog prints nothing.
    coup_courant = 0;
    const std::string seul = imprimer(&TForm1::Imprimer1Click);
    EXPECT_EQ(pages(seul), 1);
    EXPECT_EQ(page(seul, 1).find("m1"), std::string::npos);
    fs::remove(seul);
    script_->cancel_print();
    form().Imprimer1Click(form());
    EXPECT_FALSE(fs::exists(seul));
}

TEST_F(Impressions, TheAnalysisOneLineToARowAsManyAsFitAPage) {
    // The walk writes each line in both lists, the legends in the analysis window's only.
    ListBox& lignes = Form4->ListBox1();
    ListBox& courtes = form().liste("ListBox6");
    lignes.clear();
    courtes.clear();
    for (int i = 0; i < 250; ++i) {
        lignes.add(std::string("ligne").append(std::to_string(i)));
        courtes.add(std::string("l").append(std::to_string(i)));
    }
    lignes.add("légende");
    fenetre.debut_analyse = 250;
    coup_courant = 0;
    const std::string pdf = imprimer(&TForm1::Button3aClick);
    ASSERT_EQ(pages(pdf), 3);
    EXPECT_NE(page(pdf, 1).find("Alpha-Beta"), std::string::npos);
    EXPECT_EQ(page(pdf, 2).find("Alpha-Beta"), std::string::npos);
    EXPECT_EQ(page(pdf, 3).find("légende"), std::string::npos);
    Printer mesure;
    mesure.font_pixels_per_inch = 400;
    const int h = mesure.text_height("String Grid Printout");
    const int rangs = (mesure.page_height() - 150 - h) / h;
    EXPECT_NE(page(pdf, 2).find("ligne" + std::to_string(rangs)), std::string::npos);
    EXPECT_EQ(page(pdf, 1).find("ligne" + std::to_string(rangs) + "\n"), std::string::npos);
    EXPECT_NE(page(pdf, 1).find("ligne" + std::to_string(rangs - 1) + "\n"), std::string::npos);
    EXPECT_NEAR(haut_du_mot(pdf, 2, "ligne" + std::to_string(rangs)), haut_du_mot(pdf, 1, "ligne0"),
                0.5);
    dans_les_marges(pdf);
}

// Move lines of every width the list writes (a blank before a one-digit number, a third digit
// from move 100, White's last half-move alone) stand in six columns: each move begins where the
// one above it does.
TEST_F(Impressions, TheGamesMovesStandInColumns) {
    ListBox& coups = form().liste("ListBox1");
    coups.clear();
    for (int i = 1; i <= 120; ++i) {
        char ligne[32];
        std::snprintf(ligne, sizeof ligne, "%2d.%s %s", i, i % 5 ? "43-37" : "43x32",
                      i % 7 ? "19-23" : "19x28");
        coups.add(ligne);
    }
    coups.add("121.43-37 ");
    coup_courant = 241;
    const std::string pdf = imprimer(&TForm1::Imprimer1Click);
    // By row, where each of Black's moves begins and where each number with White's move ends.
    std::map<double, std::vector<double>> noirs, blancs;
    for (const Mot& m : mots(pdf, 1)) {
        if (std::regex_match(m.texte, std::regex("[0-9]+[-x][0-9]+"))) noirs[m.y].push_back(m.x);
        if (std::regex_match(m.texte, std::regex("[0-9]+\\.[0-9]+[-x][0-9]+")))
            blancs[m.y].push_back(m.droite);
    }
    ASSERT_EQ(noirs.size(), 20u);
    ASSERT_EQ(blancs.size(), 21u);
    for (const auto* colonnes : {&noirs, &blancs}) {
        const std::vector<double>& premiere = colonnes->begin()->second;
        ASSERT_EQ(premiere.size(), 6u);
        for (const auto& [y, xs] : *colonnes) {
            ASSERT_EQ(xs.size(), y == blancs.rbegin()->first ? 1u : 6u) << y;
            for (size_t k = 0; k < xs.size(); ++k)
                EXPECT_NEAR(xs[k], premiere[k], 0.5) << "row " << y;
        }
    }
    dans_les_marges(pdf);
}

// A game won by taking the last piece: the walk begins one half-move before the end, so the
// game's last half-move is the line of the position where it began. The printout still gives
// it, under the names the window shows (the walk ends on record 0, which holds none).
TEST_F(Impressions, TheAnalysisOfAGameWonByTheLastCaptureEndsOnThatCaptureUnderTheGamesNames) {
    DisplayTurn ecran;  // the analysis shows its window
    poser_partie("W:W50:B44");
    nom_joueur_blanc = {};
    nom_joueur_noir = {};
    form().label("Nom_blanc").set_caption("Inconnu");
    form().label("Nom_noir").set_caption("Quorel");
    ordinateur_noir = 0;
    temps_calcul = 2;
    jouer_ordinateur(form());
    ASSERT_EQ(dernier_coup, 1);
    form().Analyser(form());
    ASSERT_EQ(form().liste("ListBox6").count(), 1);

    const std::string pdf = imprimer(&TForm1::Button3aClick);
    const std::string texte = page(pdf, 1);
    EXPECT_NE(texte.find("Inconnu-Quorel"), std::string::npos) << texte;
    EXPECT_TRUE(std::regex_search(texte, std::regex("1 +Blanc: +joué +: +50-37"))) << texte;
    EXPECT_EQ(texte.find("+100"), std::string::npos) << "no legend";

    form().Button4Click(form());
    form().panel("Learn").set_visible(false);
}

// Through queues of a print server of the test's own: one set for Letter, one that refuses
// jobs.
TEST_F(Impressions, AQueuePrintsOnItsSheetInsideTheMarginAndARefusalSaysWhy) {
    // The print library reads the saved options from the home folder it saw first.
    if (!test_process::in_own_process()) return;
    test_print::PrintServer serveur({{"bureau"}, {"ferme", false}});
    serveur.save_options("Dest bureau media=Letter\n");
    ListBox& coups = form().liste("ListBox1");
    coups.clear();
    for (int i = 1; i <= 400; ++i) coups.add(std::string("m").append(std::to_string(i)));
    coup_courant = 800;
    script_->choose_print_target({"bureau", ""});
    form().Imprimer1Click(form());
    const std::string pdf = serveur.output_path(1);
    EXPECT_EQ(serveur.job_attribute(1, "job-name"), "Alpha-Beta");
    EXPECT_NE(sortie_de("pdfinfo " + pdf).find("612 x 792"), std::string::npos) << "Letter";
    EXPECT_NE(page(pdf, 1).find("Alpha-Beta"), std::string::npos);
    dans_les_marges(pdf);

    const size_t montres = script_->transcript().size();
    script_->choose_print_target({"ferme", ""});
    form().Imprimer1Click(form());
    ASSERT_EQ(script_->transcript().size(), montres + 2);
    const auto& boite = std::get<MessageBoxRequest>(script_->transcript().back());
    EXPECT_EQ(boite.title, "Erreur");
    EXPECT_EQ(boite.text.rfind("Impossible d'imprimer\n", 0), 0u) << boite.text;
    EXPECT_NE(boite.text.find("not accepting jobs"), std::string::npos) << boite.text;
}

// The print dialog confirmed on a queue, after which the server stops for half a second, and a
// command chosen meanwhile.
class ServeurArreteAuOk : public ScriptedDialogs {
  public:
    ServeurArreteAuOk(const test_print::PrintServer& serveur, const char* commande)
        : serveur_(serveur), commande_(commande) {}
    std::optional<PrintTarget> print_dialog(const PrintDialogRequest&) override {
        serveur_.stop();
        Fl::add_timeout(
            0.5,
            [](void* moi) {
                const auto& dialogues = *static_cast<ServeurArreteAuOk*>(moi);
                Form1->menu_item(dialogues.commande_).click();
                dialogues.serveur_.resume();
            },
            this);
        return PrintTarget{"bureau", ""};
    }

  private:
    const test_print::PrintServer& serveur_;
    const char* commande_;
};

// The window answers while a print waits for its server: a command chosen then ("Revenir au
// début" here) leaves the printout as the game was at OK.
TEST_F(Impressions, APrintoutIsTheGameAsItWasAtOk) {
    const test_print::PrintServer serveur({{"bureau"}});
    form().menu_item("Humaincontrehumain1").set_checked(true);
    fenetre.adversaire_ordinateur = 0;
    poser_partie("W:W67,68:B5,6");
    for (auto [depart, arrivee] : {std::pair{67, 61}, {5, 11}, {68, 62}, {6, 12}}) {
        cliquer(depart);
        if (fenetre.piece_en_main != 0) cliquer(arrivee);
    }
    ASSERT_EQ(coup_courant, 4);
    auto avant = set_dialog_backend(std::make_unique<ServeurArreteAuOk>(serveur, "Reveniraudbut1"));
    form().Imprimer1Click(form());
    set_dialog_backend(std::move(avant));
    form().menu_item("Humaincontrehumain1").set_checked(false);
    fenetre.adversaire_ordinateur = 1;

    EXPECT_EQ(coup_courant, 0) << "the command ran while the print waited";
    const std::string texte = page(serveur.output_path(1), 1);
    EXPECT_TRUE(std::regex_search(texte, std::regex("1\\.67-61 05-11 +2\\.68-62 06-12"))) << texte;
}

}  // namespace
