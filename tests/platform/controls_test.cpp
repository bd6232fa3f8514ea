/*
 * Runs forms in real windows to check the places, states and events of their controls. TestForm is
 * built from a menu table and a control table, and the handlers bound there all record their
 * sender's name in events. Some tests only set values by code; others show the form, send mouse
 * and key input from outside, and wait with pump_until, since the effects arrive through the event
 * loop. Clicks are given in window coordinates, so client_y, the height taken by the menu, is
 * added to a control's top.
 */
#include <FL/Fl_Browser.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include <string>
#include <vector>

#include "gui_fixture.h"
#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/containers.h"
#include "platform/form_layout.h"
#include "platform/image_control.h"
#include "platform/list_box.h"
#include "platform/timer.h"

// After the test framework: the window system's headers define None.
#include <FL/x.H>

namespace {

// A small form declared the way the game's forms are, recording which handler ran.
class TestForm : public Form {
  public:
    TestForm() : Form("Form1", 400, 300, "Test") {
        declare_menu<TestForm>(*this, MENU);
        declare_controls<TestForm>(*this, CONTROLS);
    }
    // One handler serves all rows, so events shows both which controls fired and in what order.
    void note(Component& sender) { events.push_back(sender.name()); }

    std::vector<std::string> events;

  private:
    // The second field names the parent item and is empty for a top menu; the last is the tag, 0
    // when left out.
    static constexpr MenuRow<TestForm> MENU[] = {
        {"Fichier1", "", "Fichier"},
        {"Nouveau2", "Fichier1", "Nouveau", "Ctrl+N", &TestForm::note, 3},
    };
    // The fields are name, kind, parent, bounds within the parent, caption, handler and tag. An
    // empty parent means the form itself. A parent's row stands above the rows of its children.
    static constexpr ControlRow<TestForm> CONTROLS[] = {
        {"Panel6", ControlKind::panel, "", {200, 8, 180, 80}, "", &TestForm::note},
        {"minnoir", ControlKind::label, "Panel6", {10, 10, 30, 20}, "3"},
        {"Zut", ControlKind::button, "Panel6", {60, 40, 100, 25}, "Zut", &TestForm::note, 7},
        {"Onglet", ControlKind::page_control, "", {200, 96, 180, 150}, "", &TestForm::note},
        {"Liste", ControlKind::tab_sheet, "Onglet", {}, "Coups joués"},
        {"ListBox1", ControlKind::list_box, "Liste", {0, 0, 120, 100}, "", &TestForm::note},
        {"Calcul", ControlKind::tab_sheet, "Onglet", {}, "Calcul"},
        {"Joue", ControlKind::button, "Calcul", {10, 10, 100, 25}, "Arrêter le calcul"},
        {"RadioGroup3", ControlKind::group_box, "", {8, 8, 150, 90}, "Capital points"},
        {"K1600", ControlKind::radio_button, "RadioGroup3", {10, 20, 100, 20}, "1600"},
        {"K1800", ControlKind::radio_button, "RadioGroup3", {10, 45, 100, 20}, "1800"},
        {"Joueur", ControlKind::edit, "", {8, 110, 150, 24}, "3", &TestForm::note},
        {"Panel10", ControlKind::panel, "", {6, 150, 180, 120}},
        {"Image5", ControlKind::image, "Panel10", {0, -8, 170, 120}},
        {"Timer1", ControlKind::timer, "", {}, "", &TestForm::note},
    };
};

using Controls = GuiTest;

TEST_F(Controls, LayoutPlacesControlsInsideTheirParentsBelowTheMenu) {
    TestForm form;
    const int top = form.client_y();
    EXPECT_GT(top, 0);
    // Widgets hold window coordinates while bounds are relative to the parent: Zut at (60, 40) in
    // Panel6 at (200, 8) lies at x = 260 and 48 below the menu.
    const Fl_Widget* zut = form.get<Button>("Zut").widget();
    EXPECT_EQ(zut->x(), 200 + 60);
    EXPECT_EQ(zut->y(), top + 8 + 40);
    EXPECT_EQ(form.get<Control>("Zut").parent(), &form.get<Control>("Panel6"));

    form.get<Panel>("Panel6").set_top(428);  // the flip moves a clock panel with its contents
    EXPECT_EQ(zut->y(), top + 428 + 40);
    // Moving the panel shifted the widget but not the button's own bounds, which are still counted
    // from the panel.
    EXPECT_EQ(form.get<Button>("Zut").bounds(), (Bounds{60, 40, 100, 25}));

    const Fl_Widget* list = form.get<ListBox>("ListBox1").widget();
    const Fl_Widget* page = form.get<TabSheet>("Liste").widget();
    EXPECT_EQ(list->x(), page->x());
    EXPECT_GT(page->y(), top + 96);  // below the tabs
    // A row's number reaches its control or item, for a handler shared by a family.
    EXPECT_EQ(form.get<Control>("Zut").tag, 7);
    EXPECT_EQ(form.menu_item("Nouveau2").tag, 3);
    EXPECT_EQ(form.get<Control>("Panel6").tag, 0);
    // Three misuses are refused: asking for a control as another type, using a name twice, and
    // giving a label as parent.
    EXPECT_THROW(form.get<ListBox>("Zut"), std::invalid_argument);
    EXPECT_THROW(form.add(ControlKind::label, "Zut", "", {}), std::invalid_argument);
    EXPECT_THROW(form.add(ControlKind::label, "X", "minnoir", {}), std::invalid_argument);
}

TEST_F(Controls, LayoutHandlersBindToEachKindsMainEvent) {
    TestForm form;
    // The timer's own tick comes last: on a loaded machine the clicks may take a second.
    form.get<Timer>("Timer1").set_running(false);
    EXPECT_EQ(form.get<Edit>("Joueur").text(), "3");
    show_and_wait(form);
    // 50 and 12 lead to the middle of the 100 x 25 button.
    click(form, 200 + 60 + 50, form.client_y() + 8 + 40 + 12);  // Zut
    // (5, 5) in the panel is above and to the left of its label at (10, 10), so no child takes the
    // click.
    click(form, 200 + 5, form.client_y() + 8 + 5);              // the free area of Panel6
    ASSERT_TRUE(pump_until([&] { return form.events.size() >= 2; }));
    EXPECT_EQ(form.events[0], "Zut");
    EXPECT_EQ(form.events[1], "Panel6");

    form.events.clear();
    // The click gives the edit the keyboard and puts the caret after the "3", because x = 50 is
    // well to the right of that digit; the typed letters are therefore appended. Each letter is
    // one change and so one event.
    run_program({"xdotool", "mousemove", "--window", window_id(form), "50",
                 std::to_string(form.client_y() + 120), "click", "1", "type", "ab"});
    EXPECT_TRUE(pump_until([&] { return form.events.size() >= 2; }));
    EXPECT_EQ(form.events, (std::vector<std::string>{"Joueur", "Joueur"}));
    EXPECT_EQ(form.get<Edit>("Joueur").text(), "3ab");

    form.events.clear();
    // The list was cleared while the timer stood still, so the first name in it can only come from
    // a tick.
    form.get<Timer>("Timer1").set_interval(10);
    form.get<Timer>("Timer1").set_running(true);
    EXPECT_TRUE(pump_until([&] { return !form.events.empty(); }));
    EXPECT_EQ(form.events[0], "Timer1");
}

TEST_F(Controls, PageChangesByTheUserFireBeforeAndAfterAndMayBeRefused) {
    TestForm form;
    auto& onglet = form.get<PageControl>("Onglet");
    std::vector<std::string> order;
    bool allow = false;
    // Asked while the old page is still active, hence "changing Liste"; the answer goes back
    // through the reference.
    onglet.on_changing = [&](Component&, bool& may_change) {
        order.push_back("changing " + onglet.active_page()->name());
        may_change = allow;
    };
    // Runs after the switch, so it already sees the new page.
    onglet.on_change = [&](Component&) {
        order.push_back("change " + onglet.active_page()->name());
    };
    show_and_wait(form);

    // Find a point of the second tab on the screen and click it.
    auto* tabs = static_cast<Fl_Tabs*>(onglet.widget());
    int x = tabs->x();
    // The width of a tab depends on its caption and font, so the position is searched: which tells
    // whose tab lies at a point, and the scan goes right until that is the second page.
    while (x < tabs->x() + tabs->w() && tabs->which(x, tabs->y() + 8) != onglet.page(1).widget())
        ++x;
    // Three pixels further on the point is clear of the tab's edge.
    click(form, x + 3, tabs->y() + 8);
    pump_until([&] { return !order.empty(); });
    // The refusal leaves the question alone in the list: no change event, and page 0 is still
    // active.
    EXPECT_EQ(order, (std::vector<std::string>{"changing Liste"}));
    EXPECT_EQ(onglet.active_page_index(), 0);

    allow = true;
    click(form, x + 3, tabs->y() + 8);
    // Three entries are the refused question from before plus the question and the change of this
    // click.
    pump_until([&] { return order.size() == 3; });
    EXPECT_EQ(order,
              (std::vector<std::string>{"changing Liste", "changing Liste", "change Calcul"}));

    order.clear();
    onglet.set_active_page_index(0);  // set by code: no events
    EXPECT_EQ(onglet.active_page()->name(), "Liste");
    EXPECT_TRUE(order.empty());
}

TEST_F(Controls, DisablingOrHidingAContainerReachesItsChildren) {
    TestForm form;
    auto& group = form.get<GroupBox>("RadioGroup3");
    auto& k1600 = form.get<RadioButton>("K1600");
    group.set_enabled(false);
    // active_r also looks at the parents, while enabled tells only the button's own setting. That
    // setting stays true, so enabling the group again brings the button back without touching it.
    EXPECT_FALSE(k1600.widget()->active_r());
    EXPECT_TRUE(k1600.enabled());
    group.set_enabled(true);
    EXPECT_TRUE(k1600.widget()->active_r());

    // Inside a window not yet shown visible_r is false for every widget, so the check would prove
    // nothing without this.
    show_and_wait(form);
    form.get<Panel>("Panel6").set_visible(false);
    EXPECT_FALSE(form.get<Label>("minnoir").widget()->visible_r());
    EXPECT_TRUE(form.get<Label>("minnoir").visible());
}

TEST_F(Controls, RadioButtonsOfOneGroupExcludeEachOther) {
    TestForm form;
    // This button lies on the form itself and not in the group box, so it belongs to another
    // group.
    form.add(ControlKind::radio_button, "Other", "", {170, 110, 20, 20});
    auto& k1600 = form.get<RadioButton>("K1600");
    auto& k1800 = form.get<RadioButton>("K1800");
    auto& other = form.get<RadioButton>("Other");
    k1800.set_checked(true);
    other.set_checked(true);
    // Checked last, it must clear K1800 in its own group and leave Other alone.
    k1600.set_checked(true);
    EXPECT_TRUE(k1600.checked());
    EXPECT_FALSE(k1800.checked());
    EXPECT_TRUE(other.checked());
}

TEST_F(Controls, ListBoxKeepsItsLinesSortedOrInOrder) {
    TestForm form;
    auto& list = form.get<ListBox>("ListBox1");
    EXPECT_EQ(list.item_index(), -1);
    list.add(" 1.09-14 32-27");
    list.add(" 2.14-19 27-22");
    list.insert(0, "Quorel101");
    // The list has three lines here, so positions 5, 7 and -1 do not exist; such calls change
    // nothing and do not throw.
    list.insert(5, "ignored");
    list.remove(7);
    list.remove(-1);
    EXPECT_EQ(list.lines(),
              (std::vector<std::string>{"Quorel101", " 1.09-14 32-27", " 2.14-19 27-22"}));
    list.remove(0);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.line(1), " 2.14-19 27-22");
    // Reading past the end gives an empty text.
    EXPECT_EQ(list.line(2), "");
    list.set_item_index(1);
    EXPECT_EQ(list.item_index(), 1);
    // An index out of range removes the selection instead of keeping the old one.
    list.set_item_index(9);
    EXPECT_EQ(list.item_index(), -1);
    list.add("@C1 not a format");  // shown as written
    // The browser counts lines from 1, so this is the third. A leading @ would normally start a
    // format code in an FLTK browser.
    EXPECT_STREQ(static_cast<Fl_Browser*>(list.widget())->text(3), "@C1 not a format");
    list.clear();
    EXPECT_EQ(list.count(), 0);

