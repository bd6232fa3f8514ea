/*
 * Builds one menu on a form and compares three views of it: the form's own items, the toolkit's
 * array of entries behind the menu bar, and a count of the handlers that ran. Items are chosen
 * either by calling the bar directly or by real key presses sent to the shown window, which also
 * exercise the toolkit's shortcut matching. The layout test draws entries into an offscreen
 * picture and reads the pixels back. The parsing of shortcut texts is tested alone, without a
 * window.
 */
#include "platform/menu.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>

#include <algorithm>

#include <map>
#include <stdexcept>

#include "gui_fixture.h"
#include "platform/form.h"

// After the test framework: the window system's headers define None.
#include <FL/fl_draw.H>

namespace {

// Fichier: Nouveau (Ctrl+N), Cache (Ctrl+K, hidden later), separator, Quitter (Alt+X);
// Options: Bip (checked); Aide: Langue "Idioma/Langue/Language/Taal" with "Français".
class MenuTest : public GuiTest {
  protected:
    void SetUp() override {
        // Comes first: it takes the display and puts the scripted dialogs in place before the menu
        // is filled.
        GuiTest::SetUp();
        MainMenu& m = form_.menu();
        m.add("Fichier1", "", "Fichier");
        m.add("Nouveau2", "Fichier1", "Nouveau", "Ctrl+N").on_click = counter("Nouveau2");
        m.add("Cache1", "Fichier1", "Caché", "Ctrl+K").on_click = counter("Cache1");
        m.add("N1", "Fichier1", "-");
        m.add("Quitter1", "Fichier1", "Quitter", "Alt+X").on_click = counter("Quitter1");
        m.add("Options1", "", "Options");
        m.add("Bip1", "Options1", "Bip & son", "F2").on_click = counter("Bip1");
        m.add("Aide1", "", "Aide");
        m.add("Langue1", "Aide1", "Idioma/Langue/Language/Taal");
        m.add("Franais1", "Langue1", "Français").on_click = counter("Franais1");
        m.item("Bip1").set_checked(true);
    }

    // The name is captured by value because the handler outlives this call; it also checks that
    // the sender is the item it was attached to.
    Handler counter(const std::string& name) {
        return [this, name](Component& sender) {
            EXPECT_EQ(sender.name(), name);
            ++runs_[name];
        };
    }

    // Matches on the item's pointer kept as user data, since labels are escaped and can change.
    // Entries without a label only end a submenu and are skipped. Tests call this anew for each
    // check rather than keep the pointer.
    const Fl_Menu_Item* entry(const std::string& name) {
        const Fl_Menu_Item* all = form_.menu().bar()->menu();
        for (int i = 0; i < form_.menu().bar()->size(); ++i)
            if (all[i].label() && all[i].user_data() == form_.menu().find(name)) return &all[i];
        return nullptr;
    }

    void key(const std::string& keys) {
        run_program({"xdotool", "windowfocus", "--sync", window_id(form_), "key", keys});
        // A condition that never holds makes this a plain wait of 0.15 s with the message loop
        // running, so that a key still on its way is handled before the counts are read.
        pump_until([] { return false; }, 0.15);
    }

