// The texts of the six languages as data: every row complete, each control named once, the
// language codes of the commands, and the texts that fall back on English.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "languages/caption_table.h"
#include "languages/intro_texts.h"
#include "languages/run_time_texts.h"

namespace {

// Rows that are empty on purpose: the about box's last credit line in every language, and the
// first word of the capture notice in Dutch, whose two other words say it all.
bool vide_voulu(const TLibelle& ligne, int langue) {
    const std::string controle = ligne.controle;
    return controle == "Label77" || (controle == "Label29" && langue == NEERLANDAIS);
}

TEST(TableDesLibelles, EveryRowHasATextInEachLanguage) {
    for (const auto& partie : table_des_libelles())
        for (const TLibelle& ligne : partie)
            for (int n = 0; n < NB_LANGUES; ++n)
                EXPECT_EQ(std::string(ligne.textes[n]).empty(), vide_voulu(ligne, n))
                    << ligne.fenetre << " " << ligne.controle << " " << n;
    for (const TPanneauEtat& panneau : PANNEAUX_ETAT)
        for (const Textes* etat : panneau.etats)
            for (const char* texte : *etat) EXPECT_STRNE(texte, "") << panneau.panneau;
    for (int n = 0; n < NB_LANGUES; ++n) {
        const TTextesLangue& t = textes_langue(n);
        for (const char* texte : {t.titre, t.damier_2d, t.programme, t.images})
            EXPECT_STRNE(texte, "") << n;
        EXPECT_EQ(t.traduction == nullptr, n == FRANCAIS || n == ANGLAIS) << n;
        for (const char* texte : t.styles) EXPECT_STRNE(texte, "") << n;
        for (const char* texte : t.conseils) EXPECT_STRNE(texte, "") << n;
        for (const char* texte :
             {texte_entrainement(n), legende_attente_analyse(n), legende_score_analyse(n),
              fichier_aide_documentation(n), fichier_aide_regles(n)})
            EXPECT_STRNE(texte, "") << n;
    }
}

// 147 rows for the main window (six of them the two states of the three status panels), six for
// each opening editor, four for the analysis window; no control has two rows.
TEST(TableDesLibelles, HoldsEachTranslatedControlOnce) {
    std::map<std::string, int> par_fenetre;
    std::set<std::pair<std::string, std::string>> vus;
    for (const auto& partie : table_des_libelles())
        for (const TLibelle& ligne : partie) {
            ++par_fenetre[ligne.fenetre];
            EXPECT_TRUE(vus.emplace(ligne.fenetre, ligne.controle).second) << ligne.controle;
        }
    for (const TPanneauEtat& panneau : PANNEAUX_ETAT) {
        par_fenetre["Form1"] += static_cast<int>(panneau.etats.size());
        EXPECT_TRUE(vus.emplace("Form1", panneau.panneau).second) << panneau.panneau;
    }
    EXPECT_EQ(par_fenetre, (std::map<std::string, int>{
                               {"Form1", 147}, {"Form2", 6}, {"Form3", 6}, {"Form4", 4}}));
}

// The two states of a status panel differ in every language, and no state text of one panel
// is another panel's: a caption tells its state without doubt.
TEST(TableDesLibelles, StatusTextsTellTheirStateApart) {
    std::set<std::string> textes;
    size_t total = 0;
    for (const TPanneauEtat& panneau : PANNEAUX_ETAT)
        for (const Textes* etat : panneau.etats)
            for (const char* texte : *etat) {
                textes.insert(texte);
                ++total;
            }
    EXPECT_EQ(textes.size(), total);
}

TEST(TextesDuJeu, AnalysisTextsFallBackOnEnglishWhereALanguageHasNone) {
    for (const int n : {NEERLANDAIS, ESPAGNOL, ITALIEN}) {
        EXPECT_STREQ(legende_attente_analyse(n), legende_attente_analyse(ANGLAIS)) << n;
        EXPECT_STREQ(legende_score_analyse(n), legende_score_analyse(ANGLAIS)) << n;
    }
    const TLigneAnalyse ligne{3, "43", "38", -12, "44", "39", 40};
    const struct {
        int langue;
        ListeAnalyse liste;
        bool noir;
        const char* texte;
    } cas[] = {
        {FRANCAIS, ListeAnalyse::fenetre_analyse, true,
         " 3 Noir : joué : 43-38; score : -12; meilleur : 44-39; score : 40"},
        {FRANCAIS, ListeAnalyse::ListBox6, false,
         " 3 Blancs: 43-38; score: -12 ; meilleur: 44-39; score: 40"},
        {NEERLANDAIS, ListeAnalyse::fenetre_analyse, false,
         " 3 White : played : 43-38; score : -12; best : 44-39; score : 40"},
        {ITALIEN, ListeAnalyse::ListBox6, true,
         " 3 Black : 43-38; score : -12 ; best : 44-39; score : 40"},
        {ESPAGNOL, ListeAnalyse::ListBox6, true,
         " 3 Negras : 43-38; Puntuación : -12; melhor : 44-39; valor : 40"},
        {PORTUGAIS, ListeAnalyse::fenetre_analyse, false,
         " 3 Brancas: jogou : 43-38; valor : -12; melhor : 44-39; valor : 40"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ligne_analyse(c.langue, c.liste, c.noir, ligne), c.texte) << c.langue;
}

// A language code from anywhere never reads past a table.
TEST(TextesDuJeu, ACodeOutOfRangeReadsFrenchOrTheEnglishHelp) {
    for (const int n : {-1, 6, 255}) {
        EXPECT_STREQ(texte_orientation(n, false), "Blancs:Bas->Haut");
        EXPECT_STREQ(texte_couleur_ordinateur(n, false), "Ordinateur blanc");
        EXPECT_STREQ(textes_langue(n).titre, "Quorel 3D, le jeu");
        EXPECT_STREQ(fichier_aide_documentation(n), "Quorel_e.hlp");
        EXPECT_STREQ(fichier_aide_regles(n), "Rquorel_e.hlp");
    }
}

}  // namespace
