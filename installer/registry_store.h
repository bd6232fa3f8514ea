#pragma once
// The stand-in machine's registry: one text file of our own under the machine's root, laid
// out like a registry export, a header line per key and a line per value:
//
//   REGEDIT4
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion]
//   "ProgramFilesDir"="C:\\Program Files"
//   @="the key's default value"
//   "C:\\Windows\\System\\lib.dll"=dword:00000001
//
// Texts are quoted with "\\" and "\"" escaped and control characters written as \xHH. Key
// and value names are matched without regard to case and keep the spelling of their first
// writer. Every change is one transaction: the file is read and written back under a lock on
// the root folder, through a temporary file renamed into place, so a change that fails leaves
// the store as it was and two installers never lose each other's writes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace installer {

// What the registry reports: a key that cannot be created or opened, a value that cannot be
// written or is not of the kind asked for, a store that cannot be read or written.
class RegistryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct RegistryValue {
    std::string name;  // empty: the key's default value
    bool is_integer = false;
    std::string text;
    uint32_t number = 0;
};

struct RegistryKey {
    std::string path;  // root name and key path: "HKEY_CURRENT_USER\Software\Firm"
    std::vector<RegistryValue> values;

    RegistryValue* Find(const std::string& name);
    const RegistryValue* Find(const std::string& name) const;
};

enum class RegistryRoot { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS };

const char* RootName(RegistryRoot root);
// False when the text is not exactly one of the four root names.
bool RootByName(const std::string& name, RegistryRoot& root);

// A key path below a root: parts separated by "\", none empty, "." or "..", longer than 255
// bytes or holding a control character. The empty path names the root itself.
bool IsValidKeyPath(const std::string& path);

class RegistryTree {
  public:
    // The keys that every machine has: the roots, the system's own keys with the program
    // folders, and the keys the installer counts on (App Paths, SharedDLLs, Uninstall).
    static RegistryTree Seeded();
    // Throws RegistryError when the text is not a store.
    static RegistryTree Parse(const std::string& text);
    std::string Text() const;

    // A key found or created stays where it is until the next key is created.
    RegistryKey* Find(const std::string& path);
    // Creates the key and every missing parent; the path must be valid.
    RegistryKey& Create(const std::string& path);

    const std::vector<RegistryKey>& Keys() const { return keys_; }

  private:
    std::vector<RegistryKey> keys_;
};

// <root>/registry.dat
std::filesystem::path RegistryStorePath();
// Writes the seeded store when the machine has none yet.
void SeedRegistryStore();
// The store as it stands (the seeded one when there is no file yet).
RegistryTree ReadRegistryStore();
// Reads the store, runs the change on it and writes it back, all under the lock. Throws
// RegistryError when the store cannot be read or written; an exception from the change
// writes nothing.
void ChangeRegistryStore(const std::function<void(RegistryTree&)>& change);

}  // namespace installer
