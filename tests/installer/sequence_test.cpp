// The pieces of the sequence that turn the setup script's texts into paths and numbers.
#include <gtest/gtest.h>

#include "installer/installation.h"
#include "installer/integrity.h"
#include "installer/message_text.h"
#include "installer/plain_text.h"
#include "installer/stand_in_system.h"
#include "package_fixture.h"
#include "platform/text_encoding.h"

namespace installer {
namespace {

using SequenceTest = FormTest;

TEST_F(SequenceTest, DestinationProposal) {
    const std::pair<std::string, std::string> cases[] = {
        {"<PROGRAM files>\\Firm\\Tool", "C:\\Program Files\\Firm\\Tool"},
        {"E:\\Apps\\Tool", "C:\\Apps\\Tool"},
        {"\\Apps\\Tool", "C:\\Apps\\Tool"},
        {"Tool", "C:\\Tool"},
        {"", "C:\\"},
    };
    for (const auto& [default_dir, proposal] : cases) {
        EXPECT_EQ(Form("[Application]\nDefaultDir=" + default_dir + "\n").ProposedDestination(),
                  proposal)
            << default_dir;
    }
}

// A script is UTF-8 only when every line is well-formed UTF-8; any other is read in the system
// code page, so no malformed sequence reaches a name of this system as it stands.
TEST_F(SequenceTest, ScriptIsUtf8OnlyWhenEveryLineIsWellFormed) {
    const std::pair<std::string, ScriptEncoding> cases[] = {
        {"Tool", ScriptEncoding::utf8},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", ScriptEncoding::utf8},
        {"Caf\xE9", ScriptEncoding::windows_1252},
        {"\xC0\xAA", ScriptEncoding::windows_1252},          // "*" in an overlong form
        {"\xE0\x80\xAF", ScriptEncoding::windows_1252},      // "/" in an overlong form
        {"\xED\xA0\x80", ScriptEncoding::windows_1252},      // a surrogate
        {"\xF4\x90\x80\x80", ScriptEncoding::windows_1252},  // beyond U+10FFFF
        {"Caf\xC3", ScriptEncoding::windows_1252},           // cut short
    };
    for (const auto& [name, encoding] : cases) {
        TForm1& form = Form("[Application]\r\nName=Tool\r\nDefaultDir=\\" + name + "\r\n");
        SetCodePage(EncodingOf(*form.InstallData));
        EXPECT_EQ(CodePage(), encoding) << name;
        EXPECT_TRUE(is_utf8(HostPath(form.ProposedDestination())->string())) << name;
    }
}

// The groups offered are the folders of the programs folder that a group typed could name: not
// one whose name holds a separator of the machine's paths, nor one that the code page cannot
// spell.
TEST_F(SequenceTest, ExistingGroupsAreThoseAGroupCouldName) {
    TForm1& form = Form("");
    const std::filesystem::path menu = home_ / ".local/share/applications";
    for (const char* name : {"Games", "a\\b", "a:b", "Café", "Łódź", "Old.1"}) {
        std::filesystem::create_directories(menu / name);
    }
    EXPECT_EQ(form.ExistingProgramGroups(), (std::vector<std::string>{"Café", "Games", "Łódź"}));
    SetCodePage(ScriptEncoding::windows_1252);
    EXPECT_EQ(form.ExistingProgramGroups(), (std::vector<std::string>{"Caf\xE9", "Games"}));
    SetCodePage(ScriptEncoding::utf8);
}

TEST_F(SequenceTest, FolderMacros) {
    TForm1& form = Form("");
    form.DestDir = "E:\\Apps\\Tool";
    form.SourceDir = "D:\\setup\\";
    const std::pair<std::string, std::string> cases[] = {
        {"<\\>\\<Application>\\bin", "E:\\Apps\\Tool\\bin"},
        {"<\\>\\<Windows>\\<System>", "C:\\Windows\\System"},
        {"<\\>\\<Windows>\\Fonts", "C:\\Windows\\Fonts"},
        {"<\\>\\<Common files>\\Firm", "C:\\Program Files\\Common Files\\Firm"},
        {"<\\>\\Data", "E:\\Data"},
        {"<Source>extra", "D:\\setup\\extra"},
        {"<\\>\\<application>", "E:\\<application>"},
        {"<Source>a<Source>", "D:\\setup\\a<Source>"},
    };
    for (const auto& [text, expanded] : cases) {
        std::string path = text;
        form.ExpandFolderMacros(path);
        EXPECT_EQ(path, expanded) << text;
    }
}

TEST_F(SequenceTest, StoredValueDecoding) {
    // '1' = 49 and '2' = 50 over the first two divisors 37 and 113, with remainders.
    EXPECT_EQ(DecodeStoredValue("0715"
                                "161D"),
              "12");
    EXPECT_EQ(DecodeStoredValue("0715"
                                "161D"
                                "F"),
              "12");  // a lone last digit is ignored
    EXPECT_EQ(DecodeStoredValue("0715"
                                "1612"),
              "12");  // 0x1612 / 113 is still 50
    EXPECT_EQ(DecodeStoredValue("0715"
                                "16"),
              std::string("1\0", 2));  // 0x16 / 113 is 0
    EXPECT_EQ(DecodeStoredValue("0"), "");
    EXPECT_THROW(DecodeStoredValue("07G5"), std::runtime_error);
    EXPECT_TRUE(IdMatches(PackageTextSum("A", "", "") + kIdOffset, 66));
    EXPECT_TRUE(IdMatches(66, PackageTextSum("A", "", "")));
    EXPECT_FALSE(IdMatches(67, 66));
}

TEST_F(SequenceTest, FileScan) {
    Write(Host("C:\\Apps\\newer.txt"), "installed later");
    Write(Host("C:\\Apps\\older.txt"), "installed before");
    std::filesystem::last_write_time(
        Host("C:\\Apps\\older.txt"),
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 20));
    TForm1& form = Form(
        "[Files]\n"
        "no separator=x;C:\\Apps;1;50B153C0;0;0;1;0;20;0;0;0\n"
        "a=dir\\new.txt;;C:\\Apps;100;50B153C0;0;0;64;0;20;FFFFFFFF;2A;8;1\n"
        "b=newer.txt;;C:\\Apps\\;40;50B153C0;0;0;1;0;20;80000000;0;0\n"
        "c=older.txt;;C:\\Apps;16;50B153C0;5\n"
        "d=nofolder.txt;;\n"
        "A=duplicate key, value of the first line counts\n");
    form.TotalSize = 1000;
    EXPECT_THROW(form.ScanFileList(), std::runtime_error);  // "nofolder" has no valid date

