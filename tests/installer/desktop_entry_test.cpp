// Shortcut files: the names they are saved under and the Exec lines that start their targets.
#include "installer/desktop_entry.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace installer {
namespace {

TEST(DesktopEntry, CleanLinkName) {
    // Dots and characters with a meaning in paths are dropped rather than replaced, while quotes,
    // &, ;, $ and accented letters stay. A name of dots alone comes out empty.
    const std::pair<std::string, std::string> cases[] = {
        {"Tool 1.2: test", "Tool 12 test"},   {"a*b.c/d:e<f>g?h\\i|j", "abcdefghij"},
        {"..\\..\\etc\\passwd", "etcpasswd"}, {"Say \"hi\" & go; $HOME", "Say \"hi\" & go; $HOME"},
        {"Échecs – 12×12", "Échecs – 12×12"}, {"...", ""},
    };
    for (const auto& [name, clean] : cases) EXPECT_EQ(CleanLinkName(name), clean) << name;
}

TEST(DesktopEntry, ExecQuotesEveryWordThatNeedsIt) {
    struct Case {
        std::vector<std::string> words;
        std::optional<std::string> exec;  // as written in the file
    };
    // A percent sign is doubled because Exec uses it for field codes. A program whose own path
    // holds one is started through sh, which receives the path as $0 and the rest as "$@" and
    // replaces itself with exec. The two layers of escaping add up: a quote ends up behind two
    // backslashes, and the single backslash of C:\x becomes four. Bell and DEL have no written
    // form here, so there is no value.
    const Case cases[] = {
        {{"/m/C/Apps/tool"}, "/m/C/Apps/tool"},
        {{"/m/C/Program Files/tool", "-x"}, "\"/m/C/Program Files/tool\" -x"},
        {{"/t", ""}, "/t \"\""},
        {{"/t", "50%", "%f"}, "/t 50%% %%f"},
        {{"/m/C/50%/tool", "-x"},
         "sh -c \"exec \\\\\"\\\\$0\\\\\" \\\\\"\\\\$@\\\\\"\" /m/C/50%%/tool -x"},
        {{"/t", "a;b", "a&b", "a|b", "(a)", "~", "#"},
         "/t \"a;b\" \"a&b\" \"a|b\" \"(a)\" \"~\" \"#\""},
        // Inside quotes " ` $ \ are escaped, and every backslash is doubled once more for
        // the file.
        {{"/t", "say \"hi\""}, "/t \"say \\\\\"hi\\\\\"\""},
        {{"/t", "$HOME", "`rm -rf /`"}, "/t \"\\\\$HOME\" \"\\\\`rm -rf /\\\\`\""},
        {{"/t", "C:\\x"}, "/t \"C:\\\\\\\\x\""},
        {{"/t", "it's"}, "/t \"it's\""},
        {{"/t", "a\"; rm -rf ~; \""}, "/t \"a\\\\\"; rm -rf ~; \\\\\"\""},
        {{"/t", "two\nlines\ttab"}, "/t \"two\\nlines\\ttab\""},
        {{"/t", "bell\a"}, std::nullopt},
        {{"/t", "del\x7F"}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExecValue(c.words), c.exec) << c.words.back();
    }
}

TEST(DesktopEntry, TextHoldsEveryValueEscaped) {
    DesktopEntry entry;
    // A leading blank is written as \s, since readers ignore blanks after the equals sign, and a
    // backslash is doubled.
    entry.name = " Tool\\1";
    entry.command = {"/m/C/Apps/tool", "-x"};
    entry.icon = "/m/C/Apps/tool.ico";
    entry.working_folder = "/m/C/Apps";
    EXPECT_EQ(DesktopEntryText(entry),
              "[Desktop Entry]\nType=Application\nName=\\sTool\\\\1\nExec=/m/C/Apps/tool -x\n"
              "Icon=/m/C/Apps/tool.ico\nPath=/m/C/Apps\nTerminal=false\n");

    // Empty values leave out their Icon and Path lines instead of writing them blank.
    entry.icon.clear();
    entry.working_folder.clear();
    entry.name = "Tool";
    EXPECT_EQ(DesktopEntryText(entry),
              "[Desktop Entry]\nType=Application\nName=Tool\nExec=/m/C/Apps/tool -x\n"
              "Terminal=false\n");
    // One control code in the name refuses the whole text, not just that line.
    entry.name = "To\x1bol";
    EXPECT_EQ(DesktopEntryText(entry), std::nullopt);
}

// Desktops built on GIO load an entry only when they find its program, and start it with the
// arguments as written.
TEST(DesktopEntry, ProgramWhoseNameHoldsAPercentStartsFromGio) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvor-gio-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::filesystem::path program = folder / "50% off" / "tool";
    std::filesystem::create_directories(program.parent_path());
    // Each argument is written with a bar behind it, and the rename makes ran appear only once it
    // is complete, so the wait below cannot read half a file.
    std::ofstream(program)
        << "#!/bin/sh\nd=$(dirname \"$0\")\n"
           "printf '%s|' \"$@\" > \"$d/ran.tmp\" && mv \"$d/ran.tmp\" \"$d/ran\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    DesktopEntry entry;
    entry.name = "Tool";
    entry.command = {program.string(), "a b", "100%", "$HOME"};
    std::ofstream(folder / "tool.desktop") << *DesktopEntryText(entry);

    const std::string launch = "gio launch '" + (folder / "tool.desktop").string() + "'";
    ASSERT_EQ(std::system(launch.c_str()), 0) << *DesktopEntryText(entry);
    const std::filesystem::path ran = program.parent_path() / "ran";
    // The launch can return before the program has finished, so the test waits up to 100 x 50 ms,
    // 5 seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(ran); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::ifstream in(ran);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a b|100%|$HOME|");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace installer
