/*
 * Opens help by a page name that differs from the file's in letter case, then by one that does not
 * exist, and looks at the page reported as shown and at the boxes the fixture's script recorded.
 */
#include "platform/help_viewer.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "gui_fixture.h"
#include "platform/application.h"
#include "platform/file_names.h"

namespace {

namespace fs = std::filesystem;

using HelpViewer = GuiTest;

TEST_F(HelpViewer, OpensAPageWhateverTheLetterCaseOfItsName) {
    const fs::path folder =
        fs::temp_directory_path() / ("tramdek_help_" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "Regles.hlp") << "<html><head><title>Les règles</title></head>"
                                            "<body><h1>Règles</h1></body></html>";
    {
        FolderGuard back;
        set_current_folder(folder.string());
        application().help_file = "REGLES.HLP";
        application().help_contents();
    }
    // The path carries the spelling on disk, Regles.hlp, not the REGLES.HLP that was asked for.
    EXPECT_EQ(help_shown(), (folder / "Regles.hlp").string());
    EXPECT_TRUE(script_->transcript().empty());
    hide_help();
    EXPECT_EQ(help_shown(), "");
    fs::remove_all(folder);
}

TEST_F(HelpViewer, AMissingFileIsNamedInABox) {
    show_help("Absent.hlp");
    EXPECT_EQ(help_shown(), "");
    // An assertion that ends the test here, since the next line reads entry 0 of the transcript.
    ASSERT_EQ(script_->transcript().size(), 1u);
    const auto& box = std::get<MessageBoxRequest>(script_->transcript()[0]);
    EXPECT_NE(box.text.find("Absent.hlp"), std::string::npos);
}

}  // namespace
