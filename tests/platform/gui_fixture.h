// For tests that open windows: they need a display (run them under xvfb-run), take turns on
// it so that no other test's window covers theirs, and answer boxes from a script.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dialogs.h"

class Fl_Window;
class Form;

// The display for one test at a time, so that no other test's window covers its own; the
// display is opened on the way. A turn taken during another of the same process changes
// nothing: the outer one keeps the display and its windows until it ends.
class DisplayTurn {
  public:
    DisplayTurn();
    ~DisplayTurn();
    DisplayTurn(const DisplayTurn&) = delete;
    DisplayTurn& operator=(const DisplayTurn&) = delete;

  private:
    void take_turn(const char* display);

    int lock_ = -1;
};

class GuiTest : public ::testing::Test {
  public:
    void SetUp() override;
    void TearDown() override;

    // Runs the message loop until `done` holds; false after `seconds` without it.
    static bool pump_until(const std::function<bool()>& done, double seconds = 5);
    // Starts a program and runs the message loop until it ends; returns its exit status.
    static int run_program(const std::vector<std::string>& arguments);
    // Shows the form and waits until the window system has it on the screen.
    static void show_and_wait(Form& form);
    // The window system's id of the form's window, for xdotool and import.
    static std::string window_id(const Form& form);
    // Gives a window the keyboard focus at once, without running the message loop.
    static void focus_now(const Fl_Window* window);
    // Clicks at a point of a window, or presses a key, at once, without running the loop.
    static void press_now(const Fl_Window* window, int x, int y);
    static void key_now(const std::string& key);
    // Clicks with xdotool at a point of the form's window (window coordinates).
    static void click(const Form& form, int x, int y);
    // The form's window as it is on the screen.
    static Bitmap screenshot(const Form& form);

    ScriptedDialogs* script_ = nullptr;

  private:
    std::unique_ptr<DialogBackend> previous_;
    std::unique_ptr<DisplayTurn> turn_;
};
