// A form on the screen: clicks reach handlers, handlers run inside the pump of another,
// exceptions end up in a box, activation, closing, timers, and the canvas as it shows.
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "gui_fixture.h"
#include "own_process.h"
#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/containers.h"
#include "platform/form.h"
#include "platform/image_control.h"
#include "platform/timer.h"

namespace {

using FormEvents = GuiTest;

// Long's handler keeps pumping messages until Quick's handler has run, which shows that events are
// delivered to one control while another's handler is still on the stack.
TEST_F(FormEvents, ClickReachesItsHandlerAndAHandlerRunsInsideThePumpOfAnother) {
    Form form("Form1", 300, 120, "Clics");
    auto& long_work = form.add(ControlKind::button, "Long", "", {10, 10, 100, 30}, "Long");
    auto& quick = form.add(ControlKind::button, "Quick", "", {150, 10, 100, 30}, "Quick");
    bool long_running = false;
    bool quick_ran_inside = false;
    bool long_done = false;
    long_work.on_click = [&](Component&) {
        long_running = true;
        // The deadline ends the loop if the second click never arrives, so the test fails instead
        // of hanging.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!quick_ran_inside && std::chrono::steady_clock::now() < end) {
            // Without this call Quick's click would wait until Long's handler had returned.
            application().process_messages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        long_running = false;
        long_done = true;
    };
    // Stores whether Long was still running at that moment. A click delivered afterwards would
    // store false.
    quick.on_click = [&](Component&) { quick_ran_inside = long_running; };
    show_and_wait(form);

    // Both clicks go out in one command, before the pump starts: once Long's handler runs, the
    // test body does not get control back until it ends. The points are the button centres, for
    // example 10 + 100 / 2 = 60 and 10 + 30 / 2 = 25.
    EXPECT_EQ(run_program({"xdotool", "mousemove", "--window", window_id(form), "60", "25", "click",
                           "1", "sleep", "0.2", "mousemove", "--window", window_id(form), "200",
                           "25", "click", "1"}),
              0);
    EXPECT_TRUE(pump_until([&] { return long_done; }));
    EXPECT_TRUE(quick_ran_inside);
}

TEST_F(FormEvents, ExceptionFromAHandlerIsShownInABoxAndTheProgramGoesOn) {
    // The application's title becomes the caption of the error box, as the recorded request below
    // shows.
    application().title = "Quorel 3D";
    Form form("Form1", 200, 100);
    auto& failing = form.add(ControlKind::button, "Charger", "", {10, 10, 80, 25}, "Charger");
    failing.on_click = [](Component&) { throw std::runtime_error("Image bitmap incorrecte"); };
    int after = 0;
    auto& next = form.add(ControlKind::button, "Suivant", "", {100, 10, 80, 25}, "Suivant");
    next.on_click = [&](Component&) { ++after; };
    show_and_wait(form);

    click(form, 50, 20);
    ASSERT_TRUE(pump_until([&] { return !script_->transcript().empty(); }));
    EXPECT_EQ(std::get<MessageBoxRequest>(script_->transcript()[0]),
              (MessageBoxRequest{"Image bitmap incorrecte", "Quorel 3D", MessageIcon::error,
                                 MessageButtons::ok}));
    // A second button still answers, so the exception ended one handler and not the pump.
    click(form, 140, 20);
    EXPECT_TRUE(pump_until([&] { return after == 1; }));
}

// Counts activations through showing, focus changes and hiding. Showing a form counts once, and
// the focus that follows it must not count again.
TEST_F(FormEvents, ActivationFiresOnARealActivationOnly) {
    Form main_form("Form1", 200, 100, "Principale");
    Form other("Form2", 200, 100, "Autre");
    int main_activations = 0;
    int other_activations = 0;
    main_form.on_activate = [&](Component&) { ++main_activations; };
    other.on_activate = [&](Component&) { ++other_activations; };

    show_and_wait(main_form);
    EXPECT_EQ(main_activations, 1);
    message_box("Impossible d'ouvrir ce fichier", "Erreur", MessageIcon::error);
    run_program({"xdotool", "windowfocus", "--sync", window_id(main_form)});
    // The condition is never true, so this pumps for the whole time given. A wrong extra
    // activation gets its chance to arrive before the count is checked.
    pump_until([] { return false; }, 0.2);
    EXPECT_EQ(main_activations, 1);  // focus back after our own box is no activation

    other.window()->position(300, 0);
    show_and_wait(other);
    EXPECT_EQ(other_activations, 1);
    // Without a window manager showing a window does not move the focus: move it by hand.
    run_program({"xdotool", "windowfocus", "--sync", window_id(other)});
    pump_until([] { return false; }, 0.2);
    // Still 1: the focus moved by hand only completes the activation already counted when the form
    // was shown.
    EXPECT_EQ(other_activations, 1);
    run_program({"xdotool", "windowfocus", "--sync", window_id(main_form)});
    // From here the focus moves between two forms of the program, and each move is a real
    // activation: main goes to 2, then other to 2.
    EXPECT_TRUE(pump_until([&] { return main_activations == 2; }));
    run_program({"xdotool", "windowfocus", "--sync", window_id(other)});
    EXPECT_TRUE(pump_until([&] { return other_activations == 2; }));
    other.hide();  // the main form takes over, as the window system would make it
    // Checked without pumping in between, so hide itself must have activated the main form.
    EXPECT_EQ(main_activations, 3);
}

TEST_F(FormEvents, ARealBoxClosingHandsNoActivationBack) {
    Form form("Form1", 200, 100);
    int activations = 0;
    form.on_activate = [&](Component&) { ++activations; };
    show_and_wait(form);
    // The toolkit's box is called directly here, so a real window opens and takes the focus
    // instead of a scripted answer.
    auto toolkit = make_fltk_dialogs();
    // The box takes the focus while it shows, as under a window manager, and is then closed.
    Fl::add_timeout(0.3, [](void*) {
        Fl_Window* box = Fl::modal();
        if (!box) return;
        // The window must be on the screen before it can be given the focus.
        box->wait_for_expose();
        focus_now(box);
        // Hiding the box ends message_box with no button pressed, and a box with ok alone then
        // returns ok.
        box->hide();
    });
    EXPECT_EQ(toolkit->message_box({"Impossible d'ouvrir ce fichier", "Erreur", MessageIcon::error,
                                    MessageButtons::ok}),
              MessageResult::ok);
    // Gives the focus back by hand, as a window manager would. The count must stay at the 1 from
    // showing the form.
    run_program({"xdotool", "windowfocus", "--sync", window_id(form)});
    pump_until([] { return false; }, 0.2);
    EXPECT_EQ(activations, 1);
}

// Closing the main form ends the program for good: the test has a process of its own, which
// takes the display itself.
TEST(MainFormClosing, CloseRequestMayBeRefusedAndClosingTheMainFormEndsTheProgram) {
    // The rest runs only where this returns true, which keeps the ended application away from the
    // other tests.
    if (!test_process::in_own_process()) return;
    DisplayTurn turn;
    Form form("Form1", 200, 100);
    bool allow = false;
    int asked = 0;
    // The handler answers through may_close. Its value comes from allow, so the same request can
    // be refused first and granted later.
    form.on_close_query = [&](Component&, bool& may_close) {
        ++asked;
        may_close = allow;
    };
    GuiTest::show_and_wait(form);
    form.window()->do_callback();  // what the window system's close button does
    // The refused request asked once and left both the form and the application as they were.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form.visible());
    EXPECT_FALSE(application().terminated());
    allow = true;
    form.window()->do_callback();
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(application().terminated());
}

TEST_F(FormEvents, TimerTicksWhileThePumpRunsAndIsNotReentered) {
    Form form("Form1", 100, 100);
    auto& timer = static_cast<Timer&>(form.add(ControlKind::timer, "Timer1", "", {}));
    timer.set_interval(20);
    int ticks = 0;
    int deepest = 0;
    int depth = 0;
    // Depth counts the handler calls now on the stack and deepest keeps the highest value seen. It
    // stays 1 as long as no tick starts inside another.
    timer.on_timer = [&](Component&) {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        // Further ticks can fall due while the first one pumps. If one ran nested, depth would
        // reach 2 and deepest would keep it.
        if (ticks == 1) pump_until([] { return false; }, 0.2);  // a handler that pumps
        --depth;
    };
    EXPECT_TRUE(pump_until([&] { return ticks >= 3; }));
    EXPECT_EQ(deepest, 1);
    timer.set_running(false);
    // Taken after the timer is stopped, so any later tick shows as a difference.
    const int stopped_at = ticks;
    pump_until([] { return false; }, 0.1);
    EXPECT_EQ(ticks, stopped_at);
}

// Compares single pixels on both sides of each edge, so that being off by one in drawing, clipping
// or stacking order shows.
TEST_F(FormEvents, ScreenShowsTheCanvasControlsAndImagePictures) {
    Form form("Form1", 240, 160, "Canvas");
    form.menu().add("Fichier1", "", "Fichier");
    // The menu takes the top of the window. Canvas and control positions count from below it and
    // screenshot rows from the window's top, so top is added to each y.
    const int top = form.client_y();
    form.on_paint = [](Component& sender) {
        Canvas& c = static_cast<Form&>(sender).canvas();
        c.brush_colour = rgb(255, 0, 0);
        c.pen_colour = rgb(255, 0, 0);
        // The right and bottom bounds are left out: the last red pixel is at 59, 39, and x = 60
        // already shows the form's grey.
        c.rectangle(10, 10, 60, 40);
        c.pen_colour = rgb(0, 0, 255);
        c.move_to(10, 50);
        // The line runs on beneath the panel, which starts at x = 100. Blue therefore ends at 99
        // until the panel is hidden.
        c.line_to(110, 50);
    };
    auto& cover = static_cast<Panel&>(form.add(ControlKind::panel, "Cover", "", {100, 0, 80, 80}));
    cover.set_colour(rgb(0, 0x80, 0));
    // Without a bevel the panel's outermost pixels have its plain colour, which the check at x =
    // 100 relies on.
    cover.set_bevel(Bevel::none);
    // Placed relative to the panel: x runs from 100 + 10 = 110 to 149 and y from -8 to 31. The
    // eight rows above the panel are cut off, so yellow starts at the panel's row 0.
    auto& picture =
        static_cast<Image&>(form.add(ControlKind::image, "Image5", "Cover", {10, -8, 40, 40}));
    picture.canvas().brush_colour = rgb(255, 255, 0);
    picture.canvas().fill_rect(0, 0, 40, 40);
    show_and_wait(form);

    Bitmap shot = screenshot(form);
    EXPECT_EQ(shot.pixel(10, top + 10), rgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(59, top + 39), rgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(60, top + 39), rgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(shot.pixel(99, top + 50), rgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(100, top + 50), rgb(0, 0x80, 0));  // the panel lies over the line
    EXPECT_EQ(shot.pixel(110, top + 0), rgb(255, 255, 0));  // picture cut at the panel's top
    EXPECT_EQ(shot.pixel(149, top + 31), rgb(255, 255, 0));
    EXPECT_EQ(shot.pixel(150, top + 31), rgb(0, 0x80, 0));

    // Hiding the panel must bring back what it covered.
    cover.set_visible(false);
    Bitmap uncovered = screenshot(form);
    EXPECT_EQ(uncovered.pixel(100, top + 50), rgb(0, 0, 255));
    // The line's end point is not drawn, so x = 110 has the background colour.
    EXPECT_EQ(uncovered.pixel(110, top + 50), rgb(0xC0, 0xC0, 0xC0));
}

}  // namespace
