// End-to-end installations on a stand-in machine: the installed tree, the uninstall log, the
// transcript of the boxes and what must stay untouched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "installer/dos_time.h"
#include "installer/plain_text.h"
#include "installer/registry.h"
#include "package_fixture.h"
#include "tests/platform/command_output.h"

namespace installer {
namespace {

// More than 6000 bytes of repeating text, which deflate shrinks well.
std::string Program() {
    std::string bytes;
    for (int i = 0; bytes.size() < 6000; ++i) bytes += "coup " + std::to_string(i % 97) + "; ";
    return bytes;
}

// Bytes 16 to 23 of a linear congruential generator, whose unsigned product wraps at 32 bits by
// definition. The 3000 bytes are the same on each run and hardly compress, so this member stays
// long enough to cross small volumes and to be cut or damaged in its middle.
std::string Library() {
    std::string bytes;
    uint32_t x = 1;
    for (int i = 0; i < 3000; ++i) {
        x = x * 1103515245 + 12345;
        bytes += static_cast<char>(x >> 16);
    }
    return bytes;
}

// Keyed by the source names that the right-hand sides in [Content] and [Archive] refer to.
const std::map<std::string, std::string> kSources = {
    {"tool.exe", Program()}, {"readme.txt", "Read me\r\n"},
    {"lib.dll", Library()},  {"uninstal.exe", "the uninstaller"},
    {"logo.bmp", "BM logo"},
};

// The application text lands at the end of [Application], so it can add keys there or, as the
// registry test does, open a section of its own. The order of [Content] matters: tool.exe,
// readme.txt and lib.dll get the numbers 0, 1 and 2 in the uninstall log.
std::string Description(const std::string& package, const std::string& application = "") {
    return "[Application]\r\n"
           "Name=Tool\r\n"
           "Title=Tool Setup\r\n"
           "Copyright=(c) Tests\r\n"
           "DefaultDir=<Program Files>\\Tool\r\n"
           "DefaultGroup=Tool\r\n"
           "Uninstall=1\r\n" +
           application +
           "[Uninstall Messages]\r\n"
           "Ask=Remove Tool?\r\n"
           "Blank=\r\n"
           "[Package]\r\n" +
           package +
           "[Content]\r\n"
           "tool.exe=tool.exe;<\\>\\<Application>;deflated\r\n"
           "readme.txt=readme.txt;<\\>\\<Application>\\doc;stored\r\n"
           "lib.dll=lib.dll;<\\>\\<Windows>\\<System>;deflated;2020-05-17 10:30:00;shared\r\n"
           "[Archive]\r\n"
           "uninstal.exe=uninstal.exe;stored\r\n"
           "logo.bmp=logo.bmp;deflated\r\n";
}

// The start of the log that Description leads to. The message Blank has no text and does not
// appear under [Messages].
const std::string kLogHead =
    "[Application]\r\nName=Tool\r\n\r\n"
    "[Titles]\r\nUninstall=Uninstall\r\nConfirmation=Confirmation\r\nInformation=Information\r\n"
    "Warning=Warning\r\n\r\n"
    "[Messages]\r\nAsk=Remove Tool?\r\n";

// The transcript line of a destination dialog accepted as proposed: folder and group offered, an
// arrow, then folder and group taken.
const std::string kDestinationLine =
    "destination [Installation parameters] C:\\Program Files\\Tool | Tool -> "
    "C:\\Program Files\\Tool | Tool";

const std::string kInterrupted = "box [Information] (information) Installation interrupted -> ok";

// Adds to the package fixture what installations need: a view of the installed files, the
// uninstall log, and a way to run the real program as a separate process. Install() works in the
// test's own process and returns its transcript, whereas RunProgram passes everything through
// environment variables and files.
class InstallTest : public PackageTest {
  protected:
    std::map<std::string, std::string> Installed() { return Tree(machine_); }
    // Looks in the default destination, so tests that install elsewhere read their log by its own
    // path.
    std::string Log() { return Read(Host("C:\\Program Files\\Tool\\uninstal.dat")); }

