#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>

#include "engine/game_settings.h"
#include "game_window/analysis.h"
#include "game_window/small_forms.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "tests/platform/command_output.h"

namespace {

namespace fs = std::filesystem;

// The text of each page, and where (in printer pixels) a word's first occurrence lies on its
// page.
class Impressions : public FenetreJeu {
  protected:
    void SetUp() override {
        FenetreJeu::SetUp();
        nom_joueur_blanc = {'A', 'l', 'p', 'h', 'a'};
        nom_joueur_noir = {'B', 'e', 't', 'a'};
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
    // The top of a word on its page, in printer pixels.
    static int haut_du_mot(const std::string& pdf, int n, const std::string& mot) {
        const std::string boites = sortie_de("pdftotext -bbox -f " + std::to_string(n) + " -l " +
                                             std::to_string(n) + " " + pdf + " -");
        std::smatch m;
        if (!std::regex_search(boites, m, std::regex("yMin=\"([0-9.]+)\"[^>]*>" + mot + "</word>")))
            return -1;
        return static_cast<int>(std::stod(m[1]) * 600 / 72 + 0.5);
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
    EXPECT_TRUE(std::regex_search(un, std::regex("m1 m2 m3 m4 m5 m6\\n")));
    // 52 double-spaced rows fit on a page: page 2 starts with list line 313.
    EXPECT_NE(deux.find("m313 m314"), std::string::npos);
    EXPECT_EQ(un.find("m313"), std::string::npos);
    const int h1 = haut_du_mot(pdf, 1, "m1");
    const int h7 = haut_du_mot(pdf, 1, "m7");
    EXPECT_NEAR(h7 - h1, 2 * (h1 - 150) / 1, 12) << "rows two line heights apart";
    EXPECT_NEAR(haut_du_mot(pdf, 2, "m313"), h1, 4) << "row 0 again on a new page";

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
    ListBox& lignes = Form4->ListBox1();
    lignes.clear();
    for (int i = 0; i < 250; ++i) lignes.add(std::string("ligne").append(std::to_string(i)));
    lignes.add("légende");
    fenetre.debut_analyse = 250;
    coup_courant = 0;
    const std::string pdf = imprimer(&TForm1::Button3aClick);
    ASSERT_EQ(pages(pdf), 3);
    EXPECT_NE(page(pdf, 1).find("Alpha-Beta"), std::string::npos);
    EXPECT_EQ(page(pdf, 2).find("Alpha-Beta"), std::string::npos);
    EXPECT_EQ(page(pdf, 3).find("légende"), std::string::npos);
    const int h0 = haut_du_mot(pdf, 1, "ligne0");
    const int h1 = haut_du_mot(pdf, 1, "ligne1");
    const int rangs = (7015 - 150 - (h1 - h0)) / (h1 - h0);
    EXPECT_NE(page(pdf, 2).find("ligne" + std::to_string(rangs)), std::string::npos);
    EXPECT_EQ(page(pdf, 1).find("ligne" + std::to_string(rangs) + "\n"), std::string::npos);
    EXPECT_NEAR(haut_du_mot(pdf, 2, "ligne" + std::to_string(rangs)), h0, 4);
    EXPECT_LT(haut_du_mot(pdf, 1, "ligne" + std::to_string(rangs - 1)) + (h1 - h0), 7015)
        << "the last row of a page fits on it";
}

}  // namespace