    list.set_sorted(true);
    for (const char* line : {"Zoé", "alain", "Bruno", "bruno"}) list.add(line);
    // A sorted list ignores the position asked for: Marc goes after both Brunos. Case does not
    // count, or "Bruno" would come before "alain".
    list.insert(0, "Marc");
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"alain", "Bruno", "bruno", "Marc", "Zoé"}));
}

TEST_F(Controls, ListBoxClickSelectsAndDoubleClickRunsItsOwnHandler) {
    TestForm form;
    auto& list = form.get<ListBox>("ListBox1");
    for (const char* line : {" 1.09-14 32-27", " 2.14-19 27-22", " 3.19-23 28x19"}) list.add(line);
    int double_clicks = 0;
    list.on_double_click = [&](Component&) { ++double_clicks; };
    show_and_wait(form);
    auto* browser = static_cast<Fl_Browser*>(list.widget());
    const int x = browser->x() + 20;
    // Aims at the middle of the second line: one text height for the first line, half of one for
    // the second, and a few pixels more.
    const int second_line = browser->y() + 4 + browser->textsize() + browser->textsize() / 2 + 2;
    click(form, x, second_line);
    EXPECT_TRUE(pump_until([&] { return !form.events.empty(); }));
    EXPECT_EQ(form.events[0], "ListBox1");
    EXPECT_EQ(list.item_index(), 1);
    pump_until([] { return false; }, 1.0);  // so the next press does not pair with that one
    // Two presses 80 ms apart make one double click.
    run_program({"xdotool", "mousemove", "--window", window_id(form), std::to_string(x),
                 std::to_string(second_line), "click", "--repeat", "2", "--delay", "80", "1"});
    // The condition is never true, so this waits the full time and a surplus second call would be
    // counted too.
    pump_until([] { return false; }, 0.3);
    EXPECT_EQ(double_clicks, 1);
    EXPECT_EQ(list.item_index(), 1);
}