    form.FileList.clear();
    form.InstallData->WriteString("Files", "d", "nofolder.txt;;;7;50B153C0;0;0;0;0;0;0;0;0");
    form.TotalSize = 1000;
    form.ScanFileList();
    // The repeated key "A" takes the value of the first line of that key again.
    ASSERT_EQ(form.FileList.size(), 5u);
    const auto& list = form.FileList;
    EXPECT_EQ(list[0].target, "C:\\Apps\\new.txt");
    EXPECT_EQ(list[0].object.State, kNewFile);
    EXPECT_EQ(list[0].object.Crc32, 0xFFFFFFFFu);
    EXPECT_EQ(list[0].object.HeaderLength, 42);
    EXPECT_TRUE(list[0].object.SharedFlag);
    EXPECT_EQ(list[1].target, "C:\\Apps\\newer.txt");
    EXPECT_EQ(list[1].object.State, kKeep);
    EXPECT_EQ(list[1].object.Crc32, 0x80000000u);
    EXPECT_EQ(list[2].object.State, kOverwrite);
    EXPECT_EQ(list[2].object.Method, 5);  // cut short: the last field is the method
    EXPECT_EQ(list[2].object.CompressedSize, 0);
    EXPECT_EQ(list[3].object.State, kKeep);
    EXPECT_EQ(list[4].target, list[0].target);
    EXPECT_EQ(form.TotalSize, 1000 - 40 - 7);
}

// Hexadecimal fields take the whole 64-bit range and decimal ones 18 digits: numbers that no
// header field can hold are refused before any size, offset or total is built from them.
TEST_F(SequenceTest, FileScanRefusesNumbersNoArchiveHolds) {
    const char* lines[] = {
        "a=a.txt;;C:\\Apps;999999999999999999;50B153C0;0;0;1;0;20;0;0;0\n",
        "a=a.txt;;C:\\Apps;-1;50B153C0;0;0;1;0;20;0;0;0\n",
        "a=a.txt;;C:\\Apps;1;50B153C0;0;0;FFFFFFFFFFFFFFFF;0;20;0;0;0\n",
        "a=a.txt;;C:\\Apps;1;50B153C0;0;0;1;7FFFFFFFFFFFFFFF;20;0;0;0\n",
        "a=a.txt;;C:\\Apps;1;50B153C0;0;0;1;100000000;20;0;0;0\n",
        "a=a.txt;;C:\\Apps;1;50B153C0;0;0;1;0;20;0;8000000000000000;0\n",
        "a=a.txt;;C:\\Apps;1;50B153C0;0;0;1;0;20;0;0;10008\n",
    };
    for (const char* line : lines) {
        TForm1& form = Form(std::string("[Files]\n") + line);
        try {
            form.ScanFileList();
            ADD_FAILURE() << line;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("is not a valid integer value"),
                      std::string::npos)
                << line;
        }
    }
    // The largest values a ZIP header holds are taken.
    TForm1& form = Form(
        "[Files]\na=a.txt;;C:\\Apps;4294967295;50B153C0;0;0;FFFFFFFF;FFFFFFFF;20;0;FFFFFFFF;"
        "FFFF\n");
    form.TotalSize = 0;
    form.ScanFileList();
    EXPECT_EQ(form.FileList.at(0).object.HeaderOffset, 0xFFFFFFFF);
    EXPECT_EQ(form.FileList.at(0).object.Method, 0xFFFF);
}

TEST(MessageText, FillsWithoutFormatting) {
    EXPECT_EQ(FillMessage("Cannot run %s", {"a %d %s %n b"}), "Cannot run a %d %s %n b");
    EXPECT_EQ(FillMessage("%d of %d, 100%%", {"1", "2"}), "1 of 2, 100%");
    EXPECT_EQ(FillMessage("no places", {"x"}), "no places");
    EXPECT_EQ(FillMessage("%s and %s", {"one"}), "one and %s");
    EXPECT_EQ(FillMessage("Cannot run %s", {"a\tb\x1B[2J\x7F\xE9"}),
              "Cannot run a<09>b<1B>[2J<7F>\xE9");
}

}  // namespace
}  // namespace installer
