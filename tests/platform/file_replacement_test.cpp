// Replacing a file whole: the new bytes or the old file, never half of one, and never through
// whatever stands beside the target.
#include "platform/file_replacement.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "platform/bitmap.h"
#include "platform/text_list_file.h"
#include "tests/platform/full_disk.h"

namespace {

namespace fs = std::filesystem;

class FileReplacement : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "file_replacement_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        target_ = folder_ / "game.dam";
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            found.insert(entry.path().filename().string());
        return found;
    }

    fs::path folder_;
    fs::path target_;
};

TEST_F(FileReplacement, NewBytesTakeThePlaceOfTheFileWithTheModesOfANewFile) {
    write(target_, "the old bytes, longer than the new ones");
    fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(replace_file(target_.string(), "new", 3));

    EXPECT_EQ(read(target_), "new");
    const mode_t mask = umask(0);
    umask(mask);
    struct stat info;
    ASSERT_EQ(stat(target_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
    EXPECT_EQ(names(), std::set<std::string>{"game.dam"});

    // The longest name a folder takes leaves no room for more beside it.
    const std::string longest(NAME_MAX, 'n');
    EXPECT_TRUE(replace_file((folder_ / longest).string(), "x", 1));
    EXPECT_EQ(read(folder_ / longest), "x");
}

TEST_F(FileReplacement, WriteThatDoesNotEndLeavesTheFileAsItWas) {
    write(target_, "old");
    {
        ReplacementFile abandoned(target_.string());
        ASSERT_TRUE(abandoned.is_open());
        EXPECT_TRUE(abandoned.write("half", 4));
    }
    EXPECT_EQ(read(target_), "old");
    EXPECT_EQ(names(), std::set<std::string>{"game.dam"});

    {
        const FullDisk full;
        EXPECT_FALSE(replace_file(target_.string(), std::string(4096, 'x').data(), 4096));
    }
    EXPECT_EQ(read(target_), "old");
    EXPECT_EQ(names(), std::set<std::string>{"game.dam"});

    // A folder in the target's place, and a target in a folder that does not exist.
    fs::create_directories(folder_ / "busy" / "inner");
    EXPECT_FALSE(replace_file((folder_ / "busy").string(), "x", 1));
    EXPECT_FALSE(replace_file((folder_ / "none" / "x").string(), "x", 1));
    EXPECT_EQ(names(), (std::set<std::string>{"busy", "game.dam"}));
}

// A link beside the target, at the name the writers' temporary files once had: what it names
// gets nothing, whichever writer replaces the file.
TEST_F(FileReplacement, LinkBesideTheTargetTakesNothing) {
    const fs::path outside = folder_ / "outside.txt";
    const fs::path planted = folder_ / "game.dam.tmp";
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"replace_file", [&] { replace_file(target_.string(), "new", 3); }},
        {"save_bmp", [&] { Bitmap(2, 2).save_bmp(target_.string()); }},
        {"write_text_list",
         [&] {
             write_text_list(target_.string(), {"one", "two"});
         }},
    };
    for (const auto& [name, replace] : writers) {
        SCOPED_TRACE(name);
        write(outside, "someone else's");
        fs::create_symlink(outside, planted);

        replace();

        EXPECT_EQ(read(outside), "someone else's");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target_)));
        EXPECT_GT(fs::file_size(target_), 0u);
        EXPECT_EQ(names(), (std::set<std::string>{"game.dam", "game.dam.tmp", "outside.txt"}));
        fs::remove(planted);
        fs::remove(target_);
    }
}

}  // namespace
