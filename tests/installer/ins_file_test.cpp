/*
 * Checks the store for sectioned key=value text: how it finds keys, how it converts values, where
 * it puts new lines and when it touches the disk. Each test gets its own temporary folder, in
 * which Write makes a file with exact bytes and Read fetches them back. Reading tests go through
 * the store's own methods, while the saving tests compare the file itself.
 */
#include "installer/ins_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace installer {
namespace {

class InsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's inside the string, so folder_ can be taken from it only after
        // the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "insfile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Write(const std::string& bytes) {
        std::filesystem::path file = folder_ / "file.dat";
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // when the path is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder_;
};

TEST_F(InsFileTest, ReadsKeysByTheFileRules) {
    // The text mixes CR LF, LF and a lone CR as line ends, all of which must separate lines.
    const std::string file =
        "[Application]\r\n"
        "AppName=wrong, key only ends in Name\r\n"
        "Title=x Name=wrong too\r\n"
        "name=Vantrel\r\n"
        "Name=second, not read\r\n"
        "\r\n"
        "Late=after an empty line\r\n"
        "Empty=\r\n"
        "Zeros=00\r\n"
        "Zero=0\r\n"
        "Hex=$FF\r\n"
        "BigHex=$80000000\r\n"
        "Trailing=12ab\r\n"
        " Blank = kept \r\n"
        "[titles]\n"
        "Error=Erreur\r"
        "[Other] \n"
        "Key=not a header of Other\n"
        "[Titles]\n"
        "Error=second header, not read\n";
    TInsFile store(Write(file));
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    };
    const Case strings[] = {
        {"Application", "Name", "Vantrel"},
        {"APPLICATION", "NAME", "Vantrel"},
        {"Application", "Late", "after an empty line"},
        {"Application", "Empty", ""},
        {"Application", " Blank ", " kept "},
        {"Application", "Missing", "default"},
        {"Nowhere", "Name", "default"},
        {"Titles", "Error", "Erreur"},
        {"Other", "Key", "default"},
    };
    for (const Case& c : strings) {
        EXPECT_EQ(store.ReadString(c.section, c.key, "default"), c.expected) << c.key;
    }
    // An empty value and "00" both read as true, "0" reads as false, and the default serves for a
    // key that is absent.
    EXPECT_TRUE(store.ReadBool("Application", "Empty", false));
    EXPECT_TRUE(store.ReadBool("Application", "Zeros", false));
    EXPECT_FALSE(store.ReadBool("Application", "Zero", true));
    EXPECT_TRUE(store.ReadBool("Application", "Missing", true));
    EXPECT_EQ(store.ReadInteger("Application", "Hex", -1), 255);
    // $80000000 keeps its 32 bits and so becomes the lowest negative number, while text with
    // trailing letters gives the default.
    EXPECT_EQ(store.ReadInteger("Application", "BigHex", -1), INT32_MIN);
    EXPECT_EQ(store.ReadInteger("Application", "Trailing", -1), -1);
    EXPECT_EQ(store.ReadInteger("Application", "Empty", -1), -1);
    // The line "[Other] " with its trailing blank ends Titles, as Key is not listed there, but it
    // does not open a section Other either.
    EXPECT_EQ(store.ReadSection("Titles"), std::vector<std::string>{"Error"});
    EXPECT_EQ(store.ReadSectionValues("Other"), std::vector<std::string>{});
    EXPECT_FALSE(store.Modified());
}

TEST_F(InsFileTest, WritesKeepSectionsInTheirBlocks) {
    auto file = Write("[A]\r\nOne=1\r\n\r\nTwo=2\r\n[B]\r\nX=y\r\n");
    TInsFile store(file);
    // Reading passes over empty lines but writing stops at the first one. Two is therefore added
    // above the gap, the old Two=2 stays below it, and reading finds the new line first.
    store.WriteString("A", "Two", "new");
    store.WriteString("a", "ONE", "replaced");
    store.WriteInteger("C", "N", -5);
    EXPECT_EQ(store.ReadString("A", "Two", ""), "new");
    store.Save();
    // A replaced line takes the spelling of the write, ONE, and a new section is set off by an
    // empty line.
    EXPECT_EQ(Read(file),
              "[A]\r\nONE=replaced\r\nTwo=new\r\n\r\nTwo=2\r\n[B]\r\nX=y\r\n\r\n[C]\r\nN=-5\r\n");
}

TEST_F(InsFileTest, NewStoreGetsHeaderAndEntryOnly) {
    TInsFile store(folder_ / "new.dat");
    store.WriteString("Files", "0", "C:\\Apps\\a.txt");
    // The first section of an empty store has no empty line before it.
    EXPECT_EQ(store.Lines(), (std::vector<std::string>{"[Files]", "0=C:\\Apps\\a.txt"}));
}

TEST_F(InsFileTest, ReadOnlyStoreIsNotSaved) {
    const std::string bytes = "[A]\nK=v\n";
    auto file = Write(bytes);
    auto before = std::filesystem::last_write_time(file);
    {
        TInsFile store(file);
        store.ReadString("A", "K", "");
        store.Save();
    }
    // The inner scope has ended, so neither Save nor the destructor may have rewritten an
    // unchanged store.
    EXPECT_EQ(Read(file), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
}

TEST_F(InsFileTest, ReadsUpToTheFirstNul) {
    // The length 13 is given because a plain literal would end at the NUL and lose the line L=w.
    TInsFile store(Write(std::string("[A]\nK=v\0\nL=w\n", 13)));
    EXPECT_EQ(store.ReadString("A", "K", ""), "v");
    EXPECT_EQ(store.ReadString("A", "L", "none"), "none");
}

}  // namespace
}  // namespace installer
