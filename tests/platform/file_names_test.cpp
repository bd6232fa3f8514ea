/*
 * Checks how file names written with backslashes, drive letters or other letter case are mapped to
 * what is on a case-sensitive disk. Each test runs inside a scratch start folder that is made the
 * current one, so relative names resolve against known contents. The later tests cover changing
 * the current folder by such names and the guard that restores it, both of which act on state
 * shared by the whole process.
 */
#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// A start folder holding "Parametres/defaut_tov.par" and "Images1c/1pba.BMP".
class StartFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        start_ = fs::temp_directory_path() /
                 ("file_names_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(start_ / "Parametres");
        fs::create_directories(start_ / "Images1c");
        std::ofstream(start_ / "Parametres" / "defaut_tov.par") << "x";
        std::ofstream(start_ / "Images1c" / "1pba.BMP") << "x";
        previous_ = fs::current_path();
        fs::current_path(start_);
    }
    void TearDown() override {
        // Step out first, so the folder being removed is no longer the current one.
        fs::current_path(previous_);
        fs::remove_all(start_);
    }

    fs::path start_;
    fs::path previous_;
};

TEST_F(StartFolder, ResolvesNamesWithoutRegardToCase) {
    // Parts found on disk take the disk's spelling, and parts not found keep the one given, with
    // backslashes turned into slashes. Dot parts stay where they are: "./parametres/../images1c"
    // is not shortened.
    const struct {
        const char* given;
        const char* resolved;
    } cases[] = {
        {"\\parametres\\DEFAUT_TOV.PAR", "/Parametres/defaut_tov.par"},
        {"Images1c\\1pba.bmp", "Images1c/1pba.BMP"},
        {"IMAGES1C/1PBA.BMP", "Images1c/1pba.BMP"},
        {"Parametres\\nouveau.dal", "Parametres/nouveau.dal"},  // new file keeps its spelling
        {"Absent\\Sub\\File.txt", "Absent/Sub/File.txt"},
        {"./parametres/../images1c", "./Parametres/../Images1c"},
    };
    for (const auto& c : cases) {
        std::string given = c.given;
        std::string expected = c.resolved;
        // A leading backslash marks a row meant as a full path. The start folder differs on each
        // run, so it is put in front of both the input and the expected result.
        if (given[0] == '\\') {
            given = start_.string() + given;
            expected = start_.string() + expected;
        }
        EXPECT_EQ(resolve_path(given), expected) << c.given;
    }
}

TEST_F(StartFolder, DropsTheDriveLetterAndPrefersTheExactSpelling) {
    EXPECT_EQ(resolve_path("C:" + start_.string() + "\\PARAMETRES"),
              (start_ / "Parametres").string());
    // With two files differing only in case, a search that ignored case could return either. An
    // exact match has to win, so each spelling finds its own file.
    std::ofstream(start_ / "Parametres" / "DEFAUT_TOV.PAR") << "y";
    EXPECT_EQ(resolve_path("parametres/DEFAUT_TOV.PAR"), "Parametres/DEFAUT_TOV.PAR");
    EXPECT_EQ(resolve_path("parametres/defaut_tov.par"), "Parametres/defaut_tov.par");
}

TEST_F(StartFolder, CurrentFolderChangesWithoutRegardToCase) {
    EXPECT_TRUE(set_current_folder("PARAMETRES"));
    EXPECT_EQ(fs::current_path(), start_ / "Parametres");
    // A folder that does not exist is refused, and the current folder stays at Parametres.
    EXPECT_FALSE(set_current_folder(start_.string() + "/Sauve"));
    EXPECT_EQ(current_folder(), (start_ / "Parametres").string());
}

TEST_F(StartFolder, GuardRestoresTheFolderOnEveryWayOut) {
    {
        FolderGuard guard;
        set_current_folder("Images1c");
    }
    EXPECT_EQ(fs::current_path(), start_);
    // The throw destroys the guard while the stack unwinds, before the handler is entered, so the
    // folder is already back by the check below.
    try {
        FolderGuard guard;
        set_current_folder("Parametres");
        throw std::runtime_error("load failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(fs::current_path(), start_);
}

}  // namespace
