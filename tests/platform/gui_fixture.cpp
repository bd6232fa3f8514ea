#include "gui_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/x.H>
#include <fcntl.h>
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

DisplayTurn::DisplayTurn() {
    ++turns_held;
    const char* display = std::getenv("DISPLAY");
    EXPECT_NE(display, nullptr) << "window tests need a display: run them under xvfb-run";
    if (!display) return;
    const std::string lock_name = "/tmp/platform_gui_tests" + std::string(display) + ".lock";
    lock_ = ::open(lock_name.c_str(), O_CREAT | O_RDWR, 0666);
    EXPECT_GE(lock_, 0);
    if (lock_ >= 0) ::flock(lock_, LOCK_EX);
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

// Appended listeners hear of a test's end before the result printer, which then counts this
// failure with the test's own.
[[maybe_unused]] const bool listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new WindowsLeftWithoutTurn);
    return true;
}();

}  // namespace

DisplayTurn::~DisplayTurn() {
    hide_every_window();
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
    pump_until([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 30);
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
    const std::string command = "xdotool windowfocus --sync " + std::to_string(fl_xid(window));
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
