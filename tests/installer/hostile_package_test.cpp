// Packages made to hurt the machine they install on: folder texts that name no parent, members
// that write more than they declare, names at the length limit or holding control codes.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "installer/folders.h"
#include "installer/registry_store.h"
#include "package_fixture.h"

namespace installer {
namespace {

const std::string kInterrupted = "box [Information] (information) Installation interrupted -> ok";

// One stored file into the destination folder, or into the folder given. The application's
// lines come first, so that they win over the proposal C:\Tool.
std::string Description(const std::string& application, const std::string& member = "readme.txt",
                        const std::string& folder = "<\\>\\<Application>") {
    return "[Application]\r\nName=Tool\r\n" + application + "DefaultDir=Tool\r\n[Content]\r\n" +
           member + "=readme.txt;" + folder + ";stored\r\n";
}

const std::map<std::string, std::string> kReadme = {{"readme.txt", "Read me\r\n"}};

class HostilePackageTest : public PackageTest {
  protected:
    std::string Destination(const std::string& typed) {
        return "destination [Installation parameters] C:\\Tool |  -> " + typed + " | ";
    }
};

TEST_F(HostilePackageTest, FolderTextsEndTheirWalkUpTheParents) {
    MakeFolderPath("D:\\P\\Q\\R\\");
    EXPECT_TRUE(FolderExists("D:\\P\\Q\\R"));
    MakeFolderPath("C:\\Apps/Tool");
    EXPECT_TRUE(std::filesystem::is_directory(machine_ / "C" / "Apps" / "Tool"));
    for (const char* never : {"C:\\a::", "C:\\b:", "c:/tmp/../..", "C:\\x\\\\y//"}) {
        MakeFolderPath(never);
    }
    EXPECT_FALSE(FolderExists("C:\\a"));
    EXPECT_FALSE(FolderExists("C:\\b"));
    EXPECT_TRUE(FolderExists("C:\\x\\y")) << "doubled separators count as one";
}

TEST_F(HostilePackageTest, FolderThatCannotBeMadeEndsItsStep) {
    Build(Description("DefaultDir=C:\\Apps/Tool\r\n"), kReadme);
    EXPECT_EQ(Install(),
              (std::vector<std::string>{"backdrop Installation",
                                        "destination [Installation parameters] C:\\Apps/Tool |  "
                                        "-> C:\\Apps/Tool | "}));
    EXPECT_EQ(Read(Host("C:\\Apps\\Tool\\readme.txt")), "Read me\r\n");

    Build(Description(""), kReadme);
    EXPECT_EQ(Install("destination=C:\\Tool\\x:\n"),
              (std::vector<std::string>{
                  "backdrop Installation", Destination("C:\\Tool\\x:"),
                  "box [Error] (none) Cannot create folder C:\\Tool\\x: -> ok", kInterrupted}));

    Build(Description("", "readme.txt", "c:/tmp/../.."), kReadme);
    EXPECT_EQ(Install(), (std::vector<std::string>{
                             "backdrop Installation", Destination("C:\\Tool"),
                             "box [Warning] (warning) Error uncompressing c:/tmp/../..\\readme.txt "
                             "-> ok",
                             kInterrupted}));
}

// A deflated member of 1 MiB whose [Files] line, ZIP header and total all declare 10 bytes, on a
// drive with 1000 bytes free.
TEST_F(HostilePackageTest, MemberWritesNoMoreThanItDeclares) {
    Build(
        "[Application]\r\nName=Tool\r\nDefaultDir=Tool\r\nTotalSize=10\r\n"
        "[Content]\r\nbig.bin=big.bin;<\\>\\<Application>;deflated\r\n",
        {{"big.bin", std::string(1 << 20, '\0')}});
    std::string script = Read(package_ / "install.dat");
    const std::string declared = ";1048576;";
    ASSERT_NE(script.find(declared), std::string::npos);
    script.replace(script.find(declared), declared.size(), ";10;");
    Write(package_ / "install.dat", script);
    std::string archive = Read(package_ / "disk.d01");
    archive.replace(22, 4, std::string("\x0A\0\0\0", 4));
    Write(package_ / "disk.d01", archive);
    Write(machine_ / "C.free", "1000");

    EXPECT_EQ(Install(), (std::vector<std::string>{
                             "backdrop Installation", Destination("C:\\Tool"),
                             "box [Warning] (warning) Error uncompressing C:\\Tool\\big.bin -> ok",
                             kInterrupted}));
    EXPECT_TRUE(std::filesystem::is_empty(Host("C:\\Tool")));
}

TEST_F(HostilePackageTest, LogoAboveAPictureSizeIsNotRead) {
    Build(
        "[Application]\r\nName=Tool\r\nDefaultDir=Tool\r\nLogoFile=logo.bmp\r\n"
        "[Package]\r\nLayout=embedded\r\n"
        "[Archive]\r\nlogo.bmp=logo.bmp;deflated\r\n",
        {{"logo.bmp", "BM" + std::string((16 << 20) - 1, '\0')}});
    EXPECT_EQ(Install(),
              (std::vector<std::string>{"backdrop Installation", Destination("C:\\Tool")}));
}

// Names up to the longest a folder takes install; control codes in a name show escaped.
TEST_F(HostilePackageTest, MemberNamesAtTheLimitsOfWhatAFolderTakes) {
    const std::string longest = std::string(251, 'n') + ".txt";
    Build(Description("", longest), kReadme);
    EXPECT_EQ(Install(),
              (std::vector<std::string>{"backdrop Installation", Destination("C:\\Tool")}));
    EXPECT_EQ(Read(Host("C:\\Tool\\" + longest)), "Read me\r\n");

    Build(Description("",
                      "a\x07"
                      "b\x1B[2J.txt",
                      "Q:\\"),
          kReadme);
    EXPECT_EQ(Install(),
              (std::vector<std::string>{
                  "backdrop Installation", Destination("C:\\Tool"),
                  "box [Warning] (warning) Error uncompressing Q:\\a<07>b<1B>[2J.txt -> ok",
                  kInterrupted}));
}

// The list of renames the next start carries out is never a file of the package, whatever the
// case of its name.
TEST_F(HostilePackageTest, PackageFileNeverBecomesTheRenameList) {
    const std::map<std::string, std::string> list = {
        {"readme.txt", "[Rename]\r\nNUL=C:\\Windows\\Desktop\\mine.txt\r\n"}};
    for (const std::string name : {"WININIT.INI", "wininit.ini"}) {
        Build(Description("", name, "<\\>\\<Windows>"), list);
        EXPECT_EQ(Install(),
                  (std::vector<std::string>{
                      "backdrop Installation", Destination("C:\\Tool"),
                      "box [Warning] (warning) Error uncompressing C:\\Windows\\" + name + " -> ok",
                      kInterrupted}));
        EXPECT_FALSE(std::filesystem::exists(Host("C:\\Windows\\" + name)));
    }
}

// A link that the user left where the package puts a file: testing whether the file is in use
// opens nothing through it for writing, and the copy replaces the link, not what it names.
TEST_F(HostilePackageTest, LinkAtATargetIsReplacedNotWrittenThrough) {
    const std::filesystem::path outside = root_ / "outside.txt";
    Write(outside, "the user's own");
    // Older than the package's file, so that the file is replaced.
    std::filesystem::last_write_time(
        outside, std::filesystem::last_write_time(outside) - std::chrono::hours(24 * 365 * 20));
    Build(Description(""), kReadme);
    std::filesystem::create_directories(Host("C:\\Tool"));
    std::filesystem::create_symlink(outside, Host("C:\\Tool\\readme.txt"));
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, outside.c_str(), IN_CLOSE_WRITE | IN_MODIFY), 0);

