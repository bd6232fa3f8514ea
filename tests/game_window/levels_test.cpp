/*
 * Clicks the level items and the "Autre" panel of the game window, then checks that the thinking
 * budget, the time limit, the minutes and the level code agree with the checked item and the
 * minutes field. A fixed level sets them from its row, while "Autre" computes them from the typed
 * text, and only once OK is clicked. Later tests pass the same values through a game file, where
 * the level decides which minutes are shown. The last one calls the text reader directly, with no
 * window.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_file.h"
#include "engine/game_settings.h"
#include "game_window/game_file_view.h"
#include "game_window/levels.h"
#include "game_window_fixture.h"

namespace {

// All the level items, "Autre" last. The tests look for checked items in this list only, so a
// level added to the menu must be added here too, or a second check on it would go unnoticed.
constexpr const char* ITEMS_NIVEAU[] = {
    "Dbutant1",        "Niveau01",         "Niveau02",         "Niveau03",       "Niveau04",
    "Niveau05",        "Niveau06",         "Niveau07",         "Niveau081",      "N150coupsen3mn1",
    "N250coupsen5mn1", "N350coupsen10mn1", "N450coupsen30mn1", "N550coupsen1h1", "N650coupsen2h1",
    "N7longlong1",     "N8Autre1"};

// Starts each test from level 3 and ends it on level 5 with the panel closed, since the window is
// shared between tests.
class Niveaux : public FenetreJeu {
  protected:
    void SetUp() override {
        FenetreJeu::SetUp();
        // Level 3 gives the values that the refusal and cancel tests expect to find unchanged:
        // budget 6, limit 358, 1 minute, code 3.
        form().menu_item("Niveau03").click();
        form().panel("Panel9").set_visible(false);
        // The transcript may already hold entries, so boites() counts from here.
        boites_avant_ = script_->transcript().size();
    }
    void TearDown() override {
        form().panel("Panel9").set_visible(false);
        form().menu_item("Niveau05").click();
    }

    // OK of the "Autre" panel with this text typed.
    static void valider_autre(const std::string& texte) {
        // The item must be clicked before the text is set, because opening the panel writes the
        // minutes in force into the field.
        form().menu_item("N8Autre1").click();
        form().get<Edit>("Nbminutes").set_text(texte);
        form().get<Control>("BitBtn24").click();
    }
    size_t boites() const { return script_->transcript().size() - boites_avant_; }

  private:
    size_t boites_avant_ = 0;
};

// Exactly as the game has always had them, odd values included.
TEST_F(Niveaux, EveryLevelItemSetsItsRowAndIsTheOnlyOneChecked) {
    // Budget, limit, minutes shown and code of each level. The budget is not always under the
    // limit (320000 against 319998 for N7longlong1), nor does it always grow with the level (5 for
    // Dbutant1, 2 for Niveau01). The codes jump from 8 to 11.
    const struct {
        const char* item;
        int32_t calcul;
        int32_t limite;
        const char* minutes;
        uint8_t code;
    } table[] = {
        {"Dbutant1", 5, 58, "1", 0},
        {"Niveau01", 2, 58, "1", 1},
        {"Niveau02", 5, 158, "1", 2},
        {"Niveau03", 6, 358, "1", 3},
        {"Niveau04", 10, 600, "1", 4},
        {"Niveau05", 160, 178, "3", 5},
        {"Niveau06", 270, 298, "5", 6},
        {"Niveau07", 540, 598, "10", 7},
        {"Niveau081", 1680, 1798, "30", 8},
        {"N150coupsen3mn1", 160, 178, "3", 11},
        {"N250coupsen5mn1", 270, 298, "5", 12},
        {"N350coupsen10mn1", 540, 598, "10", 13},
        {"N450coupsen30mn1", 1680, 1798, "30", 14},
        {"N550coupsen1h1", 3360, 3598, "60", 15},
        {"N650coupsen2h1", 6700, 7198, "120", 16},
        {"N7longlong1", 320000, 319998, "500", 17},
    };
    for (const auto& n : table) {
        SCOPED_TRACE(n.item);
        form().menu_item(n.item).click();
        EXPECT_EQ(temps_calcul, n.calcul);
        EXPECT_EQ(temps_limite, n.limite);
        EXPECT_EQ(form().get<Edit>("Nbminutes").text(), n.minutes);
        EXPECT_EQ(code_niveau, n.code);
        EXPECT_EQ(items_coches(ITEMS_NIVEAU), std::vector<std::string>{n.item});
        EXPECT_EQ(item_du_niveau(n.code), std::string(n.item));
    }
    EXPECT_EQ(item_du_niveau(CODE_AUTRE), std::string("N8Autre1"));
    // 9 lies in the gap between the two groups of codes, so no item answers to it and the result
    // is null.
    EXPECT_EQ(item_du_niveau(9), nullptr);
}

// Plants a clock time and a half-move number that a fresh game would not have, so a level that
// reset either of them would be seen.
TEST_F(Niveaux, ALevelLeavesTheClocksAndTheGameAlone) {
    horloges.temps_blanc = 75;
    coup_courant = 7;
    form().menu_item("N650coupsen2h1").click();
    EXPECT_EQ(horloges.temps_blanc, 75);
    EXPECT_EQ(coup_courant, 7);
}

// Opening the panel only displays: the field shows the 5 minutes of the level just chosen, and its
// code 12 stays in force until OK.
TEST_F(Niveaux, AutreShowsThePanelWithTheMinutesOfTheLastLevel) {
    form().menu_item("N250coupsen5mn1").click();
    form().menu_item("N8Autre1").click();
    EXPECT_TRUE(form().panel("Panel9").visible());
    EXPECT_EQ(form().get<Edit>("Nbminutes").text(), "5");
    EXPECT_EQ(code_niveau, 12) << "nothing changes before OK";
}

TEST_F(Niveaux, AutreTakes55SecondsAMinuteWithinTheMinutesLessTwoSeconds) {
    const struct {
        const char* texte;
        int32_t minutes;
    } cas[] = {{"12", 12}, {"7 minutes", 7}, {"  +8", 8}, {"1", 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        valider_autre(c.texte);
        EXPECT_FALSE(form().panel("Panel9").visible());
        // For "7 minutes" the leading 7 counts: the budget is 55 * 7 = 385, the limit 60 * 7 - 2 =
        // 418, and the field is rewritten as plain "7".
        EXPECT_EQ(temps_calcul, 55 * c.minutes);
        EXPECT_EQ(temps_limite, 60 * c.minutes - 2);
        EXPECT_EQ(code_niveau, CODE_AUTRE);
        EXPECT_EQ(items_coches(ITEMS_NIVEAU), std::vector<std::string>{"N8Autre1"});
        EXPECT_EQ(form().get<Edit>("Nbminutes").text(), std::to_string(c.minutes));
        EXPECT_EQ(minutes_autre, c.minutes);
    }
    EXPECT_EQ(boites(), 0u);
}

// The largest count whose limit the time control can still multiply by every half-move number.
TEST_F(Niveaux, TheLargestAutreKeepsTheBudgetBelowTheLimit) {
    valider_autre(std::to_string(MINUTES_AUTRE_MAX));
    ASSERT_EQ(code_niveau, CODE_AUTRE);
    EXPECT_GT(temps_calcul, 0);
    EXPECT_LT(temps_calcul, temps_limite);
    // Multiplied in 64 bits, since a 32-bit product would overflow in the very case this line has
    // to detect. 70179 minutes give 4210738 * 510 = 2147476380, which still fits; 70180 give
    // 2147506980, which does not.
    EXPECT_LE(int64_t{temps_limite} * 510, int64_t{INT32_MAX});
}

// A refused text gives way to the minutes in force, those of level 3.
TEST_F(Niveaux, AutreRefusesWhatIsNotAPositiveCountAndSaysWhy) {
    // The texts fail in different ways: no digits or a second sign read as 0, "-0012" reads as
    // -12, the long number is cut to the largest 32-bit value, and 70180 is one minute too many.
    const char* refus[] = {"", "0", "-5", "abc", "   ", "+-3", "-0012", "99999999999", "70180"};
    for (const char* texte : refus) {
        SCOPED_TRACE(texte);
        const size_t avant = script_->transcript().size();
        valider_autre(texte);
        EXPECT_TRUE(form().panel("Panel9").visible()) << "the panel stays open";
        EXPECT_EQ(form().get<Edit>("Nbminutes").text(), "1");
        EXPECT_EQ(minutes_autre, 1);
        EXPECT_EQ(temps_calcul, 6);
        EXPECT_EQ(temps_limite, 358);
        EXPECT_EQ(code_niveau, 3);
        EXPECT_EQ(items_coches(ITEMS_NIVEAU), std::vector<std::string>{"Niveau03"});
        // Each refusal adds exactly one box. This is asserted first because the lines below read
        // the last entry as a message box.
        ASSERT_EQ(script_->transcript().size(), avant + 1);
        const auto& boite = std::get<MessageBoxRequest>(script_->transcript().back());
        EXPECT_EQ(boite.title, "Autre");
        EXPECT_FALSE(boite.text.empty());
    }
}

TEST_F(Niveaux, CancelOfAutreChangesNothingAndShowsTheMinutesInForce) {
    form().menu_item("N8Autre1").click();
    form().get<Edit>("Nbminutes").set_text("25");
    // BitBtn25 is the panel's Cancel. The typed 25 must vanish from the field as well, which goes
    // back to the 1 minute of level 3.
    form().get<Control>("BitBtn25").click();
    EXPECT_FALSE(form().panel("Panel9").visible());
    EXPECT_EQ(code_niveau, 3);
    EXPECT_EQ(temps_calcul, 6);
    EXPECT_EQ(form().get<Edit>("Nbminutes").text(), "1");
}

// The quit keeps the minutes in force, whatever the panel was left showing, and the next start
// shows them.
TEST_F(Niveaux, TheMinutesInForceAreSavedAndShownAfterARestart) {
    DossierTemporaire dossier;
    valider_autre("20");
    // Opens the panel again, types 5 and cancels, so that the save below would hold 5 if it took a
    // discarded text instead of the minutes in force.
    form().menu_item("N8Autre1").click();
    form().get<Edit>("Nbminutes").set_text("5");
    form().get<Control>("BitBtn25").click();
    preparer_sauvegarde(form());
    ASSERT_TRUE(sauver_partie("last72.dam"));
    // Moves to another level before reading, so that the 20 minutes and the limit 60 * 20 - 2 =
    // 1198 can only come from the file.
    form().menu_item("Niveau03").click();
    reprendre_derniere_partie(form());
    EXPECT_EQ(code_niveau, CODE_AUTRE);
    EXPECT_EQ(temps_limite, 1198);
    EXPECT_EQ(form().get<Edit>("Nbminutes").text(), "20");
    form().menu_item("N8Autre1").click();
    EXPECT_EQ(form().get<Edit>("Nbminutes").text(), "20");
}

// Older versions stored the panel's text: a file shows the minutes of its level instead.
TEST_F(Niveaux, AFileShowsTheMinutesOfItsLevel) {
    DossierTemporaire dossier;
    // For "Autre" the stored 5 gives way to 20, which agrees with the budget (55 * 20 = 1100) and
    // the limit (60 * 20 - 2 = 1198). Level 5 shows its own 3 instead of the stored 7. Code 9 is
    // no level, so there the stored 7 is kept.
    const struct {
        uint8_t code;
        int32_t calcul;
        int32_t limite;
        int32_t minutes;  // as stored
        const char* montrees;
    } cas[] = {{CODE_AUTRE, 1100, 1198, 5, "20"}, {5, 160, 178, 7, "3"}, {9, 160, 178, 7, "7"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.montrees);
        code_niveau = c.code;
        temps_calcul = c.calcul;
        temps_limite = c.limite;
        minutes_autre = c.minutes;
        ASSERT_TRUE(sauver_partie("ancienne.dam"));
        form().menu_item("Niveau03").click();
        ASSERT_TRUE(lire_partie(form(), "ancienne.dam", false));
        EXPECT_EQ(form().get<Edit>("Nbminutes").text(), c.montrees);
        EXPECT_EQ(std::to_string(minutes_autre), c.montrees);
    }
}

// Reading stops at the first character that is not a digit, so "1 2" gives 1, and a second sign
// leaves no digits, which gives 0. A number too large for 32 bits is held at the nearest bound
// instead of wrapping round.
TEST(LectureMinutes, ReadsBlanksOneSignAndTheLeadingDigits) {
    const struct {
        const char* texte;
        int32_t n;
    } cas[] = {{"12", 12},
               {" \t+8", 8},
               {"-5", -5},
               {"7abc", 7},
               {"abc", 0},
               {"", 0},
               {"+-3", 0},
               {"1 2", 1},
               {"99999999999", INT32_MAX},
               {"-99999999999", INT32_MIN}};
    for (const auto& c : cas) EXPECT_EQ(lire_minutes(c.texte), c.n) << '"' << c.texte << '"';
}

}  // namespace
