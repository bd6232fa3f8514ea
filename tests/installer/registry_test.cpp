// The machine's registry store: its text, its names without regard to case, its refusals, and
// writes that either happen whole or not at all.
#include <gtest/gtest.h>

#include "installer/registry.h"
#include "installer/stand_in_system.h"
#include "package_fixture.h"

namespace installer {
namespace {

using RegistryTest = PackageTest;

// Each section header is searched for with the line break before it, so it matches only at the
// start of a line. Backslashes are doubled in the store, hence four in the C++ text for one in the
// path.
TEST_F(RegistryTest, MachineStartsWithTheKeysEveryMachineHas) {
    const std::string text = Read(RegistryStorePath());
    for (const char* line :
         {"REGEDIT4\n", "\n[HKEY_CLASSES_ROOT]\n", "\n[HKEY_USERS\\.DEFAULT]\n",
          "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
          "\"ProgramFilesDir\"=\"C:\\\\Program Files\"\n"
          "\"CommonFilesDir\"=\"C:\\\\Program Files\\\\Common Files\"\n",
          "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs]\n",
          "\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer]\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // Preparing the machine again keeps what the store holds.
    TRegistry registry;
    registry.OpenKey("Software\\Kept", true);
    PrepareStandInMachine();
    // The path counts from the root, not from Software\Kept, which this object still has open.
    EXPECT_TRUE(registry.KeyExists("SOFTWARE\\KEPT"));
}

TEST_F(RegistryTest, ValuesReadBackWithoutRegardToCase) {
    TRegistry registry;
    registry.RootKey = RegistryRoot::HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(registry.OpenKey("Software\\Firm\\Tool", true));
    registry.WriteString("", "default");
    registry.WriteString("Path", "C:\\Apps\\\"quoted\"\x01;=[x]");
    registry.WriteInteger("C:\\Windows\\System\\lib.dll", -1);
    // PATH names the value already written as Path, so this replaces its text and adds no second
    // value. The store text checked below must keep the old spelling and the old place, before the
    // library's count.
    registry.WriteString("PATH", "replaced");
    registry.CloseKey();

    TRegistry other;
    other.RootKey = RegistryRoot::HKEY_LOCAL_MACHINE;
    EXPECT_TRUE(other.KeyExists("SOFTWARE\\firm"));
    EXPECT_FALSE(other.KeyExists("Software\\Tool"));
    ASSERT_TRUE(other.OpenKeyReadOnly("software\\FIRM\\tool"));
    EXPECT_EQ(other.ReadString(""), "default");
    EXPECT_EQ(other.ReadString("path"), "replaced");
    EXPECT_EQ(other.ReadInteger("c:\\windows\\system\\LIB.DLL"), -1);
    EXPECT_EQ(other.ReadString("missing"), "");
    // A value reads back only as the type it was written with: text as a number and a number as
    // text both throw, while a missing name reads as empty text.
    EXPECT_THROW(other.ReadInteger("Path"), RegistryError);
    EXPECT_THROW(other.ReadString("C:\\Windows\\System\\lib.dll"), RegistryError);
    EXPECT_THROW(other.WriteString("Path", "read only"), RegistryError);

    // The other roots do not see the key; the text keeps the first spelling of each name.
    other.RootKey = RegistryRoot::HKEY_CURRENT_USER;
    EXPECT_FALSE(other.KeyExists("Software\\Firm"));
    const std::string text = Read(RegistryStorePath());
    // The number -1 is stored as its 32 bits in two's complement, ffffffff, and the value without
    // a name as @.
    EXPECT_NE(text.find("[HKEY_LOCAL_MACHINE\\Software\\Firm\\Tool]\n"
                        "@=\"default\"\n"
                        "\"Path\"=\"replaced\"\n"
                        "\"C:\\\\Windows\\\\System\\\\lib.dll\"=dword:ffffffff\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(RegistryTree::Parse(text).Text(), text);
}

TEST_F(RegistryTest, TextsSurviveTheStore) {
    TRegistry registry;
    registry.OpenKey("Software", false);
    // The first three characters, a\b, become the value's name. Control bytes are stored as \x and
    // two digits, so a line break cannot split the line; in \x09e the e is already the next
    // character, though it too is a hexadecimal digit.
    const std::string awkward = "a\\b\"c\r\nd\te\x7F\xE9]";
    registry.WriteString(awkward.substr(0, 3), awkward);
    EXPECT_EQ(registry.ReadString("a\\b"), awkward);
    EXPECT_NE(
        Read(RegistryStorePath()).find("\"a\\\\b\"=\"a\\\\b\\\"c\\x0D\\x0Ad\\x09e\\x7F\xE9]\""),
        std::string::npos);
}

TEST_F(RegistryTest, PathsThatLeaveTheirRootAreRefusedAndChangeNothing) {
    const std::string before = Read(RegistryStorePath());
    TRegistry registry;
    // In the last key \a is the C++ escape for byte 7, so it stands for control bytes; the others
    // have a part that is empty, a dot or two dots.
    for (const char* key : {"Software\\..\\..\\HKEY_LOCAL_MACHINE\\Run", "\\Software\\Firm",
                            "Software\\\\Firm", "Software\\.", "Software\\Firm\\", "Bell\a"}) {
        EXPECT_THROW(registry.CreateKey(key), RegistryError) << key;
        EXPECT_THROW(registry.OpenKey(key, true), RegistryError) << key;
        EXPECT_THROW(registry.KeyExists(key), RegistryError) << key;
    }
    EXPECT_THROW(registry.CreateKey(std::string(256, 'k')), RegistryError);
    EXPECT_THROW(registry.WriteString("na\nme", "value"), RegistryError);
    EXPECT_EQ(Read(RegistryStorePath()), before);
}

TEST_F(RegistryTest, StoreThatCannotBeReadOrWrittenIsAnError) {
    TRegistry registry;
    // The store changes behind an object that already exists, so each call has to read it anew to
    // notice.
    Write(RegistryStorePath(), "REGEDIT4\n\n\"value before any key\"=\"x\"\n");
    EXPECT_THROW(registry.KeyExists("Software"), RegistryError);
    Write(RegistryStorePath(), "not a registry\n");
    EXPECT_THROW(registry.CreateKey("Software\\Firm"), RegistryError);
    Write(RegistryStorePath(), "REGEDIT4\n[HKEY_ELSEWHERE\\x]\n");
    EXPECT_THROW(registry.OpenKeyReadOnly("Software"), RegistryError);

    std::filesystem::remove(RegistryStorePath());
    std::filesystem::create_directory(RegistryStorePath());
    EXPECT_THROW(registry.CreateKey("Software\\Firm"), RegistryError);
    // The failed write must not leave a partly written file inside the folder either.
    EXPECT_TRUE(std::filesystem::is_empty(RegistryStorePath()));
}

}  // namespace
}  // namespace installer