    EXPECT_EQ(Install(),
              (std::vector<std::string>{"backdrop Installation", Destination("C:\\Tool")}));

    inotify_event event;
    EXPECT_LT(read(watch, &event, sizeof event), 0) << "opened for writing: mask " << event.mask;
    close(watch);
    EXPECT_EQ(Read(outside), "the user's own");
    EXPECT_FALSE(std::filesystem::is_symlink(Host("C:\\Tool\\readme.txt")));
    EXPECT_EQ(Read(Host("C:\\Tool\\readme.txt")), "Read me\r\n");
}

// Links planted beside the targets, at the names the installer's temporary files once had
// (".<name>.kelvor-<process>-<n>"): the files, the uninstall log and the registry are each
// written to a new file of its own, never through a link.
TEST_F(HostilePackageTest, LinksBesideTheTargetsTakeNothing) {
    const std::filesystem::path outside = root_ / "outside.txt";
    Write(outside, "the user's own");
    Build(Description("Uninstall=1\r\nRegAppKey=Firm\\Tool\r\nRegAppKeyUser=1\r\n"), kReadme);
    std::filesystem::create_directories(Host("C:\\Tool"));
    for (const std::filesystem::path& target :
         {Host("C:\\Tool\\readme.txt"), Host("C:\\Tool\\uninstal.dat"), RegistryStorePath()}) {
        for (int n = 0; n < 64; ++n) {
            std::string name = target.filename().string();
            name.insert(0, 1, '.');
            name += ".kelvor-" + std::to_string(getpid()) + "-" + std::to_string(n);
            std::filesystem::create_symlink(outside, target.parent_path() / name);
        }
    }

    EXPECT_EQ(Install(),
              (std::vector<std::string>{"backdrop Installation", Destination("C:\\Tool")}));

    EXPECT_EQ(Read(outside), "the user's own");
    EXPECT_EQ(Read(Host("C:\\Tool\\readme.txt")), "Read me\r\n");
    EXPECT_NE(Read(Host("C:\\Tool\\uninstal.dat")).find("0=C:\\Tool\\readme.txt"),
              std::string::npos);
    EXPECT_NE(Read(RegistryStorePath()).find("[HKEY_CURRENT_USER\\SOFTWARE\\Firm\\Tool]"),
              std::string::npos);
}
}  // namespace
}  // namespace installer