TEST_F(Controls, ListBoxFilesAreWindows1252WithCrLf) {
    TestForm form;
    auto& list = form.get<ListBox>("ListBox1");
    // The process id keeps test runs side by side from sharing the file.
    const std::string path = testing::TempDir() + "joueurs_" + std::to_string(::getpid()) + ".dat";
    list.add("Quorel");
    list.add("Hélène");
    list.save_to_file(path);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // In this encoding é and è are one byte each, E9 and E8, where the UTF-8 of the list has two.
    // Reading the raw bytes shows this, as well as the line ends, which a round trip alone would
    // not.
    EXPECT_EQ(bytes, "Quorel\r\nH\xE9l\xE8ne\r\n");
    list.clear();
    list.load_from_file(path);
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"Quorel", "Hélène"}));
    std::remove(path.c_str());
    EXPECT_THROW(list.load_from_file(path), std::runtime_error);
    // The failed load must leave the two lines already there, so the file has to be opened before
    // the list is emptied.
    EXPECT_EQ(list.count(), 2);
    EXPECT_THROW(list.save_to_file("/no/such/folder/x.dat"), std::runtime_error);
}

TEST_F(Controls, PressesArriveInTheCoordinatesOfTheSurfacePressed) {
    TestForm form;
    std::vector<std::pair<int, int>> image_presses;
    std::vector<std::pair<int, int>> form_presses;
    // The image reports a press from its own top left corner, even though that corner lies 8
    // pixels above the panel's.
    form.get<Image>("Image5").on_mouse_down = [&](Component&, const MouseEvent& e) {
        image_presses.push_back({e.x, e.y});
    };
    form.on_mouse_down = [&](Component&, const MouseEvent& e) {
        form_presses.push_back({e.x, e.y});
    };
    show_and_wait(form);
    const int top = form.client_y();
    click(form, 6 + 150, top + 150 - 8 + 90);  // Image5 lies at (0, -8) in Panel10 at (6, 150)
    // The panel is 180 wide and the image 170, so x = 175 hits the panel alone. If the press went
    // through to the form, it would be recorded there as (181, 170) and fail the comparison.
    click(form, 6 + 175, top + 150 + 20);      // Panel10 beside the image takes the press
    // y = 280 is below the panel, which ends at 270. The form reports it without the menu's
    // height.
    click(form, 170, top + 280);               // the bare client area
    pump_until([&] { return image_presses.size() + form_presses.size() == 2; });
    EXPECT_EQ(image_presses, (std::vector<std::pair<int, int>>{{150, 90}}));
    EXPECT_EQ(form_presses, (std::vector<std::pair<int, int>>{{170, 280}}));
}

