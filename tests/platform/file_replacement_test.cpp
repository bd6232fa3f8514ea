// Replacing a file whole: the new bytes or the old file, never half of one, and never through
// whatever stands beside the target.
#include "platform/file_replacement.h"

#include <dlfcn.h>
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

// The calls that reach the disk or the process's umask, as the system sees them: recorded while
// a test watches, then made as they would have been.
namespace {
std::vector<std::string>* g_calls = nullptr;

template <typename Function>
Function* next_of(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

std::string path_of(int descriptor) {
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).string();
}
}  // namespace

extern "C" int fsync(int descriptor) {
    if (g_calls) g_calls->push_back("fsync " + path_of(descriptor));
    return next_of<int(int)>("fsync")(descriptor);
}
extern "C" int rename(const char* from, const char* to) noexcept {
    if (g_calls) g_calls->push_back(std::string("rename ") + from + " " + to);
    return next_of<int(const char*, const char*)>("rename")(from, to);
}
extern "C" int unlink(const char* path) noexcept {
    if (g_calls) g_calls->push_back(std::string("unlink ") + path);
    return next_of<int(const char*)>("unlink")(path);
}
extern "C" mode_t umask(mode_t mask) noexcept {
    if (g_calls) g_calls->push_back("umask");
    return next_of<mode_t(mode_t)>("umask")(mask);
}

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

// The file keeps its permissions (read-only, executable, private), and a new one gets those of
// any new file, under the umask in force.
TEST_F(FileReplacement, NewBytesTakeThePlaceOfTheFileWithItsPermissions) {
    const mode_t mask = umask(027);
    for (const mode_t permissions : {0444, 0755, 0600}) {
        SCOPED_TRACE(permissions);
        write(target_, "the old bytes, longer than the new ones");
        chmod(target_.c_str(), permissions);

        ASSERT_TRUE(replace_file(target_.string(), "new", 3));

        EXPECT_EQ(read(target_), "new");
        struct stat info;
        ASSERT_EQ(stat(target_.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, permissions);
        EXPECT_EQ(names(), std::set<std::string>{"game.dam"});
        fs::remove(target_);
    }
    const fs::path fresh = folder_ / "fresh.dam";
    ASSERT_TRUE(replace_file(fresh.string(), "new", 3));
    struct stat info;
    ASSERT_EQ(stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    umask(mask);

    // The longest name a folder takes leaves no room for more beside it.
    const std::string longest(NAME_MAX, 'n');
    EXPECT_TRUE(replace_file((folder_ / longest).string(), "x", 1));
    EXPECT_EQ(read(folder_ / longest), "x");
}

// The bytes reach the disk before the rename and the folder's entry after it, without touching
// the process's umask; a write that cannot begin removes nothing, and one abandoned removes only
// the file it made.
TEST_F(FileReplacement, DiskSeesTheBytesBeforeTheNameAndNothingElseIsTouched) {
    std::vector<std::string> calls;
    g_calls = &calls;
    const bool replaced = replace_file(target_.string(), "new", 3);
    const bool missing = replace_file((folder_ / "none" / "game.dam").string(), "x", 1);
    g_calls = nullptr;
    ASSERT_TRUE(replaced);
    EXPECT_FALSE(missing);
    ASSERT_EQ(calls.size(), 3u) << ::testing::PrintToString(calls);
    const std::string temporary = calls[0].substr(std::string("fsync ").size());
    EXPECT_EQ(fs::path(temporary).parent_path(), folder_);
    EXPECT_EQ(fs::path(temporary).filename().string().rfind(".game.dam.", 0), 0u) << temporary;
    EXPECT_EQ(calls[1], "rename " + temporary + " " + target_.string());
    EXPECT_EQ(calls[2], "fsync " + folder_.string());

    calls.clear();
    g_calls = &calls;
    std::string made;
    {
        ReplacementFile abandoned(target_.string());
        made = path_of(abandoned.descriptor());
    }
    g_calls = nullptr;
    EXPECT_EQ(calls, std::vector<std::string>{"unlink " + made});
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
