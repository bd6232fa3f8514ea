#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/application.h"
#include "platform/help_viewer.h"

namespace {

constexpr const char* LANGUES[] = {"Franais1",   "English1", "Nederlands1",
                                   "Portugues1", "Espanol1", "Italiano1"};

void cocher_langue(const char* item) {
    for (const char* langue : LANGUES) Form1->menu_item(langue).set_checked(false);
    if (item) Form1->menu_item(item).set_checked(true);
}

using Options = FenetreJeu;

TEST_F(Options, EachToggleFlipsItsOwnItemOnly) {
    constexpr const char* TOGGLES[] = {"Rflexionsurtempsadverse1", "Arretrflexionparclicsouris1",
                                       "Indicationdesmouvements1", "Dcomposerlesprises1",
                                       "Bipchaquecoup2",           "Commentaires1"};
    auto etats = [&] {
        std::vector<bool> e;
        for (const char* item : TOGGLES) e.push_back(form().coche(item));
        return e;
    };
    const std::vector<bool> avant = etats();
    for (size_t i = 0; i < std::size(TOGGLES); ++i) {
        SCOPED_TRACE(TOGGLES[i]);
        form().menu_item(TOGGLES[i]).click();
        std::vector<bool> attendu = avant;
        attendu[i] = !attendu[i];
        EXPECT_EQ(etats(), attendu);
        form().menu_item(TOGGLES[i]).click();
        EXPECT_EQ(etats(), avant);
    }
}

TEST_F(Options, ComputerAgainstComputerLeadsBackToPlayAgainstTheComputer) {
    form().menu_item("Humaincontrehumain1").click();
    ASSERT_EQ(adversaire_ordinateur, 0);
    form().menu_item("Ordinateurcontreordinateur1").click();
    EXPECT_TRUE(form().coche("Ordinateurcontreordinateur1"));
    EXPECT_FALSE(form().coche("Humaincontrehumain1"));
    EXPECT_EQ(adversaire_ordinateur, 1);
    form().menu_item("Ordinateurcontreordinateur1").click();
    EXPECT_FALSE(form().coche("Ordinateurcontreordinateur1"));
    EXPECT_FALSE(form().coche("Humaincontrehumain1"));
    EXPECT_EQ(adversaire_ordinateur, 1);
}

TEST_F(Options, TheAboutBoxOpensAndCloses) {
    form().menu_item("Apropos1").click();
    EXPECT_TRUE(form().panel("Panel8").visible());
    form().get<Control>("BitBtn6").click();
    EXPECT_FALSE(form().panel("Panel8").visible());
}

// The help files are not part of the data folder, so every command reports its file missing.
TEST_F(Options, TheHelpCommandsOpenTheFilesOfTheCheckedLanguage) {
    const struct {
        const char* langue;
        const char* documentation;
        const char* regles;
    } cas[] = {
        {"Franais1", "Quorel.hlp", "Rquorel_f.hlp"},
        {"English1", "Quorel_e.hlp", "Rquorel_e.hlp"},
        {"Nederlands1", "Quorel_nl.hlp", "Rquorel_nl.hlp"},
        {"Portugues1", "Quorel_p.hlp", "Rquorel_p.hlp"},
        {"Espanol1", "Quorel_es.hlp", "Rquorel_e.hlp"},
        {"Italiano1", "Quorel_e.hlp", "Rquorel_e.hlp"},
        {nullptr, "Quorel_e.hlp", "Rquorel_e.hlp"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue ? c.langue : "none");
        cocher_langue(c.langue);
        for (const auto& [item, fichier] :
             {std::pair{"Guide1", c.documentation}, std::pair{"Rgles1", c.regles}}) {
            const size_t avant = script_->transcript().size();
            form().menu_item(item).click();
            EXPECT_EQ(application().help_file, fichier);
            ASSERT_EQ(script_->transcript().size(), avant + 1);
            const auto& boite = std::get<MessageBoxRequest>(script_->transcript().back());
            EXPECT_NE(boite.text.find(fichier), std::string::npos) << boite.text;
            EXPECT_EQ(help_shown(), "");
        }
    }
    cocher_langue("Franais1");
}

}  // namespace
