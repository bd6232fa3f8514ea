#include "gui_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/x.H>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/window_placement.h"

extern char** environ;

namespace {
int turns_held = 0;
}  // namespace

// A test program that keeps the display longer than any test does has hung: the test fails and
// goes on without the turn rather than wait for it for ever.
void DisplayTurn::take_turn(const char* display) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << "another test program has kept display " << display
                          << " for four minutes";
            ::close(lock_);
            lock_ = -1;
        } else {
            ::usleep(50'000);
        }
    }
}

DisplayTurn::DisplayTurn() {
    // A turn taken inside another one of this process has the display already: a second lock
    // of the file would wait for the first for ever.
    if (turns_held++ > 0) return;
    const char* display = std::getenv("DISPLAY");
    EXPECT_NE(display, nullptr) << "window tests need a display: run them under xvfb-run";
    if (!display) return;
    const std::string lock_name = "/tmp/platform_gui_tests" + std::string(display) + ".lock";
    // Not handed down to the programs a test starts: one that outlived its test would keep the
    // display from every other.
    lock_ = ::open(lock_name.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    EXPECT_GE(lock_, 0);
    take_turn(display);
    // The X server resets when its last client leaves and refuses connections meanwhile, which
    // happens between two test programs: try again for a while.
    bool opened = open_display();
    for (int attempt = 0; attempt < 100 && !opened; ++attempt) {
        ::usleep(50'000);
        opened = open_display();
    }
    EXPECT_TRUE(opened) << "cannot open display " << display;
}

namespace {

// A window left on the screen after the turn would cover the next test's, in this program or
// another: every form goes (the main one first, so that hiding the others activates nothing),
// then any other window of the toolkit.
void hide_every_window() {
    if (!fl_display) return;
    std::vector<Form*> forms = application().forms();
    if (Form* main = application().main_form(); main && main->visible()) main->hide();
    for (Form* form : forms)
        if (form->visible()) form->hide();
    while (Fl_Window* window = Fl::first_window()) window->hide();
    Fl::flush();
    XSync(fl_display, False);
}

// Fails a test that ends with a window on the screen without having taken the display.
class WindowsLeftWithoutTurn : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (turns_held > 0 || !fl_display || !Fl::first_window()) return;
        const char* label = Fl::first_window()->label();
        ADD_FAILURE() << "the window \"" << (label ? label : "") << "\" is left on the screen "
                      << "outside a DisplayTurn: it may cover another test's window";
        hide_every_window();
    }
};

// The first request sent after the last turn ended: a window mapped by an earlier one was
// shown during a turn, whenever its event comes in.
unsigned long first_request_after_turn = 0;

// Fails a test that shows a window without having taken the display, even for a moment and
// whether or not the message loop runs meanwhile: on a display that other test programs share,
// it may cover the window they click on.
int window_shown_outside_turn(void* event, void*) {
    const XEvent& e = *static_cast<const XEvent*>(event);
    if (e.type != MapNotify || turns_held > 0 || e.xany.serial < first_request_after_turn) return 0;
    const Fl_Window* window = fl_find(e.xmap.window);
    const char* label = window ? window->label() : nullptr;
    ADD_FAILURE() << "the window \"" << (label ? label : "") << "\" was shown outside a "
                  << "DisplayTurn: it may cover another test's window";
    return 0;
}

// Appended listeners hear of a test's end before the result printer, which then counts this
// failure with the test's own.
[[maybe_unused]] const bool listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new WindowsLeftWithoutTurn);
    Fl::add_system_handler(window_shown_outside_turn, nullptr);
    return true;
}();

}  // namespace

DisplayTurn::~DisplayTurn() {
    if (turns_held > 1) {
        --turns_held;
        return;
    }
    hide_every_window();
    if (fl_display) first_request_after_turn = NextRequest(fl_display);
    --turns_held;
    if (lock_ >= 0) ::close(lock_);
}

void GuiTest::SetUp() {
    turn_ = std::make_unique<DisplayTurn>();
    ASSERT_NE(fl_display, nullptr);
    auto scripted = std::make_unique<ScriptedDialogs>();
    script_ = scripted.get();
    previous_ = set_dialog_backend(std::move(scripted));
}

void GuiTest::TearDown() {
    set_dialog_backend(std::move(previous_));
    turn_.reset();
}

bool GuiTest::pump_until(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Fl::wait(0.01);
    }
    return true;
}

int GuiTest::run_program(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // A program that does not end in time is ended: left behind, it would keep the test's
    // output open and its test would never be seen to finish.
    if (!pump_until([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 30)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void GuiTest::show_and_wait(Form& form) {
    form.show();
    form.window()->wait_for_expose();
    Fl::flush();
    XSync(fl_display, False);
    pump_until([] { return false; }, 0.2);
}

std::string GuiTest::window_id(const Form& form) {
    return std::to_string(fl_xid(form.window()));
}

void GuiTest::focus_now(const Fl_Window* window) {
    // The wait for the focus has a deadline of its own: the window system may never give it.
    const std::string command =
        "timeout 30 xdotool windowfocus --sync " + std::to_string(fl_xid(window));
    EXPECT_EQ(std::system(command.c_str()), 0);
}

void GuiTest::press_now(const Fl_Window* window, int x, int y) {
    const std::string command = "xdotool mousemove --window " + std::to_string(fl_xid(window)) +
                                " " + std::to_string(x) + " " + std::to_string(y) + " click 1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

void GuiTest::key_now(const std::string& key) {
    EXPECT_EQ(std::system(("xdotool key " + key).c_str()), 0);
}

void GuiTest::click(const Form& form, int x, int y) {
    ASSERT_EQ(run_program({"xdotool", "mousemove", "--window", window_id(form), std::to_string(x),
                           std::to_string(y), "click", "1"}),
              0);
}

Bitmap GuiTest::screenshot(const Form& form) {
    Fl::flush();
    XSync(fl_display, False);
    const std::string file = std::filesystem::temp_directory_path() /
                             ("platform_shot_" + std::to_string(::getpid()) + ".ppm");
    EXPECT_EQ(run_program({"import", "-window", window_id(form), "-depth", "8", file}), 0);
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int width = 0;
    int height = 0;
    int depth = 0;
    in >> magic >> width >> height >> depth;
    in.get();
    Bitmap shot(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t rgb_bytes[3] = {};
            in.read(reinterpret_cast<char*>(rgb_bytes), 3);
            shot.set_pixel(x, y, rgb(rgb_bytes[0], rgb_bytes[1], rgb_bytes[2]));
        }
    std::filesystem::remove(file);
    EXPECT_EQ(magic, "P6");
    return shot;
}