    Form form_{"Form1", 300, 100, "Menus"};
    // A name that never ran reads as 0, because the lookup creates the missing count.
    std::map<std::string, int> runs_;
};

TEST_F(MenuTest, ChoosingAnItemNeverFlipsItsCheckMark) {
    form_.menu().bar()->picked(entry("Bip1"));  // what choosing it with the mouse does
    EXPECT_EQ(runs_["Bip1"], 1);
    EXPECT_TRUE(form_.menu_item("Bip1").checked());
    EXPECT_TRUE(entry("Bip1")->value());

    // Replaces the counting handler with one that flips the mark itself: from checked, one choice
    // must leave it unchecked in both the item and the toolkit's entry.
    form_.menu_item("Bip1").on_click = [](Component& sender) {
        auto& item = static_cast<MenuItem&>(sender);
        item.set_checked(!item.checked());
    };
    form_.menu().bar()->picked(entry("Bip1"));
    EXPECT_FALSE(form_.menu_item("Bip1").checked());
    EXPECT_FALSE(entry("Bip1")->value());
    form_.menu().bar()->picked(entry("Nouveau2"));
    EXPECT_FALSE(entry("Nouveau2")->value());  // an unchecked item shows no mark
}

TEST_F(MenuTest, ShortcutsOfHiddenOrDisabledItemsNeverRunTheirHandlers) {
    show_and_wait(form_);
    // Both shortcuts must work first; otherwise the unchanged counts below would prove nothing.
    key("ctrl+n");
    EXPECT_EQ(runs_["Nouveau2"], 1);
    key("ctrl+k");
    EXPECT_EQ(runs_["Cache1"], 1);

    form_.menu_item("Cache1").set_visible(false);
    key("ctrl+k");
    EXPECT_EQ(runs_["Cache1"], 1);
    // Hiding blocks a click made from code as well as the key, so the count stays at 1.
    form_.menu_item("Cache1").click();
    EXPECT_EQ(runs_["Cache1"], 1);

    form_.menu_item("Fichier1").set_enabled(false);  // a disabled menu disables its items
    key("ctrl+n");
    key("alt+x");
    EXPECT_EQ(runs_["Nouveau2"], 1);
    EXPECT_EQ(runs_["Quitter1"], 0);
    form_.menu_item("Fichier1").set_enabled(true);
    // Enabled again just before, so that only the hidden parent can be what stops Alt+X.
    form_.menu_item("Fichier1").set_visible(false);
    key("alt+x");
    EXPECT_EQ(runs_["Quitter1"], 0);
    form_.menu_item("Fichier1").set_visible(true);
    key("alt+x");
    EXPECT_EQ(runs_["Quitter1"], 1);
    key("F2");
    EXPECT_EQ(runs_["Bip1"], 1);
}

TEST_F(MenuTest, CaptionsAreShownAsWritten) {
    // The toolkit's own escapes: a slash stays in one item, an ampersand is doubled.
    EXPECT_STREQ(entry("Langue1")->label(), "Idioma/Langue/Language/Taal");
    EXPECT_TRUE(entry("Langue1")->submenu());
    EXPECT_STREQ(entry("Bip1")->label(), "Bip && son");
    EXPECT_EQ(form_.menu_item("Bip1").caption(), "Bip & son");
    // A caption set later follows the same rule as one given at creation: the slash stays in the
    // label.
    form_.menu_item("Franais1").set_caption("Français / French");
    EXPECT_STREQ(entry("Franais1")->label(), "Français / French");
}

TEST_F(MenuTest, SeparatorLineFollowsTheLastShownItemBeforeIt) {
    // The separator is a flag on the entry above it. Once Caché is hidden, its flag would no
    // longer draw a line, so Nouveau must carry it.
    EXPECT_TRUE(entry("Cache1")->flags & FL_MENU_DIVIDER);
    EXPECT_FALSE(entry("Nouveau2")->flags & FL_MENU_DIVIDER);
    form_.menu_item("Cache1").set_visible(false);
    EXPECT_TRUE(entry("Nouveau2")->flags & FL_MENU_DIVIDER);
    EXPECT_FALSE(entry("Cache1")->visible());
}

// An entry as the toolkit draws it in a drop-down menu: dark text on white, one row of 200.
std::vector<bool> drawn_columns(const Fl_Menu_Item* entry, const Fl_Menu_* menu) {
    constexpr int W = 200;
    constexpr int H = 20;
    Fl_Offscreen picture = fl_create_offscreen(W, H);
    fl_begin_offscreen(picture);
    fl_color(FL_WHITE);
    fl_rectf(0, 0, W, H);
    entry->draw(0, 0, W, H, menu, 0);
    // Must be read before the offscreen drawing ends, while the picture is still the current
    // target. The buffer holds three bytes per pixel and belongs to the caller.
    uchar* pixels = fl_read_image(nullptr, 0, 0, W, H);
    fl_end_offscreen();
    fl_delete_offscreen(picture);
    std::vector<bool> columns(W, false);
    // A column counts as dark if any of its 20 rows has a first colour byte under 128. The pixel
    // at x 5, y 2 starts at byte 3 * (2 * 200 + 5) = 1215.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (pixels[3 * (y * W + x)] < 128) columns[x] = true;
    delete[] pixels;
    return columns;
}

// The first dark column at or after `from`, or -1 if there is none.
int first(const std::vector<bool>& columns, int from = 0) {
    for (int x = from; x < static_cast<int>(columns.size()); ++x)
        if (columns[x]) return x;
    return -1;
}

// Checked or not, captions start in one column, the check mark in a gutter before it, and a
// caption leaves room before the shortcut column.
TEST_F(MenuTest, CaptionsLineUpAndShortcutsStandApart) {
    show_and_wait(form_);
    Fl_Menu_Bar* bar = form_.menu().bar();
    const std::vector<bool> checked = drawn_columns(entry("Bip1"), bar);
    form_.menu_item("Bip1").set_checked(false);
    const std::vector<bool> unchecked = drawn_columns(entry("Bip1"), bar);
    const std::vector<bool> plain = drawn_columns(entry("Nouveau2"), bar);
    const int caption = first(unchecked);
    // Stops on -1 or 0: the column serves below as an offset into the vectors, and the check mark
    // needs room before it.
    ASSERT_GT(caption, 0);
    EXPECT_EQ(first(plain), caption);
    EXPECT_LT(first(checked), caption) << "the check mark";
    EXPECT_EQ(first(checked, caption), caption);
    // From the caption on, both drawings must match column by column, so the mark changes nothing
    // but the gutter.
    EXPECT_TRUE(std::equal(checked.begin() + caption, checked.end(), unchecked.begin() + caption));

    int h = 0;
    // The font must be set before the text is measured, as the width depends on the current one.
    fl_font(bar->textfont(), bar->textsize());
    const int text = static_cast<int>(fl_width("Quitter"));
    // The entry must hold the gutter, the text and a gap of one text size: with a caption at 20, a
    // text 40 wide and size 14, at least 74.
    EXPECT_GE(entry("Quitter1")->measure(&h, bar), caption + text + bar->textsize());
}

// Letters become lower case in the value, and an empty text gives 0, no shortcut.
TEST(Shortcut, ParsesTheNamesTheMenusUse) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},          {"Ctrl+N", FL_CTRL | 'n'},         {"Alt+X", FL_ALT | 'x'},
        {"F1", FL_F + 1}, {"Ctrl+F2", FL_CTRL | (FL_F + 2)}, {"Shift+F12", FL_SHIFT | (FL_F + 12)},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_shortcut(c.text), c.value) << c.text;
    // Refused in turn: a modifier without a key, an unknown modifier, a function key past F12 and
    // a key name that is not supported.
    for (const char* bad : {"Ctrl+", "Hyper+N", "F13", "Ctrl+Del"})
        EXPECT_THROW(parse_shortcut(bad), std::invalid_argument) << bad;
}

}  // namespace