TEST_F(Controls, DestroyingAPanelFreesEverythingInsideIt) {
    TestForm form;
    form.destroy("Panel10");
    EXPECT_EQ(form.find("Panel10"), nullptr);
    EXPECT_EQ(form.find("Image5"), nullptr);
    EXPECT_NE(form.find("Panel6"), nullptr);
    // The list box lies two levels down, in a page of the page control, and must go as well.
    form.destroy("Onglet");
    EXPECT_EQ(form.find("ListBox1"), nullptr);
    EXPECT_EQ(form.find("Liste"), nullptr);
}

TEST_F(Controls, AButtonMayFreeThePanelItLiesOn) {
    TestForm form;
    form.add(ControlKind::panel, "Intro", "", {8, 8, 150, 100});
    // The handler destroys the panel that owns the very button whose click is being handled, so
    // the button must not be used again once the handler returns.
    form.add(ControlKind::speed_button, "SpeedButton7", "Intro", {10, 10, 60, 40}).on_click =
        [&](Component&) { form.destroy("Intro"); };
    show_and_wait(form);
    click(form, 8 + 30, form.client_y() + 8 + 30);
    EXPECT_TRUE(pump_until([&] { return form.find("Intro") == nullptr; }));
    // (80, 52) in Panel6 lies on Zut, whose handler must still run after the panel is gone.
    click(form, 200 + 80, form.client_y() + 8 + 52);  // the form goes on working
    EXPECT_TRUE(pump_until([&] { return !form.events.empty(); }));
}

