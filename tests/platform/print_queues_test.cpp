// The print path against print servers of the test's own: a cupsd with queues that write each
// job to a file, and a server that accepts and never answers.
#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/printer.h"
#include "tests/platform/command_output.h"
#include "tests/platform/own_process.h"
#include "tests/platform/page_pictures.h"
#include "tests/platform/print_server.h"

namespace {

namespace fs = std::filesystem;
using test_print::GoneServer;
using test_print::PrintServer;
using test_print::SilentServer;

// Draws a mark in each corner of the sheet, as far out as the sheet's printer pixels go.
void draw_corners(Printer& printer) {
    const int w = printer.text_width("#");
    const int h = printer.text_height("#");
    for (const int x : {0, printer.page_width() - w})
        for (const int y : {0, printer.page_height() - h}) printer.text_out(x, y, "#");
}

JobEnd print_corners(const PrintTarget& target, const std::string& title, std::string& error) {
    Printer printer;
    if (!printer.begin_doc(target, title)) return JobEnd::failed;
    draw_corners(printer);
    const JobEnd end = printer.end_doc();
    error = printer.error();
    return end;
}

std::string page_size(const std::string& pdf) {
    std::smatch m;
    const std::string info = sortie_de("pdfinfo " + pdf);
    return std::regex_search(info, m, std::regex("Page size:\\s+([0-9.]+ x [0-9.]+)")) ? m[1].str()
                                                                                       : "";
}

// Every corner mark is printed, inside a margin of 10 mm.
void expect_within_margin(const std::string& pdf) {
    constexpr int DPI = 100;
    const std::vector<PagePicture> pages = render_pages(pdf, DPI);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GE(nearest_mark_mm(pages[0], DPI), 10.0);
    int corners = 0;
    for (const bool right : {false, true})
        for (const bool bottom : {false, true}) {
            bool marked = false;
            for (int y = 0; y < pages[0].height / 2; ++y)
                for (int x = 0; x < pages[0].width / 2; ++x)
                    marked |= pages[0].at(right ? pages[0].width - 1 - x : x,
                                          bottom ? pages[0].height - 1 - y : y) < 128;
            corners += marked;
        }
    EXPECT_EQ(corners, 4) << "a corner mark was lost";
}

void count_tick(void* ticks) {
    ++*static_cast<int*>(ticks);
    Fl::repeat_timeout(0.2, count_tick, ticks);
}

TEST(PrintedSheetTest, AnA4FileKeepsEveryMarkInsideTheMargin) {
    const fs::path folder = fs::temp_directory_path() / ("sheet_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string pdf = (folder / "coins.pdf").string();
    std::string error;
    ASSERT_EQ(print_corners({"", pdf}, "Coins", error), JobEnd::done) << error;
    EXPECT_EQ(page_size(pdf), "595.276 x 841.89") << "A4";
    expect_within_margin(pdf);
    fs::remove_all(folder);
}

TEST(PrintServerTest, AJobCarriesTheQueuesSavedOptionsAndItsTitleOnTheQueuesSheet) {
    // The print library reads the saved options from the home folder it saw first.
    if (!test_process::in_own_process()) return;
    PrintServer server({{"bureau"}, {"ferme", false}});
    server.save_options("Dest bureau copies=2 job-priority=80 media=Letter\n");
    std::vector<std::string> queues = print_queues();
    std::sort(queues.begin(), queues.end());
    EXPECT_EQ(queues, (std::vector<std::string>{"bureau", "ferme"}));
    EXPECT_EQ(QueueSession("bureau").paper(), Paper::letter);
    EXPECT_EQ(QueueSession("ferme").paper(), Paper::a4);

    std::string error;
    ASSERT_EQ(print_corners({"bureau", ""}, "Alpha-Beta", error), JobEnd::done) << error;
    EXPECT_EQ(server.job_attribute(1, "job-name"), "Alpha-Beta");
    EXPECT_EQ(server.job_attribute(1, "copies"), "2");
    EXPECT_EQ(server.job_attribute(1, "job-priority"), "80");
    const std::string document = server.output_path(1);
    EXPECT_EQ(server.output(1).rfind("%PDF", 0), 0u);
    EXPECT_EQ(page_size(document), "612 x 792") << "Letter";
    expect_within_margin(document);

    // The box says why a job was refused, in the server's words.
    EXPECT_EQ(print_corners({"ferme", ""}, "Alpha-Beta", error), JobEnd::failed);
    EXPECT_NE(error.find("not accepting jobs"), std::string::npos) << error;
    EXPECT_EQ(print_corners({"absente", ""}, "Alpha-Beta", error), JobEnd::failed);
    EXPECT_FALSE(error.empty());
}

TEST(PrintServerTest, ADocumentForAQueueIsANewFileOfItsOwnAndLeavesNothingBehind) {
    PrintServer server({{"bureau"}});
    const fs::path temporary = server.folder() / "temporary";
    fs::create_directories(temporary);
    const test_print::ScopedVariable temporary_folder("TMPDIR", temporary.string());
    // Something already stands at the name a guess would give.
    fs::create_directories(temporary / (".tramdek_print_" + std::to_string(::getpid()) + ".tmp"));
    std::string error;
    ASSERT_EQ(print_corners({"bureau", ""}, "Alpha-Beta", error), JobEnd::done) << error;
    EXPECT_EQ(server.output(1).rfind("%PDF", 0), 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(temporary), fs::directory_iterator()), 1);
}

// While the server keeps the list of queues waiting, the window's timers and events run; the
// request gives up after a few seconds.
TEST(PrintServerTest, AServerThatNeverAnswersIsGivenUpOnWhileTheWindowsRun) {
    const SilentServer server;
    int ticks = 0;
    Fl::add_timeout(0.2, count_tick, &ticks);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(print_queues().empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_GT(ticks, 3) << "the window's timer ran while the list was awaited";
    Fl::remove_timeout(count_tick, &ticks);
}

// A server that stops answering between the print dialog and OK: the whole print waits for it
// once, with the windows running, says why it failed, and leaves the server no job to hold
// once it runs again.
TEST(PrintServerTest, AServerThatStopsAfterTheDialogIsWaitedForOnceAndKeepsNoJob) {
    const PrintServer server({{"bureau"}});
    ASSERT_EQ(print_queues(), std::vector<std::string>{"bureau"});
    server.stop();
    int ticks = 0;
    Fl::add_timeout(0.2, count_tick, &ticks);
    const auto ok = std::chrono::steady_clock::now();
    std::string error;
    EXPECT_EQ(print_corners({"bureau", ""}, "Alpha-Beta", error), JobEnd::failed);
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - ok).count();
    Fl::remove_timeout(count_tick, &ticks);
    EXPECT_GT(waited, 4.0);
    EXPECT_LT(waited, 8.0) << "one wait for the whole print";
    EXPECT_GT(ticks, 10) << "the window's timer ran while the server was awaited";
    EXPECT_NE(error.find("ne répond pas"), std::string::npos) << error;

    server.resume();
    // What the server was sent while stopped, it reads now.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(server.job_attribute(1, "job-state"), "") << "a job was left on the server";
}

// A server that stops once the sheet was looked up takes the whole document all the same and
// prints it when it runs again: the job is no failure, only unconfirmed, after a longer wait
// with the windows running.
TEST(PrintServerTest, AJobWhoseDocumentWentOutWholeIsUnconfirmedWithoutAnAnswer) {
    const PrintServer server({{"bureau"}});
    Printer printer;
    ASSERT_TRUE(printer.begin_doc({"bureau", ""}, "Alpha-Beta"));
    server.stop();
    draw_corners(printer);
    int ticks = 0;
    Fl::add_timeout(0.2, count_tick, &ticks);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(printer.end_doc(), JobEnd::unconfirmed) << printer.error();
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Fl::remove_timeout(count_tick, &ticks);
    EXPECT_GT(waited, 15.0) << "the answer was awaited longer than the server";
    EXPECT_GT(ticks, 50) << "the window's timer ran while the answer was awaited";

    server.resume();
    EXPECT_EQ(server.output(1).rfind("%PDF", 0), 0u) << "the job was printed";
}

// A server gone between the print dialog and OK: the job fails at once and says so.
TEST(PrintServerTest, AServerThatIsGoneCannotBeReached) {
    const GoneServer server;
    std::string error;
    EXPECT_EQ(print_corners({"bureau", ""}, "Alpha-Beta", error), JobEnd::failed);
    EXPECT_EQ(error, "le serveur d'impression est injoignable");
}

}  // namespace
