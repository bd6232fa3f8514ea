// What an installation leaves in the system besides its files: shortcuts, registry entries,
// registrations of shared components, and the renames carried out at the next start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "installer/installation.h"
#include "installer/message_text.h"
#include "installer/registry.h"
#include "installer/restart_renames.h"
#include "installer/stand_in_system.h"
#include "package_fixture.h"
#include "tests/platform/command_output.h"

namespace installer {
namespace {

// Each test calls a single step of the installation on a form whose state is filled in by hand,
// then compares what the step left behind: the registry store, the home folder, the uninstall log
// and the boxes shown.
class SystemIntegrationTest : public FormTest {
  protected:
    // A form in the middle of an installation into C:\Apps\Tool, its files in place, with an
    // uninstall log of its own.
    TForm1& Installing(const std::string& script) {
        TForm1& form = Form(script);
        form.AppName = "Tool";
        // This caption is what the expected box lines show as [Warning].
        form.CaptionWarning = "Warning";
        form.DestDir = "C:\\Apps\\Tool";
        form.GroupName = "Tool";
        form.UninstallWanted = true;
        form.UninstallLog = std::make_unique<TInsFile>(root_ / "uninstal.dat");
        // The program is entry 0 of the file list; a test that sets AppExeIndex to 0 means this
        // entry, so nothing may be put before it.
        form.FileList.push_back({"C:\\Apps\\Tool\\tool.exe", {}});
        // The file has to exist because a shortcut to a missing program is passed over.
        Write(Host("C:\\Apps\\Tool\\tool.exe"), "#!/bin/sh\necho tool\n");
        return form;
    }

