#pragma once
// The registry object the installer works with: a root, one open key at a time, and the reads
// and writes of string and integer values, each write a transaction on the machine's store.
// Key paths are taken below the root; a path the store refuses (an empty, "." or ".." part,
// a leading "\") raises RegistryError, so no entry of a setup script leaves its root.
#include <cstdint>
#include <string>

#include "installer/registry_store.h"

namespace installer {

class TRegistry {
  public:
    RegistryRoot RootKey = RegistryRoot::HKEY_CURRENT_USER;

    // Creates the key with its missing parents; true when it exists afterwards. Throws
    // RegistryError when it cannot be created.
    bool CreateKey(const std::string& key);
    // Makes the key the current one, creating it when asked; false when it does not exist and
    // may not be created.
    bool OpenKey(const std::string& key, bool can_create);
    bool OpenKeyReadOnly(const std::string& key);
    bool KeyExists(const std::string& key) const;
    void CloseKey();

    // Values of the current key (the root itself when no key is open).
    bool ValueExists(const std::string& name) const;
    // The text of a string value, "" for a missing one; throws for an integer value.
    std::string ReadString(const std::string& name) const;
    // Throws for a missing value or one that is not an integer.
    int32_t ReadInteger(const std::string& name) const;
    void WriteString(const std::string& name, const std::string& value);
    void WriteInteger(const std::string& name, int32_t value);

  private:
    // Root name and key path; throws RegistryError when the path is refused.
    std::string FullPath(const std::string& key) const;
    std::string CurrentPath() const;
    void WriteValue(const RegistryValue& value);
    const RegistryValue* ReadValue(const RegistryTree& tree, const std::string& name) const;

    std::string current_;  // key path below the root; empty: the root
    bool read_only_ = false;
};

}  // namespace installer