TEST_F(Controls, LabelsFitTheirTextAndKeepSpecialCharacters) {
    TestForm form;
    auto& label = form.get<Label>("minnoir");
    const int narrow = label.bounds().width;
    label.set_caption("Joueur @ 1 & 2");
    EXPECT_GT(label.bounds().width, narrow);
    // FLTK takes @ in a label as the start of a symbol, so it is doubled. The & needs nothing
    // here.
    EXPECT_STREQ(label.widget()->label(), "Joueur @@ 1 & 2");
    auto& button = form.get<Button>("Zut");
    button.set_caption("Oui & non");
    // In a button's label & marks the shortcut letter, so there it is doubled; caption still
    // returns the text as it was set.
    EXPECT_STREQ(button.widget()->label(), "Oui && non");
    EXPECT_EQ(button.caption(), "Oui & non");
}

// The game loop sets every caption, visibility and command state on each of its turns: only a
// change may leave the window something to draw.
TEST_F(Controls, SettingAValueAsItWasRedrawsNothing) {
    TestForm form;
    show_and_wait(form);
    auto& panel = form.get<Panel>("Panel6");
    auto& label = form.get<Label>("minnoir");
    auto& button = form.get<Button>("Zut");
    auto& page = form.get<TabSheet>("Liste");
    MenuItem& item = form.menu_item("Nouveau2");
    const Fl_Window* window = label.widget()->window();
    // Each row has a call repeating the value the form already has and a call altering it. The
    // second shows that a real change of that value does mark the window, without which the first
    // would prove nothing.
    const struct {
        const char* what;
        std::function<void()> same, changed;
    } setters[] = {
        {"label caption", [&] { label.set_caption("3"); }, [&] { label.set_caption("4"); }},
        {"panel caption", [&] { panel.set_caption(""); }, [&] { panel.set_caption("Match"); }},
        {"button caption", [&] { button.set_caption("Zut"); }, [&] { button.set_caption("Non"); }},
        {"page caption", [&] { page.set_caption("Coups joués"); },
         [&] { page.set_caption("Coups"); }},
        {"visibility", [&] { button.set_visible(true); }, [&] { button.set_visible(false); }},
        {"item enabled", [&] { item.set_enabled(true); }, [&] { item.set_enabled(false); }},
        {"item checked", [&] { item.set_checked(false); }, [&] { item.set_checked(true); }},
        {"item visible", [&] { item.set_visible(true); }, [&] { item.set_visible(false); }},
        {"item caption", [&] { item.set_caption("Nouveau"); }, [&] { item.set_caption("Neu"); }},
    };
    for (const auto& s : setters) {
        // Lets the window draw what showing it or the row before left over; the damage must be 0
        // here for the next check to mean anything.
        pump_until([] { return false; }, 0.05);
        ASSERT_EQ(window->damage(), 0) << s.what;
        s.same();
        EXPECT_EQ(window->damage(), 0) << s.what;
        s.changed();
        EXPECT_NE(window->damage(), 0) << s.what;
    }
}