    // The value as the store holds it, read through a registry object of its own.
    static std::string Value(RegistryRoot root, const std::string& key, const std::string& name) {
        // A missing key and a missing value give different marker texts, so a test can tell a key
        // made without a value from one never made. Numbers cannot be read this way: ReadString
        // throws on them.
        TRegistry registry;
        registry.RootKey = root;
        if (!registry.OpenKeyReadOnly(key)) return "<no key>";
        if (!registry.ValueExists(name)) return "<no value>";
        return registry.ReadString(name);
    }
};

constexpr auto kMachine = RegistryRoot::HKEY_LOCAL_MACHINE;
constexpr auto kUser = RegistryRoot::HKEY_CURRENT_USER;
constexpr auto kClasses = RegistryRoot::HKEY_CLASSES_ROOT;
// The trailing backslash lets a subkey's name be appended directly. The constant is only a prefix:
// a key path that ends in a backslash is refused.
const std::string kWindowsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\";

TEST_F(SystemIntegrationTest, RegistryEntriesAreWrittenAndLoggedInTheirOrder) {
    // The part after the last backslash is the value's name and the text after the semicolon its
    // data. R0 therefore writes Data under Settings, R1 makes a key with no value, and R4, with
    // nothing after its backslash, sets the default value of .tdk. R2 has its root in small
    // letters and R8 has none, so neither writes anything.
    TForm1& form = Installing(
        "[Registry]\n"
        "R0=HKEY_CURRENT_USER\\Software\\Firm\\Tool\\Settings\\Data;<\\>\\<Application>\\data\n"
        "R1=HKEY_LOCAL_MACHINE\\Software\\Firm\\Tool\\Empty\\\n"
        "R2=hkey_current_user\\Software\\Skipped;x\n"
        "R3=HKEY_CURRENT_CONFIG\\Software\\Firm\\Tool\\Settings\\Mode;3\n"
        "R4=HKEY_CLASSES_ROOT\\.tdk\\;Tool.Document\n"
        "R5=HKEY_LOCAL_MACHINE\\Software\\Firm\\Tool\\Settings\\Mode;4\n"
        "R6=HKEY_CURRENT_USER\\Software\\Firm\\Tool\\Settings\\New;n\n"
        "R7=HKEY_CURRENT_USER\\Loose;x\n"
        "R8=no root here\n");
    form.RegAppKey = "Firm\\Tool";
    form.RegAppKeyLocal = form.RegAppKeyUser = form.RegAppKeyDelete = true;
    // Entry 0 is tool.exe, which gives the name of the App Paths key as well as the icon and the
    // open command of the associated type.
    form.AppExeIndex = 0;
    form.RegAppPath = "<\\>\\<Application>\\bin";
    // The extension is given without its dot; the key made for it is .tdk.
    form.RegAssociatedExt = "tdk";
    form.SharedFileList = {"C:\\Apps\\Tool\\lib.dll", "C:\\Apps\\Tool\\new.dll"};
    Write(Host("C:\\Apps\\Tool\\uninstal.exe"), "the uninstaller");
    TRegistry counts;
    counts.RootKey = kMachine;
    counts.OpenKey(kWindowsKey + "SharedDLLs", false);
    // The count is stored under another spelling than the one in SharedFileList, so the step has
    // to find it without regard to case. It goes from 4 to 5, and the log keeps the 4; new.dll has
    // no count yet, so 0 is logged and 1 stored.
    counts.WriteInteger("c:\\apps\\tool\\LIB.DLL", 4);

    EXPECT_TRUE(form.UpdateRegistry());

    // The whole log is compared, so the order of its sections and lines counts too. The
    // application key Firm\Tool is logged by its first part, Firm. R6 adds a value to the Settings
    // key that R0 made, so it is logged as a value and not as a key; R7 does the same directly
    // under the root. R4 gets no line, since its key is already logged as AssociatedExt.
    EXPECT_EQ(form.UninstallLog->Lines(),
              (std::vector<std::string>{
                  "[Reg_CreateKey]",
                  "RegAppKeyLocal=HKEY_LOCAL_MACHINE\\Software\\Firm",
                  "RegAppKeyUser=HKEY_CURRENT_USER\\Software\\Firm",
                  "RegAppPath=HKEY_LOCAL_MACHINE\\" + kWindowsKey + "App Paths\\tool.exe",
                  "AssociatedExt=HKEY_CLASSES_ROOT\\.tdk",
                  "AppID=HKEY_CLASSES_ROOT\\Tool",
                  "0=HKEY_CURRENT_USER\\Software\\Firm\\Tool\\Settings",
                  "1=HKEY_LOCAL_MACHINE\\Software\\Firm\\Tool\\Empty",
                  "3=HKEY_CURRENT_CONFIG\\Software\\Firm\\Tool\\Settings",
                  "",
                  "[Reg_SharedDLLs]",
                  "C:\\Apps\\Tool\\lib.dll=4",
                  "C:\\Apps\\Tool\\new.dll=0",
                  "",
                  "[Reg_CreateValue]",
                  "6=HKEY_CURRENT_USER\\Software\\Firm\\Tool\\Settings\\New",
                  "7=HKEY_CURRENT_USER\\Loose",
              }));

    const std::string app_paths = kWindowsKey + "App Paths\\tool.exe";
    const std::tuple<RegistryRoot, std::string, std::string, std::string> values[] = {
        {kMachine, "SOFTWARE\\Firm\\Tool", "", "<no value>"},
        {kUser, "SOFTWARE\\Firm\\Tool", "", "<no value>"},
        {kMachine, app_paths, "", "C:\\Apps\\Tool\\tool.exe"},
        {kMachine, app_paths, "Path", "C:\\Apps\\Tool\\bin"},
        {kClasses, ".tdk", "", "Tool.Document"},
        {kClasses, "Tool", "", "Fichier Tool"},
        {kClasses, "Tool\\DefaultIcon", "", "C:\\Apps\\Tool\\tool.exe,0"},
        {kClasses, "Tool\\Shell\\Open\\Command", "", "C:\\Apps\\Tool\\tool.exe %1"},
        {kMachine, kWindowsKey + "Uninstall\\Tool", "DisplayName", "Tool"},
        {kMachine, kWindowsKey + "Uninstall\\Tool", "UninstallString",
         "C:\\Apps\\Tool\\uninstal.exe"},
        {kUser, "Software\\Firm\\Tool\\Settings", "Data", "C:\\Apps\\Tool\\data"},
        {kUser, "Software\\Firm\\Tool\\Settings", "New", "n"},
        {kUser, "", "Loose", "x"},
        {kMachine, "Software\\Firm\\Tool\\Settings", "Mode", "4"},
        {kMachine, "Software\\Firm\\Tool\\Empty", "", "<no value>"},
        {kUser, "Software\\Skipped", "", "<no key>"},
    };
    // For .tdk the expected default is the text of R4, Tool.Document, so the script's entry has
    // the last word over the association.
    for (const auto& [root, key, name, expected] : values) {
        EXPECT_EQ(Value(root, key, name), expected) << key << " " << name;
    }
    counts.CloseKey();
    // The key is opened afresh and the counts are read as numbers, in the spelling of the file
    // list.
    counts.OpenKeyReadOnly(kWindowsKey + "SharedDLLs");
    EXPECT_EQ(counts.ReadInteger("C:\\Apps\\Tool\\lib.dll"), 5);
    EXPECT_EQ(counts.ReadInteger("C:\\Apps\\Tool\\new.dll"), 1);
    EXPECT_EQ(Transcript(), std::vector<std::string>{});
}

TEST_F(SystemIntegrationTest, RegistryErrorLeavesTheStepAndKeepsWhatWasWritten) {
    // The entries are carried out in order: R0 is written, R1 throws because its path climbs with
    // two dots, and R2 is never reached. Nothing is rolled back, so Before stays in the store.
    TForm1& form = Installing(
        "[Registry]\n"
        "R0=HKEY_CURRENT_USER\\Software\\Firm\\Before;1\n"
        "R1=HKEY_CURRENT_USER\\Software\\..\\..\\HKEY_LOCAL_MACHINE\\Run\\Evil;x\n"
        "R2=HKEY_CURRENT_USER\\Software\\Firm\\After;1\n");
    EXPECT_THROW(form.UpdateRegistry(), RegistryError);
    EXPECT_EQ(Value(kUser, "Software\\Firm", "Before"), "1");
    EXPECT_EQ(Value(kUser, "Software\\Firm", "After"), "<no value>");
    EXPECT_EQ(Read(RegistryStorePath()).find("Evil"), std::string::npos);

    // A count that is not a number is the registry's error too.
    Installing("");
    // This sets up the form of the second Installing call through form_; the reference form was
    // taken from the first call.
    form_->SharedFileList = {"C:\\Apps\\Tool\\lib.dll"};
    TRegistry counts;
    counts.RootKey = kMachine;
    counts.OpenKey(kWindowsKey + "SharedDLLs", false);
    // The count is stored as text, so reading it as a number throws instead of starting again from
    // 0.
    counts.WriteString("C:\\Apps\\Tool\\lib.dll", "many");
    EXPECT_THROW(form_->UpdateRegistry(), RegistryError);
}

TEST_F(SystemIntegrationTest, ShortcutsGoToTheGroupAndTheLocationsAsked) {
    // The last field adds up the places wanted besides the group: 16 is the start-up folder and 4
    // the desktop, so the 20 of entry a asks for both and the 16 of entry b for start-up alone.
    // Entry b has no name and takes that of its document.
    TForm1& form = Installing(
        "[Icons]\n"
        "a=Tool 1.2: test;\"<\\>\\<Application>\\tool.exe\" -x \"<\\>\\<Application>\\doc\\a "
        "b.txt\";<\\>\\<Application>\\tool.ico;0;<\\>\\<Application>;3;20\n"
        "b=;<\\>\\<Application>\\doc\\readme.txt;;;;;16\n"
        "c=Missing;<\\>\\<Application>\\missing.exe;;;;;4\n"
        "d=Bad index;<\\>\\<Application>\\tool.exe;;x;;;4\n"
        "e=...;<\\>\\<Application>\\tool.exe;;;;;1\n"
        "f=Tool 1.2: test;<\\>\\<Application>\\tool.exe;;;;;4\n"
        "g=Elsewhere;<\\>\\<Application>\\tool.exe;;;<\\>\\..\\up;;0\n"
        "h=" +
        std::string(300, 'n') + ";<\\>\\<Application>\\tool.exe;;;;;4\n");
    // Only the document needs writing here. The icon and a b.txt, which entry a names, do not
    // exist, and its shortcut is made all the same.
    Write(Host("C:\\Apps\\Tool\\doc\\readme.txt"), "Read me");

    // The step succeeds although four entries are refused: each costs a warning, and the rest go
    // on.
    EXPECT_TRUE(form.CreateShortcuts());

    // The entries hold paths of the host, since it is the host's desktop that starts the program.
    const std::string program = Host("C:\\Apps\\Tool\\tool.exe").string();
    const std::string tool_entry =
        "[Desktop Entry]\nType=Application\nName=Tool 1.2: test\nExec=" + program +
        "\nTerminal=false\n";
    // A document is not run itself but handed to xdg-open.
    const std::string readme_entry =
        "[Desktop Entry]\nType=Application\nName=readme.txt\n"
        "Exec=xdg-open " +
        Host("C:\\Apps\\Tool\\doc\\readme.txt").string() + "\nTerminal=false\n";
    // File names lose dots and colons, so Tool 1.2: test becomes Tool 12 test, while the Name line
    // keeps the full text. Entry f has the same name as a and replaces its files in the group and
    // on the desktop; it does not ask for start-up, so the file there still has the arguments,
    // icon and folder of a.
    const std::map<std::string, std::string> expected = {
        {".local/share/applications/Tool/Tool 12 test.desktop", tool_entry},
        {".local/share/applications/Tool/readmetxt.desktop", readme_entry},
        {".config/autostart/Tool 12 test.desktop",
         "[Desktop Entry]\nType=Application\nName=Tool 1.2: test\nExec=" + program + " -x \"" +
             Host("C:\\Apps\\Tool\\doc\\a b.txt").string() +
             "\"\nIcon=" + Host("C:\\Apps\\Tool\\tool.ico").string() +
             "\nPath=" + Host("C:\\Apps\\Tool").string() + "\nTerminal=false\n"},
        {".config/autostart/readmetxt.desktop", readme_entry},
        {"Desktop/Tool 12 test.desktop", tool_entry},
    };
    EXPECT_EQ(Tree(home_), expected);
    // The log is keyed by the shortcut's name, with 1 and 2 added for its second and third place.
    // Entry f writes to paths that a has already logged and adds no lines.
    EXPECT_EQ(
        form.UninstallLog->Lines(),
        (std::vector<std::string>{
            "[Icons]",
            "Tool 1.2: test=C:\\Windows\\Start Menu\\Programs\\Tool\\Tool 12 test.desktop",
            "Tool 1.2: test1=C:\\Windows\\Start Menu\\Programs\\StartUp\\Tool 12 test.desktop",
            "Tool 1.2: test2=C:\\Windows\\Desktop\\Tool 12 test.desktop",
            "readme.txt=C:\\Windows\\Start Menu\\Programs\\Tool\\readmetxt.desktop",
            "readme.txt1=C:\\Windows\\Start Menu\\Programs\\StartUp\\readmetxt.desktop",
        }));
    // Entry c, whose program is missing, is passed over without a box. The others fail for an
    // index that is no number, a name with nothing left once its dots are gone, a working folder
    // that climbs with two dots, and a name of 300 characters.
    EXPECT_EQ(Transcript(), (std::vector<std::string>{
                                "box [Warning] (warning) Cannot create link Bad index -> ok",
                                "box [Warning] (warning) Cannot create link ... -> ok",
                                "box [Warning] (warning) Cannot create link Elsewhere -> ok",
                                "box [Warning] (warning) Cannot create link " +
                                    std::string(300, 'n') + " -> ok"}));
    // The program the shortcuts start may be executed; the document stays as it was.
    struct stat info;
    ASSERT_EQ(stat(program.c_str(), &info), 0);
    // The mask drops the file type bits from the mode, leaving only the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    ASSERT_EQ(stat(Host("C:\\Apps\\Tool\\doc\\readme.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0111, 0u);
}

TEST_F(SystemIntegrationTest, ShellFoldersSetInTheRegistryTakeTheShortcuts) {
    TRegistry registry;
    // These values have to be in the store before CreateShortcuts runs. Programs replaces only the
    // folder that holds the groups, so the group Tool is still made below C:\Menu, while the
    // desktop shortcut goes straight into C:\Desk.
    registry.OpenKey("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", true);
    registry.WriteString("Programs", "C:\\Menu");
    registry.WriteString("Desktop", "C:\\Desk");
    TForm1& form = Installing("[Icons]\na=Tool;<\\>\\<Application>\\tool.exe;;;;;4\n");
    EXPECT_TRUE(form.CreateShortcuts());
    EXPECT_TRUE(std::filesystem::exists(Host("C:\\Menu\\Tool\\Tool.desktop")));
    EXPECT_TRUE(std::filesystem::exists(Host("C:\\Desk\\Tool.desktop")));
    // An empty home folder shows that the shortcuts were moved and not merely copied to the
    // folders set.
    EXPECT_EQ(Tree(home_), (std::map<std::string, std::string>{}));
}

TEST_F(SystemIntegrationTest, DesktopFolderIsFoundAsTheUserDirsConventionHasIt) {
    struct Case {
        const char* user_dirs;  // the line of user-dirs.dirs; nullptr: no file
        const char* variable;   // XDG_DESKTOP_DIR of the environment; nullptr: unset
        std::string folder;     // below the home folder
    };
    // The file's line wins over the environment, and the environment over the plain Desktop
    // folder. A relative path is passed over as if unset, and a file that names only other folders
    // leaves the choice to the environment.
    const Case cases[] = {
        {nullptr, nullptr, "Desktop"},
        {nullptr, "$HOME/Bureau", "Bureau"},
        {nullptr, "ABSOLUTE", "Elsewhere"},
        {nullptr, "relative/Desk", "Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"", "$HOME/Bureau", "Schreibtisch"},
        {"XDG_DESKTOP_DIR=\"ABSOLUTE\"", nullptr, "Elsewhere"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"", "$HOME/Bureau", "Bureau"},
    };
    const std::filesystem::path user_dirs = home_ / ".config/user-dirs.dirs";
    // The home folder's path is known only at run time, so the table holds the word ABSOLUTE,
    // whose 8 characters are replaced here by a full path.
    const auto absolute = [&](std::string text) {
        const size_t at = text.find("ABSOLUTE");
        if (at != std::string::npos) text.replace(at, 8, (home_ / "Elsewhere").string());
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user_dirs ? c.user_dirs : "") + " | " +
                     (c.variable ? c.variable : ""));
        // The file of the case before has to go first, or its line would win over this case's
        // variable; removing a file that is not there is no error.
        std::filesystem::remove(user_dirs);
        if (c.user_dirs)
            Write(user_dirs, "# written by xdg-user-dirs-update\n" + absolute(c.user_dirs) + "\n");
        if (c.variable) {
            // setenv does not expand $HOME, so the variable arrives with those characters in it
            // and they have to be resolved when the folder is looked up.
            setenv("XDG_DESKTOP_DIR", absolute(c.variable).c_str(), 1);
        } else {
            unsetenv("XDG_DESKTOP_DIR");
        }
        // The root is set again in each round, after the file and the variable are in place.
        SetStandInRoot(machine_);
        EXPECT_EQ(Host("C:\\Windows\\Desktop\\Tool.desktop"), home_ / c.folder / "Tool.desktop");
    }
    // The environment belongs to the whole process, so the variable must not stay set for tests
    // that run later.
    unsetenv("XDG_DESKTOP_DIR");
}

TEST_F(SystemIntegrationTest, GroupIsMadeWithItsSubFolders) {
    // Both separators split the group into folders, but the log keeps it as typed: the second
    // round expects Programs\Firm/Tool\Tool.desktop.
    for (const char* group : {"Firm\\Tool", "Firm/Tool"}) {
        SCOPED_TRACE(group);
        TForm1& form = Installing("[Icons]\na=Tool;<\\>\\<Application>\\tool.exe;;;;;0\n");
        form.GroupName = group;
        // Both rounds share one transcript and one home folder. Clearing them makes the second
        // round create its folders itself and keeps boxes of the first from being counted again.
        transcript_.str("");
        std::filesystem::remove_all(home_ / ".local/share/applications/Firm");
        EXPECT_TRUE(form.CreateShortcuts());
        EXPECT_EQ(Transcript(), std::vector<std::string>{});
        EXPECT_TRUE(
            std::filesystem::exists(home_ / ".local/share/applications/Firm/Tool/Tool.desktop"));
        EXPECT_EQ(form.UninstallLog->Lines(),
                  (std::vector<std::string>{"[Icons]", "Tool=C:\\Windows\\Start Menu\\Programs\\" +
                                                           std::string(group) + "\\Tool.desktop"}));
    }
}

TEST_F(SystemIntegrationTest, GroupThatIsNoFolderOfTheProgramsFolderMakesNoShortcut) {
    // Besides climbing and naming a drive or the root, a group is refused for an empty part, a
    // part of blanks only, or a control byte such as the escape character or the tab in the last
    // two.
    for (const char* group :
         {"..", "..\\..\\Evil", "Firm\\..\\..\\Evil", "C:\\Tool", "C:Tool", "\\Tool", "/Tool",
          "Firm\\", "Firm\\\\Tool", " ", "Firm\\  \\Tool", "Tool\x1B", "Firm\\\tTool"}) {
        SCOPED_TRACE(group);
        TForm1& form = Installing("[Icons]\na=Tool;<\\>\\<Application>\\tool.exe;;;;;4\n");
        form.GroupName = group;
        transcript_.str("");
        // A refused group ends the whole step with false, unlike a refused entry, which costs only
        // its own shortcut. The desktop shortcut that the 4 asks for is not made either, and the
        // log does not even get its [Icons] heading.
        EXPECT_FALSE(form.CreateShortcuts());
        EXPECT_EQ(Transcript(),
                  (std::vector<std::string>{
                      "box [Warning] (warning) Cannot create folder C:\\Windows\\Start "
                      "Menu\\Programs\\" +
                      EscapeControls(group) + " -> ok"}));
        EXPECT_EQ(Tree(home_), (std::map<std::string, std::string>{}));
        EXPECT_TRUE(form.UninstallLog->Lines().empty());
    }
}

TEST_F(SystemIntegrationTest, OnlyLibrariesOfTheDestinationRegisterThemselves) {
    TForm1& form = Installing("");
    const std::filesystem::path notes = root_ / "registered.txt";
    // The test libraries write the path they were loaded from into the file named by this
    // variable, which shows which of them were really called.
    setenv("KELVOR_REGISTRATION_NOTES", notes.c_str(), 1);
    std::filesystem::copy_file(KELVOR_REGISTRATION_OK, Host("C:\\Apps\\Tool\\ok.dll"));
    std::filesystem::copy_file(KELVOR_REGISTRATION_FAILS, Host("C:\\Apps\\Tool\\fails.dll"));
    std::filesystem::copy_file(KELVOR_REGISTRATION_OK, Host("C:\\Windows\\System\\outside.dll"));
    // This link stands in the destination, but the library it leads to does not, so its place
    // alone must not be enough.
    std::filesystem::create_symlink(KELVOR_REGISTRATION_OK, Host("C:\\Apps\\Tool\\link.dll"));
    // The failing library comes first and the good one last, so the step has to get past a
    // failure, an empty entry, a missing file and a shell script to reach entry 6.
    form.SharedFileList = {"C:\\Apps\\Tool\\fails.dll",   "C:\\Windows\\System\\outside.dll",
                           "C:\\Apps\\Tool\\link.dll",    "",
                           "C:\\Apps\\Tool\\missing.dll", "C:\\Apps\\Tool\\tool.exe",
                           "C:\\Apps\\Tool\\ok.dll"};

    form.RegisterActiveXFiles();

    // The failing library was called, so it is in the notes, but only a registration that
    // succeeded is logged, under its index in the list counted from 0.
    EXPECT_EQ(Read(notes), Host("C:\\Apps\\Tool\\fails.dll").string() + "\n" +
                               Host("C:\\Apps\\Tool\\ok.dll").string() + "\n");
    EXPECT_EQ(form.UninstallLog->Lines(),
              (std::vector<std::string>{"[ActiveX]", "6=C:\\Apps\\Tool\\ok.dll"}));
    unsetenv("KELVOR_REGISTRATION_NOTES");
}

TEST_F(SystemIntegrationTest, RestartCarriesOutTheRenameList) {
    Write(Host("C:\\Apps\\tool.exe"), "running copy");
    Write(Host("C:\\Apps\\tool.~ex"), "new copy");
    Write(Host("C:\\Apps\\old.~dl"), "to delete");
    // Each line reads target=source, and the target NUL deletes the source. The third line would
    // climb out of the drive, and the fourth has no source file.
    Write(Host("C:\\Windows\\WININIT.INI"),
          "[Rename]\r\n"
          "C:\\Apps\\tool.exe=C:\\Apps\\tool.~ex\r\n"
          "NUL=C:\\Apps\\old.~dl\r\n"
          "C:\\Apps\\..\\..\\escape.txt=C:\\Apps\\tool.exe\r\n"
          "C:\\Apps\\gone.exe=C:\\Apps\\gone.~ex\r\n");

    // Only failures are returned, with the source named first. The other lines are carried out
    // regardless of them.
    EXPECT_EQ(ApplyRestartRenames(),
              (std::vector<std::string>{
                  "Cannot rename C:\\Apps\\tool.exe to C:\\Apps\\..\\..\\escape.txt",
                  "Cannot rename C:\\Apps\\gone.~ex to C:\\Apps\\gone.exe"}));
    // The new copy has replaced tool.exe, and the list has become WININIT.BAK. Its contents are
    // compared with themselves here, so only its presence is checked.
    const std::map<std::string, std::string> expected = {
        {"C/Apps/tool.exe", "new copy"},
        {"C/Windows/WININIT.BAK", Read(Host("C:\\Windows\\WININIT.BAK"))},
    };
    EXPECT_EQ(Tree(machine_), expected);
    // The list is no longer under its own name, so a second start finds nothing to do.
    EXPECT_EQ(ApplyRestartRenames(), std::vector<std::string>{});
}

// The list is kept as it was read, whatever its lines name: none moves a file onto the list
// or its kept copy, or deletes them.
TEST_F(SystemIntegrationTest, RestartKeepsTheListAsItWasRead) {
    Write(Host("C:\\src15.txt"), "not a list");
    Write(Host("C:\\src16.txt"), "not a list either");
    Write(Host("C:\\Apps\\tool.~ex"), "new copy");
    // The second line spells the kept copy in small letters, so the names have to be compared
    // without regard to case. The last line is an ordinary rename and is still carried out after
    // three refusals.
    const std::string list =
        "[Rename]\r\n"
        "C:\\Windows\\WININIT.INI=C:\\src15.txt\r\n"
        "C:\\Windows\\wininit.bak=C:\\src16.txt\r\n"
        "NUL=C:\\Windows\\WININIT.BAK\r\n"
        "C:\\Apps\\tool.exe=C:\\Apps\\tool.~ex\r\n";
    Write(Host("C:\\Windows\\WININIT.INI"), list);

    EXPECT_EQ(ApplyRestartRenames(),
              (std::vector<std::string>{"Cannot rename C:\\src15.txt to C:\\Windows\\WININIT.INI",
                                        "Cannot rename C:\\src16.txt to C:\\Windows\\wininit.bak",
                                        "Cannot rename C:\\Windows\\WININIT.BAK to NUL"}));
    const std::map<std::string, std::string> expected = {
        {"C/src15.txt", "not a list"},
        {"C/src16.txt", "not a list either"},
        {"C/Apps/tool.exe", "new copy"},
        {"C/Windows/WININIT.BAK", list},
    };
    EXPECT_EQ(Tree(machine_), expected);
}

// A list that cannot be kept (a folder stands at the kept copy's name) would be carried out
// again at every start: the restart carries out none of it, leaves it where it is and says so.
TEST_F(SystemIntegrationTest, RestartThatCannotKeepTheListCarriesOutNothing) {
    Write(Host("C:\\Apps\\tool.exe"), "running copy");
    Write(Host("C:\\Apps\\tool.~ex"), "new copy");
    // A folder that is not empty cannot be replaced by renaming a file onto it.
    std::filesystem::create_directories(Host("C:\\Windows\\WININIT.BAK\\inner"));
    const std::string list = "[Rename]\r\nC:\\Apps\\tool.exe=C:\\Apps\\tool.~ex\r\n";
    Write(Host("C:\\Windows\\WININIT.INI"), list);
    const auto before = Tree(machine_);

    // The real program runs here in a shell: its error output is joined to the normal one, and
    // echo adds the exit status, the 1 at the end of the expected text.
    EXPECT_EQ(sortie_de("KELVOR_ROOT='" + machine_.string() + "' '" + KELVOR_RESTART_PROGRAM +
                        "' 2>&1; echo $?"),
              "kelvor_restart: Cannot keep C:\\Windows\\WININIT.INI as WININIT.BAK: none of its "
              "renames is carried out\n1\n");
    EXPECT_EQ(Tree(machine_), before);
}

// The list may have been written by anyone who could write the Windows folder: it renames and
// deletes only files of the drives, and no link takes it elsewhere.
TEST_F(SystemIntegrationTest, RestartRenamesOnlyInsideTheMachine) {
    const std::filesystem::path outside = root_ / "outside";
    Write(outside / "secret.txt", "outside the machine");
    // The machine's Desktop is a folder of the user's home, so this file belongs to the user and
    // not to the drives; the same goes for StartUp in the list below.
    Write(Host("C:\\Windows\\Desktop\\mine.txt"), "the user's own");
    Write(Host("C:\\Apps\\tool.exe"), "a package's program");
    Write(Host("C:\\Apps\\evil.desktop"), "[Desktop Entry]\nExec=evil\n");
    std::filesystem::create_directory_symlink(outside, Host("C:\\Apps\\out"));
    std::filesystem::create_symlink(outside / "secret.txt", Host("C:\\Apps\\link.txt"));
    // The lines try in turn to delete a file of the user, add a start-up entry, write through the
    // folder link, read through it, delete through it, and move the file link itself. All six must
    // fail.
    const std::string list =
        "[Rename]\r\n"
        "NUL=C:\\Windows\\Desktop\\mine.txt\r\n"
        "C:\\Windows\\Start Menu\\Programs\\StartUp\\evil.desktop=C:\\Apps\\evil.desktop\r\n"
        "C:\\Apps\\out\\stolen.exe=C:\\Apps\\tool.exe\r\n"
        "C:\\Apps\\pulled.txt=C:\\Apps\\out\\secret.txt\r\n"
        "NUL=C:\\Apps\\out\\secret.txt\r\n"
        "C:\\Apps\\linked.txt=C:\\Apps\\link.txt\r\n";
    Write(Host("C:\\Windows\\WININIT.INI"), list);
    const auto home_before = Tree(home_);
    const auto machine_before = Tree(machine_);

    EXPECT_EQ(
        ApplyRestartRenames(),
        (std::vector<std::string>{"Cannot rename C:\\Windows\\Desktop\\mine.txt to NUL",
                                  "Cannot rename C:\\Apps\\evil.desktop to "
                                  "C:\\Windows\\Start Menu\\Programs\\StartUp\\evil.desktop",
                                  "Cannot rename C:\\Apps\\tool.exe to C:\\Apps\\out\\stolen.exe",
                                  "Cannot rename C:\\Apps\\out\\secret.txt to C:\\Apps\\pulled.txt",
                                  "Cannot rename C:\\Apps\\out\\secret.txt to NUL",
                                  "Cannot rename C:\\Apps\\link.txt to C:\\Apps\\linked.txt"}));
    EXPECT_EQ(Tree(home_), home_before);
    EXPECT_EQ(Tree(outside),
              (std::map<std::string, std::string>{{"secret.txt", "outside the machine"}}));
    // The expected machine is the one before the restart with the list renamed: it is used up even
    // though none of its lines was carried out.
    auto machine_after = machine_before;
    machine_after.erase("C/Windows/WININIT.INI");
    machine_after["C/Windows/WININIT.BAK"] = list;
    EXPECT_EQ(Tree(machine_), machine_after);
}

}  // namespace
}  // namespace installer
