/*
 * Clicks items of the options menu and checks the marks, the opponent setting in fenetre and the
 * About panel that result. The tests work from the state they find or set one first, because the
 * form is shared with other tests.
 */
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game_window/window_state.h"
#include "game_window_fixture.h"

namespace {

using Options = FenetreJeu;

// All six marks are compared after each click, so an item that also changed a neighbour would
// fail. The second click restores the state before the next item is tried.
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

// Leaving computer against computer does not bring back the earlier human against human: neither
// item is marked and adversaire_ordinateur stays 1.
TEST_F(Options, ComputerAgainstComputerLeadsBackToPlayAgainstTheComputer) {
    form().menu_item("Humaincontrehumain1").click();
    ASSERT_EQ(fenetre.adversaire_ordinateur, 0);
    form().menu_item("Ordinateurcontreordinateur1").click();
    EXPECT_TRUE(form().coche("Ordinateurcontreordinateur1"));
    EXPECT_FALSE(form().coche("Humaincontrehumain1"));
    EXPECT_EQ(fenetre.adversaire_ordinateur, 1);
    form().menu_item("Ordinateurcontreordinateur1").click();
    EXPECT_FALSE(form().coche("Ordinateurcontreordinateur1"));
    EXPECT_FALSE(form().coche("Humaincontrehumain1"));
    EXPECT_EQ(fenetre.adversaire_ordinateur, 1);
}

TEST_F(Options, TheAboutBoxOpensAndCloses) {
    form().menu_item("Apropos1").click();
    EXPECT_TRUE(form().panel("Panel8").visible());
    form().get<Control>("BitBtn6").click();
    EXPECT_FALSE(form().panel("Panel8").visible());
}

}  // namespace