// A clock's minutes end at its colon whatever their number of digits; a label of given width
// keeps it and centres or wraps its text.
TEST_F(Controls, LabelsAlignedRightKeepTheirRightEdge) {
    TestForm form;
    auto& minutes = form.get<Label>("minnoir");
    minutes.set_alignment(Alignment::right);
    // Taken after the alignment is set, as the edge that must stay fixed while the left one moves
    // with the number of digits.
    const int right = minutes.bounds().left + minutes.bounds().width;
    for (const char* text : {"0", "12", "125"}) {
        minutes.set_caption(text);
        EXPECT_EQ(minutes.bounds().left + minutes.bounds().width, right) << text;
    }

    // Automatic size goes off first, so that the width of 80 is kept when the caption changes.
    minutes.set_auto_size(false);
    minutes.set_bounds({10, 10, 80, 20});
    minutes.set_alignment(Alignment::centre);
    minutes.set_caption("Grand luxe");
    EXPECT_EQ(minutes.bounds(), (Bounds{10, 10, 80, 20}));
    // FLTK has no bit for centred text: it is the absence of both left and right.
    EXPECT_EQ(minutes.widget()->align() & (FL_ALIGN_LEFT | FL_ALIGN_RIGHT), 0);
    minutes.set_word_wrap(true);
    minutes.set_auto_size(true);
    minutes.set_caption("Grand luxe, grand luxe");
    // With wrapping on, automatic size must leave the width alone; without it the longer text
    // would widen the label.
    EXPECT_EQ(minutes.bounds().width, 80);
    EXPECT_TRUE(minutes.widget()->align() & FL_ALIGN_WRAP);
}

// The intro's thumbnails hold every colour of their boards, the bottom-left one included.
TEST_F(Controls, GlyphsShowEveryPixelOfTheirPicture) {
    TestForm form;
    auto& button = form.get<Button>("Zut");
    // Without a caption the glyph alone stands in the middle of the button.
    button.set_caption("");
    const Colour corner = rgb(10, 120, 30);
    Bitmap glyph(20, 16, rgb(200, 40, 40));
    // The bottom-left pixel's colour fills the bottom row and a 4 x 4 patch in the centre. If that
    // colour were taken as transparent, the patch would show the button's face instead.
    for (int x = 0; x < 20; ++x) glyph.set_pixel(x, 15, corner);
    for (int y = 6; y < 10; ++y)
        for (int x = 8; x < 12; ++x) glyph.set_pixel(x, y, corner);
    button.set_glyph(glyph);
    show_and_wait(form);
    const Bitmap shot = screenshot(form);
    const int x = form.client_x() + 200 + 60 + 50;  // the middle of the button
    const int y = form.client_y() + 8 + 40 + 12;
    EXPECT_EQ(shot.pixel(x, y), corner);
    // Six pixels left of the middle is about column 4 of the glyph, outside the patch at columns 8
    // to 11.
    EXPECT_EQ(shot.pixel(x - 6, y), rgb(200, 40, 40));
    EXPECT_NE(button.widget()->deimage(), nullptr) << "a disabled button greys its glyph";
}

TEST_F(Controls, WindowsCarryTheApplicationsIcon) {
    const Bitmap icon(32, 32, rgb(90, 50, 20));
    // The icon is set before the form is made, and its window must pick it up.
    application().set_icon(icon);
    TestForm form;
    show_and_wait(form);
    EXPECT_EQ(application().icon(), icon);
    const Atom property = XInternAtom(fl_display, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    // Asks for the first four 32-bit items of the property without deleting it; an icon starts
    // with its width and height.
    XGetWindowProperty(fl_display, std::stoul(window_id(form)), property, 0, 4, False,
                       AnyPropertyType, &type, &format, &count, &rest, &data);
    ASSERT_NE(data, nullptr);
    // Xlib returns 32-bit items as an array of long, even where long has 64 bits, so the cast must
    // be to long.
    EXPECT_EQ(reinterpret_cast<const long*>(data)[0], 32) << "width";
    // Xlib allocated the data, and the caller has to free it.
    XFree(data);
}

}  // namespace