    // Runs the program, a copy beside the package as a package carries it, without windows:
    // answered from the answers, with the arguments after the program's name (the setup source
    // by default). Gives the exit status; the transcript is in Transcript().
    int RunProgram(const std::string& answers, std::optional<std::string> arguments = {}) {
        const std::filesystem::path program = package_ / "_Kelvor";
        // The copy is made once per test; later runs in the same test reuse it.
        if (!std::filesystem::exists(program)) {
            std::filesystem::copy_file(KELVOR_PROGRAM, program);
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        }
        Write(root_ / "answers.txt", answers);
        // Without this, a run that writes no transcript would be judged by the one before it.
        std::filesystem::remove(root_ / "transcript.txt");
        // The paths stand in single quotes for the shell, so none of them may contain a single
        // quote. If no arguments are given, the setup source follows the program; an empty string
        // means a run without any argument.
        const std::string command =
            "KELVOR_ROOT='" + machine_.string() + "' KELVOR_ANSWERS='" +
            (root_ / "answers.txt").string() + "' KELVOR_TRANSCRIPT='" +
            (root_ / "transcript.txt").string() + "' '" + program.string() + "'" +
            arguments.value_or(" '" + (package_ / "setup.exe").string() + "'");
        const int status = std::system(command.c_str());
        // -1 marks a run that was ended by a signal and so has no exit status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Transcript() { return Read(root_ / "transcript.txt"); }
};

TEST_F(InstallTest, VolumePackageInstallsEveryFileItsUninstallerAndLog) {
    Build(Description("Layout=volumes\r\n"), kSources);
    // Both files lie in the temporary folder beforehand: the leftover script must be gone after
    // the run, while the foreign file must stay.
    Write(Host("C:\\Windows\\Temp\\install.dat"), "copy of the script");
    Write(Host("C:\\Windows\\Temp\\other.tmp"), "not ours");

    EXPECT_EQ(Install(), (std::vector<std::string>{"backdrop Tool Setup", kDestinationLine}));
    EXPECT_EQ(outcome_, InstallOutcome::finished);

    // This is the whole tree of files, so one too many fails the test just as one missing does.
    // The shared library is listed under [Files] and again under [Reg_SharedDLLs].
    const std::map<std::string, std::string> expected = {
        {"C/Program Files/Tool/tool.exe", kSources.at("tool.exe")},
        {"C/Program Files/Tool/doc/readme.txt", "Read me\r\n"},
        {"C/Windows/System/lib.dll", kSources.at("lib.dll")},
        {"C/Windows/Temp/other.tmp", "not ours"},
        {"C/Program Files/Tool/uninstal.exe", "the uninstaller"},
        {"C/Program Files/Tool/uninstal.dat", kLogHead +
                                                  "\r\n[Files]\r\n"
                                                  "0=C:\\Program Files\\Tool\\tool.exe\r\n"
                                                  "1=C:\\Program Files\\Tool\\doc\\readme.txt\r\n"
                                                  "2=C:\\Windows\\System\\lib.dll\r\n\r\n"
                                                  "[Folders]\r\n"
                                                  "0=C:\\Program Files\\Tool\\\r\n"
                                                  "1=C:\\Program Files\\Tool\\doc\\\r\n"
                                                  "2=C:\\Windows\\System\\\r\n\r\n"
                                                  "[Reg_SharedDLLs]\r\n"
                                                  "C:\\Windows\\System\\lib.dll=0\r\n"},
    };
    EXPECT_EQ(Installed(), expected);
    struct stat info;
    ASSERT_EQ(stat(Host("C:\\Windows\\System\\lib.dll").c_str(), &info), 0);
    // The DOS form of 2020-05-17 10:30:00: 40 years after 1980, month 5 and day 17 in the upper
    // half, then 10 hours, 30 minutes and 0 two-second steps. The installed file must bear the
    // time from its [Content] line.
    EXPECT_EQ(TimeToDosDateTime(info.st_mtime),
              (40u << 25) | (5u << 21) | (17u << 16) | (10u << 11) | (30u << 5));
    TRegistry registry;
    registry.RootKey = RegistryRoot::HKEY_LOCAL_MACHINE;
    EXPECT_TRUE(
        registry.OpenKeyReadOnly("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tool"));
    // The uninstall command is registered under the application's Name, not under its Title.
    EXPECT_EQ(registry.ReadString("UninstallString"), "C:\\Program Files\\Tool\\uninstal.exe");
}

TEST_F(InstallTest, SplitVolumesAreFollowedAcrossMembers) {
    Build(Description("Layout=volumes\r\nVolumeSize=400\r\n"), kSources);
    // A fourth volume proves that the size limit really split the archive, as otherwise the test
    // would pass without a change of volume.
    ASSERT_TRUE(std::filesystem::exists(package_ / "disk.d04"));
    EXPECT_EQ(Install(), (std::vector<std::string>{"backdrop Tool Setup", kDestinationLine}));
    EXPECT_EQ(Read(Host("C:\\Program Files\\Tool\\tool.exe")), kSources.at("tool.exe"));
    EXPECT_EQ(Read(Host("C:\\Windows\\System\\lib.dll")), kSources.at("lib.dll"));
}

TEST_F(InstallTest, MissingVolumeIsAskedForAndRefused) {
    Build(Description("Layout=volumes\r\nVolumeSize=400\r\n"), kSources);
    // Removed after the build, so the first two volumes can still be read and tool.exe and
    // readme.txt come out whole.
    std::filesystem::remove(package_ / "disk.d03");
    // The read failed: no uncompress error, only the interruption.
    EXPECT_EQ(Install("box=ok\nbox=cancel\n"),
              (std::vector<std::string>{"backdrop Tool Setup", kDestinationLine,
                                        "box [Next disk] (none) Please insert disk #3 -> ok",
                                        "box [Next disk] (none) Please insert disk #3 -> cancel",
                                        kInterrupted}));
    // The answer ok tries again and, as the volume is still absent, leads to the same box; cancel
    // then ends the run as cancelled and not as failed.
    EXPECT_EQ(outcome_, InstallOutcome::cancelled);
    // The library runs across the missing volume; the files before it stay installed.
    EXPECT_FALSE(std::filesystem::exists(Host("C:\\Windows\\System\\lib.dll")));
    EXPECT_EQ(Read(Host("C:\\Program Files\\Tool\\tool.exe")), kSources.at("tool.exe"));
    // The log has the two finished files but neither [Folders] nor [Reg_SharedDLLs], because the
    // run stopped before those sections were written.
    EXPECT_EQ(Log(), kLogHead +
                         "\r\n[Files]\r\n"
                         "0=C:\\Program Files\\Tool\\tool.exe\r\n"
                         "1=C:\\Program Files\\Tool\\doc\\readme.txt\r\n");
}

TEST_F(InstallTest, EmbeddedArchiveAlsoGivesUninstallerAndLogo) {
    Build(Description("Layout=embedded\r\n", "LogoFile=logo.bmp\r\n"), kSources);
    // No separate volume exists, so what is installed below must come from setup.exe itself.
    ASSERT_FALSE(std::filesystem::exists(package_ / "disk.d01"));
    EXPECT_EQ(Install(), (std::vector<std::string>{"backdrop Tool Setup (logo logo.bmp, 7 bytes)",
                                                   kDestinationLine}));
    auto installed = Installed();
    // The three files of [Content], the uninstaller and the log. The size is checked first because
    // operator[] below would add an empty entry for a name that is not there.
    EXPECT_EQ(installed.size(), 5u);
    EXPECT_EQ(installed["C/Program Files/Tool/uninstal.exe"], "the uninstaller");
    EXPECT_EQ(installed["C/Program Files/Tool/doc/readme.txt"], "Read me\r\n");
    // The logo was needed for the backdrop, yet nothing of it may be left in the temporary folder.
    EXPECT_TRUE(std::filesystem::is_empty(Host("C:\\Windows\\Temp")));
}

TEST_F(InstallTest, FullDiskStopsBeforeAnyFile) {
    Build(Description("Layout=volumes\r\n", "TotalSize=3000000\r\n"), kSources);
    // C.free holds the free bytes of drive C: 1048576 / 1024 gives the 1024 in the box. The
    // 3000000 bytes needed make 2929.7 and are rounded up to 2930.
    Write(machine_ / "C.free", "1048576");
    EXPECT_EQ(
        Install(),
        (std::vector<std::string>{
            "backdrop Tool Setup", kDestinationLine,
            "box [Warning] (warning) Espace insuffisant (2930 nécessaires, 1024 libres) -> ok",
            kInterrupted}));
    EXPECT_EQ(outcome_, InstallOutcome::failed);
    // The destination folder is made before the space is checked and remains. The tree below lists
    // files alone, so the empty folder does not show in it.
    EXPECT_TRUE(std::filesystem::is_directory(Host("C:\\Program Files\\Tool")));
    EXPECT_EQ(Installed(), (std::map<std::string, std::string>{{"C.free", "1048576"}}));
}

TEST_F(InstallTest, FileInUseIsPlacedBesideAndRenamedAtNextStart) {
    Build(Description("Layout=volumes\r\n"), kSources);
    Write(Host("C:\\Program Files\\Tool\\tool.exe"), "running copy");
    // The path is written in another case than the script's, so the match with the file in use
    // must ignore case.
    Write(machine_ / "in_use.dat", "c:\\program files\\TOOL\\tool.exe\n");
    // A copy newer than the package's is kept and still counts as installed.
    Write(Host("C:\\Windows\\System\\lib.dll"), "newer library");

    EXPECT_EQ(Install(), (std::vector<std::string>{"backdrop Tool Setup", kDestinationLine}));
    auto installed = Installed();
    // The copy in use is left alone; the new one waits beside it as tool.~ex until the rename list
    // is carried out.
    EXPECT_EQ(installed["C/Program Files/Tool/tool.exe"], "running copy");
    EXPECT_EQ(installed["C/Program Files/Tool/tool.~ex"], kSources.at("tool.exe"));
    EXPECT_EQ(installed["C/Windows/System/lib.dll"], "newer library");
    EXPECT_EQ(
        installed["C/Windows/WININIT.INI"],
        "[Rename]\r\nC:\\Program Files\\Tool\\tool.exe=C:\\Program Files\\Tool\\tool.~ex\r\n");
    // Numbers under [Files] are positions in [Content], so the postponed tool.exe leaves a gap at
    // 0. [Folders] is numbered without gaps and lacks the folder of tool.exe, which no finished
    // file accounts for.
    EXPECT_EQ(Log(), kLogHead +
                         "\r\n[Files]\r\n"
                         "1=C:\\Program Files\\Tool\\doc\\readme.txt\r\n"
                         "2=C:\\Windows\\System\\lib.dll\r\n\r\n"
                         "[Folders]\r\n"
                         "0=C:\\Program Files\\Tool\\doc\\\r\n"
                         "1=C:\\Windows\\System\\\r\n\r\n"
                         "[Reg_SharedDLLs]\r\n"
                         "C:\\Windows\\System\\lib.dll=0\r\n");

    // The next start of the machine puts the new copy in its place.
    const std::string restart =
        "KELVOR_ROOT='" + machine_.string() + "' '" + KELVOR_RESTART_PROGRAM + "'";
    ASSERT_EQ(std::system(restart.c_str()), 0);
    EXPECT_EQ(Read(Host("C:\\Program Files\\Tool\\tool.exe")), kSources.at("tool.exe"));
    EXPECT_FALSE(std::filesystem::exists(Host("C:\\Program Files\\Tool\\tool.~ex")));
    // The list is kept under another name once it is carried out, so a further start does not find
    // it as WININIT.INI again.
    EXPECT_TRUE(std::filesystem::exists(Host("C:\\Windows\\WININIT.BAK")));
}

// A package of either code page: its folders, files, group, shortcuts and logo bear UTF-8
// names here; every entry passes the desktop's validator without a word and starts the program
// from GIO. The uninstall log keeps the script's bytes.
TEST_F(InstallTest, NamesOfEitherCodePageAreUtf8Here) {
    // The expected paths are UTF-8 in both rounds, whichever code page the script is written in.
    const std::filesystem::path folder = machine_ / "C/Program Files/Café";
    const std::filesystem::path entries[] = {
        home_ / ".local/share/applications/Café Group/Café.desktop",
        home_ / "Desktop/Café.desktop"};
    for (const ScriptEncoding encoding : {ScriptEncoding::windows_1252, ScriptEncoding::utf8}) {
        SCOPED_TRACE(encoding == ScriptEncoding::utf8 ? "UTF-8" : "Windows-1252");
        // Turns the UTF-8 text of this source into the bytes of the script's encoding. It is
        // needed again below, because the log holds those bytes and a search for the UTF-8 form
        // would fail in the Windows-1252 round.
        const auto spelled = [&](const std::string& text) { return ScriptText(text, encoding); };
        Build(spelled("[Application]\r\nName=Tool\r\nDefaultDir=<Program Files>\\Café\r\n"
                      "DefaultGroup=Café Group\r\nUninstall=1\r\nLogoFile=Café.bmp\r\n"
                      "[Icons]\r\nTool=Café;<\\>\\<Application>\\tool.sh --Thé;"
                      "<\\>\\<Application>\\tool.sh;1;<\\>\\<Application>\\Données;;4\r\n"
                      "[Package]\r\nLayout=embedded\r\n"
                      "[Content]\r\ntool.sh=tool.sh;<\\>\\<Application>;deflated\r\n"
                      "Thé.txt=tea.txt;<\\>\\<Application>\\Données;stored\r\n"
                      "[Archive]\r\nCafé.bmp=logo.bmp;stored\r\n"),
              {{"tool.sh", "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/started\"\n"},
               {"tea.txt", "tea"},
               {"logo.bmp", "BM logo"}});
        EXPECT_EQ(Install(),
                  (std::vector<std::string>{"backdrop Installation (logo Café.bmp, 7 bytes)",
                                            "destination [Installation parameters] "
                                            "C:\\Program Files\\Café | Café Group -> "
                                            "C:\\Program Files\\Café | Café Group"}));
        // Both the folder Données and the file name Thé.txt come from the script, so each of them
        // must have been converted.
        EXPECT_EQ(Read(folder / "Données/Thé.txt"), "tea");
        EXPECT_NE(Read(folder / "uninstal.dat")
                      .find(spelled("1=C:\\Program Files\\Café\\Données\\Thé.txt\r\n")),
                  std::string::npos);

        // The validator prints nothing for a valid entry, so the output is just the exit status
        // from echo. Warnings would also show, since its error output is captured too.
        for (const std::filesystem::path& entry : entries) {
            EXPECT_EQ(sortie_de("desktop-file-validate '" + entry.string() + "' 2>&1; echo $?"),
                      "0\n")
                << Read(entry);
        }
        // The launch may return before the script has run, so the marker file is awaited for up to
        // 100 times 50 ms. The script writes its first argument there, which shows that --Thé
        // arrived intact.
        EXPECT_EQ(std::system(("gio launch '" + entries[0].string() + "'").c_str()), 0);
        for (int i = 0; i < 100 && !std::filesystem::exists(folder / "started"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(Read(folder / "started"), "--Thé");
        // The second round uses the same paths. Files or shortcuts left by the first would satisfy
        // its checks even if nothing were installed.
        std::filesystem::remove_all(folder);
        for (const std::filesystem::path& entry : entries) {
            std::filesystem::remove_all(entry.parent_path());
        }
    }
}

// The rename list keeps the script's bytes, and the next start finds the files by them.
TEST_F(InstallTest, RenamesOfACodePagePackageFindTheirFilesAtTheNextStart) {
    Build(ScriptText("[Application]\r\nDefaultDir=<Program Files>\\Café\r\n"
                     "[Package]\r\nLayout=volumes\r\n"
                     "[Content]\r\ntool.exe=tool.exe;<\\>\\<Application>;deflated\r\n",
                     ScriptEncoding::windows_1252),
          kSources);
    const std::filesystem::path folder = machine_ / "C/Program Files/Café";
    Write(folder / "tool.exe", "running copy");
    // The file in use is named in UTF-8 here, while the rename list further down has the same path
    // in Windows-1252.
    Write(machine_ / "in_use.dat", "C:\\Program Files\\Café\\tool.exe\n");
    Install();
    EXPECT_EQ(Read(folder / "tool.~ex"), kSources.at("tool.exe"));
    // In Windows-1252 é is the single byte E9, and the escape ends at the backslash that follows
    // it. The list must hold this byte and not the two bytes of UTF-8.
    EXPECT_EQ(Read(machine_ / "C/Windows/WININIT.INI"),
              "[Rename]\r\n"
              "C:\\Program Files\\Caf\xE9\\tool.exe=C:\\Program Files\\Caf\xE9\\tool.~ex\r\n");

    const std::string restart =
        "KELVOR_ROOT='" + machine_.string() + "' '" + KELVOR_RESTART_PROGRAM + "'";
    ASSERT_EQ(std::system(restart.c_str()), 0);
    // Finding the file proves that the restart converted the bytes of the list back to the name on
    // disk.
    EXPECT_EQ(Read(folder / "tool.exe"), kSources.at("tool.exe"));
    EXPECT_FALSE(std::filesystem::exists(folder / "tool.~ex"));
}

TEST_F(InstallTest, ShortcutsRegistryAndRegistrationsAreLeftFileByFile) {
    std::map<std::string, std::string> sources = kSources;
    // The program is a shell script and reg.dll is a real library from the build, because
    // registration has to load and call it.
    sources["tool.exe"] = "#!/bin/sh\necho Tool\n";
    sources["reg.dll"] = Read(KELVOR_REGISTRATION_OK);
    // The first shortcut has no caption and takes the name tool.exe from its target; with the 4 at
    // its end it also goes to the desktop, while Doc with 0 goes to the group alone. RegAppKey,
    // the extension and [Registry] each make keys that the log must name.
    Build(
        "[Application]\r\nName=Tool\r\nTitle=Tool Setup\r\nDefaultDir=<Program Files>\\Tool\r\n"
        "DefaultGroup=Tool\r\nUninstall=1\r\nAppExeIndex=0\r\nRegAppKey=Firm\\Tool\r\n"
        "RedDgbIfaZgyw=4\r\nKenBetOpvEliyvf=3\r\nIzvOpxgtozgziZdu=fdm\r\n"
        "[Icons]\r\n"
        "Tool=;<\\>\\<Application>\\tool.exe -x;;;;;4\r\n"
        "Doc=Read me;<\\>\\<Application>\\doc\\readme.txt;;;;;0\r\n"
        "[Registry]\r\n"
        "Folder=HKEY_CURRENT_USER\\Software\\Firm\\Tool\\Settings\\Folder;<\\>\\<Application>\r\n"
        "[Package]\r\nLayout=embedded\r\n"
        "[Content]\r\n"
        "tool.exe=tool.exe;<\\>\\<Application>;deflated\r\n"
        "readme.txt=readme.txt;<\\>\\<Application>\\doc;stored\r\n"
        "reg.dll=reg.dll;<\\>\\<Application>;deflated;2020-05-17 10:30:00;shared\r\n"
        "[Archive]\r\n"
        "uninstal.exe=uninstal.exe;stored\r\n",
        sources);
    // Shortcuts, registry entries and the registration add no line to the transcript when they
    // succeed.
    EXPECT_EQ(Install(), (std::vector<std::string>{"backdrop Tool Setup", kDestinationLine}));

    const std::string folder = Host("C:\\Program Files\\Tool").string();
    // Two shortcuts of one name get the log keys tool.exe and tool.exe2, so the second does not
    // replace the first. Under [Reg_CreateKey] stands the highest key that a step had to make:
    // Software\Firm for the application key, and then just Settings, since Firm\Tool exists by
    // that time.
    const std::map<std::string, std::string> installed = {
        {"C/Program Files/Tool/tool.exe", sources.at("tool.exe")},
        {"C/Program Files/Tool/doc/readme.txt", "Read me\r\n"},
        {"C/Program Files/Tool/reg.dll", sources.at("reg.dll")},
        {"C/Program Files/Tool/uninstal.exe", "the uninstaller"},
        {"C/Program Files/Tool/uninstal.dat",
         "[Application]\r\nName=Tool\r\n\r\n"
         "[Titles]\r\nUninstall=Uninstall\r\nConfirmation=Confirmation\r\n"
         "Information=Information\r\nWarning=Warning\r\n\r\n"
         "[Files]\r\n"
         "0=C:\\Program Files\\Tool\\tool.exe\r\n"
         "1=C:\\Program Files\\Tool\\doc\\readme.txt\r\n"
         "2=C:\\Program Files\\Tool\\reg.dll\r\n\r\n"
         "[Folders]\r\n"
         "0=C:\\Program Files\\Tool\\\r\n"
         "1=C:\\Program Files\\Tool\\doc\\\r\n\r\n"
         "[Icons]\r\n"
         "tool.exe=C:\\Windows\\Start Menu\\Programs\\Tool\\toolexe.desktop\r\n"
         "tool.exe2=C:\\Windows\\Desktop\\toolexe.desktop\r\n"
         "Read me=C:\\Windows\\Start Menu\\Programs\\Tool\\Read me.desktop\r\n\r\n"
         "[Reg_CreateKey]\r\n"
         "RegAppKeyUser=HKEY_CURRENT_USER\\Software\\Firm\r\n"
         "AssociatedExt=HKEY_CLASSES_ROOT\\.tdk\r\n"
         "AppID=HKEY_CLASSES_ROOT\\Tool\r\n"
         "0=HKEY_CURRENT_USER\\Software\\Firm\\Tool\\Settings\r\n\r\n"
         "[Reg_SharedDLLs]\r\n"
         "C:\\Program Files\\Tool\\reg.dll=0\r\n\r\n"
         "[ActiveX]\r\n"
         "0=C:\\Program Files\\Tool\\reg.dll\r\n"},
    };
    EXPECT_EQ(Installed(), installed);

    // The folder's name holds a blank, so every path is quoted.
    const std::string tool_entry = "[Desktop Entry]\nType=Application\nName=tool.exe\nExec=\"" +
                                   folder + "/tool.exe\" -x\nTerminal=false\n";
    // The argument -x stays outside the quotes of the program's path. A document has no program of
    // its own, so its entry goes through xdg-open. The dot of tool.exe is dropped from the file
    // name of the entry but kept in its Name.
    const std::map<std::string, std::string> shortcuts = {
        {".local/share/applications/Tool/toolexe.desktop", tool_entry},
        {".local/share/applications/Tool/Read me.desktop",
         "[Desktop Entry]\nType=Application\nName=Read me\nExec=xdg-open \"" + folder +
             "/doc/readme.txt\"\nTerminal=false\n"},
        {"Desktop/toolexe.desktop", tool_entry},
    };
    EXPECT_EQ(Tree(home_), shortcuts);

    TRegistry registry;
    // No root is set before this call: a new TRegistry starts at HKEY_CURRENT_USER, where the
    // script put the value.
    EXPECT_TRUE(registry.OpenKeyReadOnly("Software\\Firm\\Tool\\Settings"));
    EXPECT_EQ(registry.ReadString("Folder"), "C:\\Program Files\\Tool");
    registry.RootKey = RegistryRoot::HKEY_CLASSES_ROOT;
    EXPECT_TRUE(registry.OpenKeyReadOnly("Tool\\Shell\\Open\\Command"));
    // The empty name reads the default value of the key, which is where a file type keeps its open
    // command.
    EXPECT_EQ(registry.ReadString(""), "C:\\Program Files\\Tool\\tool.exe %1");
    registry.RootKey = RegistryRoot::HKEY_LOCAL_MACHINE;
    EXPECT_TRUE(
        registry.OpenKeyReadOnly("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tool"));
    EXPECT_EQ(registry.ReadString("UninstallString"), "C:\\Program Files\\Tool\\uninstal.exe");
    EXPECT_TRUE(
        registry.OpenKeyReadOnly("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs"));
    // The registry counts one user of the shared file, whereas the 0 in the log is a separate
    // value and not this count.
    EXPECT_EQ(registry.ReadInteger("C:\\Program Files\\Tool\\reg.dll"), 1);
}

TEST_F(InstallTest, RegistryErrorEndsTheRunAfterTheFiles) {
    // The added text opens its own [Registry] section. The last step of the path, x, is the
    // value's name, so the key in the error is HKEY_CURRENT_USER\.. without it.
    Build(Description("Layout=volumes\r\n", "[Registry]\r\nBad=HKEY_CURRENT_USER\\..\\x;1\r\n"),
          kSources);
    EXPECT_EQ(Install(),
              (std::vector<std::string>{
                  "backdrop Tool Setup", kDestinationLine,
                  "box [Vantrel 3] (error) Invalid registry key HKEY_CURRENT_USER\\.. -> ok"}));
    // The run counts as failed although the files are in place. The box for an interrupted
    // installation does not come, and the log already has its last section.
    EXPECT_EQ(outcome_, InstallOutcome::failed);
    EXPECT_EQ(Read(Host("C:\\Program Files\\Tool\\tool.exe")), kSources.at("tool.exe"));
    EXPECT_NE(Log().find("[Reg_SharedDLLs]"), std::string::npos);
}

TEST_F(InstallTest, DamagedMemberFailsAndKeepsTheEarlierFile) {
    Build(Description("Layout=volumes\r\n"), kSources);
    std::string archive = Read(package_ / "disk.d01");
    const size_t library = archive.find("lib.dll");
    ASSERT_NE(library, std::string::npos);
    // Seven steps over the name lib.dll and 40 more reach into what follows it in the archive. The
    // XOR with a value other than 0 is sure to change the byte.
    archive[library + 7 + 40] ^= 0x55;
    Write(package_ / "disk.d01", archive);
    Write(Host("C:\\Windows\\System\\lib.dll"), "old library");
    // The old library must be dated before the package's copy of 2020-05-17. A newer one would be
    // kept, and the damaged member would not have to be unpacked at all.
    std::filesystem::last_write_time(
        Host("C:\\Windows\\System\\lib.dll"),
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 10));

    EXPECT_EQ(Install(),
              (std::vector<std::string>{
                  "backdrop Tool Setup", kDestinationLine,
                  "box [Warning] (warning) Error uncompressing C:\\Windows\\System\\lib.dll -> ok",
                  kInterrupted}));
    EXPECT_EQ(outcome_, InstallOutcome::failed);
    auto installed = Installed();
    // Three files, the uninstaller and the log: the failure leaves no partial or temporary file
    // behind.
    EXPECT_EQ(installed.size(), 5u);
    EXPECT_EQ(installed["C/Program Files/Tool/uninstal.exe"], "the uninstaller");
    // The file that was there survives, so the new bytes may not take its place until they have
    // been unpacked without error.
    EXPECT_EQ(installed["C/Windows/System/lib.dll"], "old library");
    EXPECT_EQ(installed["C/Program Files/Tool/tool.exe"], kSources.at("tool.exe"));
    EXPECT_EQ(Log(), kLogHead +
                         "\r\n[Files]\r\n"
                         "0=C:\\Program Files\\Tool\\tool.exe\r\n"
                         "1=C:\\Program Files\\Tool\\doc\\readme.txt\r\n");
}

TEST_F(InstallTest, EmbeddedArchiveCutShortEndsWithTheReadError) {
    Build(Description("Layout=embedded\r\n"), kSources);
    std::string source = Read(package_ / "setup.exe");
    // The library takes about 3000 bytes even when deflated, so a cut 200 bytes after its name
    // falls inside its data. The members before it remain whole.
    source.resize(source.find("lib.dll") + 200);
    Write(package_ / "setup.exe", source);
    // Running off the end of the setup source asks for a next volume that its name cannot
    // number: the run ends through its end steps, then the error is shown.
    EXPECT_EQ(Install(), (std::vector<std::string>{
                             "backdrop Tool Setup", kDestinationLine, kInterrupted,
                             "box [Vantrel 3] (error) 'xe' is not a valid integer value -> ok"}));
    EXPECT_EQ(outcome_, InstallOutcome::failed);
    // The half-read library must not be left in its folder, whereas tool.exe, which was finished
    // earlier, stays.
    EXPECT_TRUE(std::filesystem::is_empty(Host("C:\\Windows\\System")));
    EXPECT_EQ(Read(Host("C:\\Program Files\\Tool\\tool.exe")), kSources.at("tool.exe"));
}

TEST_F(InstallTest, HostileNamesNeverLeaveTheDestination) {
    // The first two names climb with backslashes and with slashes, and are reduced to their last
    // part. The third climbs through its folder instead and is refused. DefaultDir has no drive
    // and becomes C:\Tool, and without Uninstall=1 neither log nor uninstaller is made.
    Build(
        "[Application]\r\nName=Tool\r\nDefaultDir=Tool\r\n"
        "[Content]\r\n"
        "..\\..\\..\\up.txt=readme.txt;<\\>\\<Application>;stored\r\n"
        "a/../../../slash.txt=readme.txt;<\\>\\<Application>\\sub;stored\r\n"
        "escape.txt=readme.txt;<\\>\\<Application>\\..\\..\\..\\..;stored\r\n"
        "after.txt=readme.txt;<\\>\\<Application>;stored\r\n",
        kSources);
    EXPECT_EQ(Install(), (std::vector<std::string>{
                             "backdrop Installation",
                             "destination [Installation parameters] C:\\Tool |  -> C:\\Tool | ",
                             "box [Warning] (warning) Error uncompressing "
                             "C:\\Tool\\..\\..\\..\\..\\escape.txt -> ok",
                             kInterrupted}));
    EXPECT_EQ(outcome_, InstallOutcome::failed);
    // The file after.txt is harmless but comes after the refused one, so its absence shows that
    // the run ended there.
    const std::map<std::string, std::string> expected = {
        {"C/Tool/up.txt", "Read me\r\n"},
        {"C/Tool/sub/slash.txt", "Read me\r\n"},
    };
    EXPECT_EQ(Installed(), expected);
    // The search covers the whole test folder and not just the machine, so a file that climbed out
    // of drive C would be found. The test rfind(prefix, 0) == 0 means that the name starts with
    // the prefix.
    for (const auto& [file, bytes] : Tree(root_)) {
        EXPECT_TRUE(file.rfind("machine/", 0) == 0 || file.rfind("sources/", 0) == 0) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(root_.parent_path() / "escape.txt"));
}

// One way for a run to end before any file is copied, with the boxes it must show in their order.
struct StopCase {
    const char* name;
    std::string application;  // lines added to [Application]
    std::string answers;
    std::vector<std::string> transcript;
    InstallOutcome outcome;
};

TEST_F(InstallTest, StopsBeforeCopyingWithTheirBoxes) {
    const std::string backdrop = "backdrop Tool Setup";
    // When the last answer has been refused and none is left, the dialog closes as if cancelled,
    // and the outcome is cancelled too.
    const std::string refused =
        "destination [Installation parameters] C:\\Program Files\\Tool | Tool -> cancel";
    // This plain file has two uses: a destination below it cannot be made, and its unchanged text
    // shows that no case got as far as copying the library.
    Write(Host("C:\\Windows\\System\\lib.dll"), "a file where a folder would be");
    // The two wrong IDs show their own box before the interruption, but the ID that yields no
    // number raises an error, which is shown after it. All three stop before the backdrop. For the
    // network path, the first character is taken as the drive letter, hence the drive "\:".
    const std::vector<StopCase> cases = {
        {"ID decoding to 0",
         "ID=06F0\r\n",
         "",
         {"box [Error] (warning) Incomplete data -> ok", kInterrupted},
         InstallOutcome::failed},
        {"ID of another package",
         "ID=0720\r\n",
         "",
         {"box [Error] (warning) Corrupted data -> ok", kInterrupted},
         InstallOutcome::failed},
        {"ID missing",
         "ID=0\r\n",
         "",
         {kInterrupted, "box [Vantrel 3] (error) '' is not a valid integer value -> ok"},
         InstallOutcome::failed},
        {"dialog cancelled",
         "",
         "dialog=cancel\n",
         {backdrop,
          "destination [Installation parameters] C:\\Program Files\\Tool | Tool -> cancel",
          kInterrupted},
         InstallOutcome::cancelled},
        {"empty destination",
         "",
         "destination=\n",
         {backdrop, "box [Warning] (warning) Destination needed -> ok", refused, kInterrupted},
         InstallOutcome::cancelled},
        {"missing drive",
         "",
         "destination=Q:\\Tool\n",
         {backdrop, "box [Warning] (warning) Drive Q: does not exist -> ok", refused, kInterrupted},
         InstallOutcome::cancelled},
        {"network path",
         "",
         "destination=\\\\server\\share\\Tool\n",
         {backdrop, "box [Warning] (warning) Drive \\: does not exist -> ok", refused,
          kInterrupted},
         InstallOutcome::cancelled},
        {"destination that cannot be made",
         "",
         "destination=C:\\Windows\\System\\lib.dll\\Tool\n",
         {backdrop,
          "destination [Installation parameters] C:\\Program Files\\Tool | Tool -> "
          "C:\\Windows\\System\\lib.dll\\Tool | Tool",
          "box [Error] (none) Cannot create folder C:\\Windows\\System\\lib.dll\\Tool -> ok",
          kInterrupted},
         InstallOutcome::failed},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases get far enough to make the default folder, so it is removed to give each case
        // the same start.
        std::filesystem::remove_all(machine_ / "C" / "Program Files" / "Tool");
        Build(Description("Layout=volumes\r\n", c.application), kSources);
        EXPECT_EQ(Install(c.answers), c.transcript);
        EXPECT_EQ(outcome_, c.outcome);
        EXPECT_FALSE(std::filesystem::exists(Host("C:\\Program Files\\Tool\\tool.exe")));
        EXPECT_EQ(Read(Host("C:\\Windows\\System\\lib.dll")), "a file where a folder would be");
    }
}

TEST_F(InstallTest, AnswerRefusedByTheDialogIsFollowedByTheNext) {
    Build(Description("Layout=volumes\r\n"), kSources);
    // The answers are used in order within one dialog: two are refused with a box each, and the
    // third is accepted. The final line still shows the proposed folder on its left.
    EXPECT_EQ(Install("destination=Q:\\Tool\ndestination=\ndestination=C:\\Apps\\Tool\n"),
              (std::vector<std::string>{
                  "backdrop Tool Setup", "box [Warning] (warning) Drive Q: does not exist -> ok",
                  "box [Warning] (warning) Destination needed -> ok",
                  "destination [Installation parameters] C:\\Program Files\\Tool | Tool -> "
                  "C:\\Apps\\Tool | Tool"}));
    EXPECT_EQ(outcome_, InstallOutcome::finished);
    EXPECT_EQ(Read(Host("C:\\Apps\\Tool\\tool.exe")), kSources.at("tool.exe"));
    // The proposed folder is not made when another one is chosen.
    EXPECT_FALSE(std::filesystem::exists(Host("C:\\Program Files\\Tool")));
}

TEST_F(InstallTest, StartErrorsShowOnlyTheirBox) {
    Build(Description("Layout=embedded\r\n"), kSources);
    // With the embedded layout the archive lies in setup.exe, so the run gets as far as the
    // destination and then finds nothing to unpack.
    std::filesystem::remove(package_ / "setup.exe");
    EXPECT_EQ(Install(),
              (std::vector<std::string>{"backdrop Tool Setup", kDestinationLine,
                                        "box [Warning] (warning) File " +
                                            (package_ / "setup.exe").string() + " not found -> ok",
                                        kInterrupted}));
    EXPECT_EQ(outcome_, InstallOutcome::failed);
    // The head of the log is written before the archive is opened; no [Files] section follows
    // because no file was installed.
    EXPECT_EQ(Log(), kLogHead);

    // The script itself is now gone, and with it the title, so the box comes without a backdrop
    // and under a fixed caption.
    std::filesystem::remove(package_ / "install.dat");
    EXPECT_EQ(Install(), (std::vector<std::string>{"box [Install] (error) File INSTALL.DAT not "
                                                   "found. Please run INSTALL.EXE again -> ok"}));
    EXPECT_EQ(outcome_, InstallOutcome::failed);

    // A shell folder that the registry holds as a number cannot be looked up.
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", true));
    // The script is still absent in this run, yet the box speaks of the registry, so the shell
    // folders are looked up before the script is opened.
    registry.WriteInteger("Programs", 1);
    EXPECT_EQ(Install(),
              (std::vector<std::string>{
                  "box [Vantrel 3] (error) Registry value Programs is not a text -> ok"}));
    EXPECT_EQ(outcome_, InstallOutcome::failed);
}

TEST_F(InstallTest, FinalCommandIsStartedOrReported) {
    // The quotes make "no such program" one name. The box repeats the command line as the script
    // has it.
    Build(Description("Layout=volumes\r\n", "CommandLine=\"no such program\" -x\r\n"), kSources);
    EXPECT_EQ(Install(), (std::vector<std::string>{
                             "backdrop Tool Setup", kDestinationLine,
                             "box [Error] (warning) Cannot run \"no such program\" -x -> ok"}));
    EXPECT_EQ(outcome_, InstallOutcome::finished) << "the installation was done";

    // The command runs in the destination folder, with its arguments given one by one.
    Build(Description("Layout=volumes\r\n", "CommandLine=touch \"started here\"\r\n"), kSources);
    EXPECT_EQ(Install(), (std::vector<std::string>{"backdrop Tool Setup", kDestinationLine}));
    // The command is not waited for, so its file is awaited for up to 100 times 20 ms. A relative
    // name that appears in the destination proves the working folder, and the blank in it proves
    // that the quoted argument was not split.
    for (int i = 0;
         i < 100 && !std::filesystem::exists(Host("C:\\Program Files\\Tool\\started here")); ++i) {
        usleep(20000);
    }
    EXPECT_TRUE(std::filesystem::exists(Host("C:\\Program Files\\Tool\\started here")));
}

}  // namespace
}  // namespace installer

namespace installer {
namespace {

// Its exit status tells a script or a package manager how the run ended: 0 finished, 1 failed,
// 2 cancelled by the user.
TEST_F(InstallTest, ProgramRunsNonInteractivelyFromItsEnvironment) {
    Build(Description("Layout=embedded\r\n"), kSources);
    // Quoted for the shell, with a leading blank because it is appended directly to the program's
    // name.
    const std::string source = " '" + (package_ / "setup.exe").string() + "'";

    // Arguments after the setup source must be ignored, and the group answer changes the group
    // alone.
    EXPECT_EQ(RunProgram("destination=C:\\Apps\\Tool\ngroup=Mine\n", source + " extra arguments"),
              0);
    EXPECT_EQ(Transcript(),
              "backdrop Tool Setup\n"
              "destination [Installation parameters] C:\\Program Files\\Tool | Tool -> "
              "C:\\Apps\\Tool | Mine\n");
    EXPECT_EQ(Read(Host("C:\\Apps\\Tool\\tool.exe")), kSources.at("tool.exe"));
    EXPECT_EQ(Read(Host("C:\\Apps\\Tool\\uninstal.exe")), "the uninstaller");
    EXPECT_NE(Read(Host("C:\\Apps\\Tool\\uninstal.dat")).find("0=C:\\Apps\\Tool\\tool.exe"),
              std::string::npos);

    // With no second argument the setup source is passed by default, so this differs from the
    // first run only in its answers and the extra arguments.
    EXPECT_EQ(RunProgram("dialog=cancel\n"), 2);
    EXPECT_EQ(Transcript(),
              "backdrop Tool Setup\n"
              "destination [Installation parameters] C:\\Program Files\\Tool | "
              "Tool -> cancel\n" +
                  kInterrupted + "\n");

    // The empty string means no argument at all, unlike the default. Without a setup source the
    // program shows one box and fails before it reads a script.
    EXPECT_EQ(RunProgram("", ""), 1);
    EXPECT_EQ(Transcript(),
              "box [Erreur] (warning) Ce fichier ne peut pas être exécuté ici. Sa présence est "
              "nécessaire pour être compressé lors de la génération des supports d'installation "
              "-> ok\n");

    std::filesystem::remove(package_ / "install.dat");
    // The answers are empty, but the box is still closed with ok, so an unattended run cannot hang
    // on it.
    EXPECT_EQ(RunProgram(""), 1);
    EXPECT_EQ(Transcript(),
              "box [Install] (error) File INSTALL.DAT not found. Please run INSTALL.EXE again "
              "-> ok\n");
}

// Each shortcut starts what it names when the desktop launches it: a document opens with the
// opener, which takes it alone, so its arguments are dropped and the transcript says so; a
// program gets its arguments and may be executed. A program that is a link already in the
// destination, to a script elsewhere, leaves that script's mode as it was.
TEST_F(InstallTest, ShortcutsStartWhatTheyNameAndChangeNothingThroughALink) {
    Build(
        "[Application]\r\nName=Tool\r\nDefaultDir=<Program Files>\\Tool\r\n"
        "DefaultGroup=Tool\r\n"
        "[Icons]\r\n"
        "Notes=;<\\>\\<Application>\\doc\\notes.txt -x \"50%\";;;;;4\r\n"
        "Readme=Read me;<\\>\\<Application>\\readme.txt;;;;;0\r\n"
        "Tool=;<\\>\\<Application>\\tool.sh --name \"two words\";;;;;0\r\n"
        "Helper=;<\\>\\<Application>\\helper.sh -v;;;;;0\r\n"
        "[Package]\r\nLayout=embedded\r\n"
        "[Content]\r\nnotes.txt=notes.txt;<\\>\\<Application>\\doc;stored\r\n"
        "readme.txt=readme.txt;<\\>\\<Application>;stored\r\n"
        "tool.sh=tool.sh;<\\>\\<Application>;deflated\r\n",
        {{"notes.txt", "notes"},
         {"readme.txt", "Read me"},
         {"tool.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$RECORD\"\n"}});
    // The script lies outside the machine's tree and is not executable. If the installer set the
    // mode through the link, this file would change.
    const std::filesystem::path outside = root_ / "outside" / "helper.sh";
    Write(outside, "#!/bin/sh\n");
    std::filesystem::permissions(outside, std::filesystem::perms(0644));
    const std::filesystem::path folder = machine_ / "C/Program Files/Tool";
    std::filesystem::create_directories(folder);
    // The link is in place before the run. No line of [Content] installs helper.sh, so the
    // shortcut meets the link and not a fresh copy.
    std::filesystem::create_symlink(outside, folder / "helper.sh");

    // The dropped arguments and the skipped link are notes in the transcript and not errors, so
    // the status is still 0.
    EXPECT_EQ(RunProgram(""), 0);
    EXPECT_EQ(Transcript(),
              "backdrop Installation\n" + kDestinationLine +
                  "\n"
                  "note Shortcut notes.txt: the document C:\\Program Files\\Tool\\doc\\notes.txt "
                  "opens without the arguments -x \"50%\"\n"
                  "note Shortcut helper.sh: C:\\Program Files\\Tool\\helper.sh is a symbolic "
                  "link, which is left as it is\n");
    EXPECT_EQ(std::filesystem::status(outside).permissions(), std::filesystem::perms(0644));
    // The link must neither be replaced by a file nor followed.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "helper.sh"));

    // The desktop launches each entry; a stand-in opener, found first, notes what it is given.
    const std::filesystem::path bin = root_ / "bin";
    // Writes each argument on a line of its own to the file named by RECORD. Arguments passed to a
    // document would appear as extra lines.
    Write(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$RECORD\"\n");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms(0755));
    const std::filesystem::path group = home_ / ".local/share/applications/Tool";
    // Notes ends in 4 and therefore also has an entry on the desktop. For the tool, "two words"
    // must arrive as one argument and so fill a single line.
    const std::pair<std::filesystem::path, std::string> launches[] = {
        {group / "notestxt.desktop", (folder / "doc/notes.txt").string() + "\n"},
        {home_ / "Desktop/notestxt.desktop", (folder / "doc/notes.txt").string() + "\n"},
        {group / "Read me.desktop", (folder / "readme.txt").string() + "\n"},
        {group / "toolsh.desktop", "--name\ntwo words\n"},
    };
    for (const auto& [entry, given] : launches) {
        SCOPED_TRACE(entry);
        const std::filesystem::path record = root_ / "record.txt";
        // The record of the launch before would otherwise end the wait at once and be compared in
        // place of the new one.
        std::filesystem::remove(record);
        // The single quotes close before "$PATH" so that the shell fills it in; bin stands first
        // and its xdg-open wins over the system's.
        EXPECT_EQ(std::system(("RECORD='" + record.string() + "' PATH='" + bin.string() +
                               "':\"$PATH\" gio launch '" + entry.string() + "'")
                                  .c_str()),
                  0);
        // The wait is for content and not just for the file, because the shell creates the file
        // before printf fills it.
        for (int i = 0; i < 100 && Read(record).empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(Read(record), given);
    }
}

// A destination or group typed with a letter that a Windows-1252 script cannot spell would
// install under "?" in its place: without a person to mend it, the run stops with the dialog's
// refusal, fails and makes nothing.
TEST_F(InstallTest, NameTheScriptCannotSpellStopsTheRun) {
    // The é in Comment1 gives the script a byte outside ASCII. Without it, the text would have the
    // same bytes in both code pages, and nothing would tie it to Windows-1252.
    Build(ScriptText(Description("Layout=embedded\r\n", "Comment1=Café\r\n"),
                     ScriptEncoding::windows_1252),
          kSources);
    const std::string refusal =
        " holds a character that the installation's code page lacks -> ok\n";
    // Windows-1252 has ó but neither Ł nor ź. The box names what was refused, which is the folder
    // in the first case and the group in the second, where the folder itself is fine.
    const std::pair<std::string, std::string> cases[] = {
        {"destination=C:\\Apps\\Łódź\n", "C:\\Apps\\Łódź"},
        {"destination=C:\\Apps\\Tool\ngroup=Łódź\n", "Łódź"},
    };
    for (const auto& [answers, name] : cases) {
        SCOPED_TRACE(answers);
        const auto before = Tree(machine_);
        EXPECT_EQ(RunProgram(answers), 1);
        EXPECT_EQ(Transcript(),
                  "backdrop Tool Setup\n"
                  "box [Warning] (warning) " +
                      name + refusal +
                      "destination [Installation parameters] C:\\Program "
                      "Files\\Tool | Tool -> refused\n" +
                      kInterrupted + "\n");
        // The tree compares files alone, so the folder C:\Apps is checked separately below: the
        // refusal must come before any folder is made.
        EXPECT_EQ(Tree(machine_), before);
        EXPECT_FALSE(std::filesystem::exists(Host("C:\\Apps")));
        EXPECT_FALSE(std::filesystem::exists(home_ / ".local/share/applications/Łódź"));
    }
    // The letters it has are taken.
    EXPECT_EQ(RunProgram("destination=C:\\Apps\\Thé\ngroup=Thé\n"), 0);
    // The name on disk is UTF-8 although the script uses the other code page.
    EXPECT_EQ(Read(machine_ / "C/Apps/Thé/tool.exe"), kSources.at("tool.exe"));
}

}  // namespace
}  // namespace installer

namespace installer {
namespace {

// On a machine whose environment names the user's folders, the desktop among them, the tests
// of installations run without reaching them: shortcuts into every location, made in the tests'
// process and by the setup engine, and the restart of the machine.
TEST_F(InstallTest, TestsKeepOutOfTheUserFoldersOfTheirMachine) {
    // Plays the part of the real user's home. It starts with an empty Desktop, so whatever else is
    // found in it afterwards was put there by the tests.
    const std::filesystem::path user = root_ / "user";
    std::filesystem::create_directories(user / "Desktop");
    // Written before the command, these variables apply to the child process alone and leave the
    // environment of this one unchanged.
    const std::string environment = "HOME='" + user.string() + "' XDG_DATA_HOME='" +
                                    (user / ".local/share").string() + "' XDG_CONFIG_HOME='" +
                                    (user / ".config").string() + "' XDG_DESKTOP_DIR='" +
                                    (user / "Desktop").string() + "' KELVOR_ROOT='" +
                                    (user / ".local/share/kelvor").string() + "' ";
    // This test is not in its own list, which keeps it from starting itself without end. A test
    // that is renamed must be renamed here as well, since a name that matches nothing is passed
    // over without an error while others still match.
    const std::string tests =
        "InstallTest.ProgramRunsNonInteractivelyFromItsEnvironment:"
        "InstallTest.FileInUseIsPlacedBesideAndRenamedAtNextStart:"
        "InstallTest.ShortcutsRegistryAndRegistrationsAreLeftFileByFile:"
        "SystemIntegrationTest.ShortcutsGoToTheGroupAndTheLocationsAsked";
    // On Linux this link leads to the running test binary, so the child runs the same build.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");

    // The child returns 0 only if its tests pass, so this also checks that they work under such an
    // environment.
    EXPECT_EQ(std::system((environment + "'" + self.string() + "' --gtest_filter=" + tests +
                           " --gtest_brief=1")
                              .c_str()),
              0);

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(user)) {
        left.push_back(entry.path().lexically_relative(user).string());
    }
    // The walk lists folders as well as files, so even an empty folder made in the user's home
    // would fail the test.
    EXPECT_EQ(left, std::vector<std::string>{"Desktop"});
}

}  // namespace
}  // namespace installer
