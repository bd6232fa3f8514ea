// What the tests lean on keeps them from waiting for ever: a turn on the display, a process of
// a test's own, a print server of a test's own.
#include <FL/Fl_Window.H>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gui_fixture.h"
#include "own_process.h"
#include "print_server.h"
// After the test framework: the window system's headers define None.
#include <FL/x.H>
#include <gtest/gtest-spi.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string lock_name() {
    return "/tmp/platform_gui_tests" + std::string(std::getenv("DISPLAY")) + ".lock";
}

// Whether another test program could take its turn now.
bool display_free() {
    const int lock = ::open(lock_name().c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    const bool free = lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0;
    if (lock >= 0) ::close(lock);
    return free;
}

TEST(DisplayTurnTest, ATurnTakenDuringAnotherLeavesTheDisplayAndItsWindowsToTheOuterOne) {
    DisplayTurn outer;
    Fl_Window window(120, 80, "Tour");
    window.show();
    { DisplayTurn inner; }
    EXPECT_TRUE(window.shown());
    EXPECT_FALSE(display_free());
}

// The window system's word that a window was mapped, which a test that shows one without a turn
// would bring: sent to a window of the test's own that never shows.
void window_mapped_outside_turn() {
    static Window window = 0;
    if (!window) {
        window =
            XCreateSimpleWindow(fl_display, RootWindow(fl_display, fl_screen), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(fl_display, window, StructureNotifyMask);
    }
    XEvent mapped{};
    mapped.xmap.type = MapNotify;
    mapped.xmap.event = window;
    mapped.xmap.window = window;
    XSendEvent(fl_display, window, False, StructureNotifyMask, &mapped);
    XSync(fl_display, False);
    GuiTest::pump_until([] { return false; }, 0.1);
}

TEST(DisplayTurnTest, AWindowShownOutsideATurnFailsTheTest) {
    { DisplayTurn opens_the_display; }
    EXPECT_NONFATAL_FAILURE(window_mapped_outside_turn(), "shown outside a DisplayTurn");
    DisplayTurn turn;
    window_mapped_outside_turn();
}

// A program that outlived its test, holding the turn, would keep every other test from the
// display.
TEST(DisplayTurnTest, AProgramStartedDuringATurnHasNoHoldOnTheDisplay) {
    DisplayTurn turn;
    char sleep[] = "sleep";
    char seconds[] = "30";
    char* arguments[] = {sleep, seconds, nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawnp(&pid, "sleep", nullptr, nullptr, arguments, environ), 0);
    const fs::path handles = "/proc/" + std::to_string(pid) + "/fd";
    // The program's loader may still be opening and closing its libraries: a handle gone
    // meanwhile was none of the turn's.
    std::error_code gone;
    for (const auto& handle : fs::directory_iterator(handles, gone))
        EXPECT_NE(fs::read_symlink(handle.path(), gone), lock_name());
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// The output of a process whose writer neither ends nor closes it is taken as far as it went.
TEST(OwnProcessTest, OutputIsReadUntilTheDeadlineWhenItsWriterHangs) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    ASSERT_EQ(::write(pipe[1], "[ RUN      ]", 12), 12);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(test_process::output_within(pipe[0], 1), "[ RUN      ]");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ::close(pipe[0]);
    ::close(pipe[1]);
}

// A test that ends early, its server still stopped, ends all the same: before, it would wait for
// ever for the server to go.
TEST(PrintServerTest, AServerLeftStoppedEndsWithItsTest) {
    const test_print::PrintServer server({{"bureau"}});
    server.stop();
}

}  // namespace
