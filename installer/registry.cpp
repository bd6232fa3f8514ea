/*
 * Gives the installer a registry with one current key, on top of the store's transactions. No
 * handle stays open: the current key is only a path, joined with RootKey again at each access, so
 * changing RootKey while a key is open points the same path at another root. Reads load a fresh
 * tree each time, and changes load, edit and save the store in one transaction.
 */
#include "installer/registry.h"

#include "installer/plain_text.h"

namespace installer {

std::string TRegistry::FullPath(const std::string& key) const {
    std::string path = RootName(RootKey);
    // The check comes before the joining, so a refused path reaches neither a lookup nor a change.
    // An empty key is accepted and means the root itself.
    if (!IsValidKeyPath(key)) throw RegistryError("Invalid registry key " + path + "\\" + key);
    return key.empty() ? path : path + "\\" + key;
}

std::string TRegistry::CurrentPath() const {
    return FullPath(current_);
}

bool TRegistry::CreateKey(const std::string& key) {
    std::string path;
    try {
        path = FullPath(key);
    } catch (const RegistryError&) {
        // The same refusal is reported again as a failed creation, so the message names what was
        // attempted. The current key is not touched by this method.
        throw RegistryError("Cannot create registry key " + std::string(RootName(RootKey)) + "\\" +
                            key);
    }
    ChangeRegistryStore([&](RegistryTree& tree) { tree.Create(path); });
    return true;
}

bool TRegistry::OpenKey(const std::string& key, bool can_create) {
    const std::string path = FullPath(key);
    if (can_create) {
        // Create leaves an existing key as it is, so this serves for both cases.
        ChangeRegistryStore([&](RegistryTree& tree) { tree.Create(path); });
    } else if (!KeyExists(key)) {
        return false;
    }
    // Set only after success: a failed open leaves the earlier key current, with its read-only
    // state.
    current_ = key;
    read_only_ = false;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key) {
    if (!KeyExists(key)) return false;
    current_ = key;
    read_only_ = true;
    return true;
}

bool TRegistry::KeyExists(const std::string& key) const {
    const std::string path = FullPath(key);
    RegistryTree tree = ReadRegistryStore();
    return tree.Find(path) != nullptr;
}

void TRegistry::CloseKey() {
    current_.clear();
    read_only_ = false;
}

// The pointer returned leads into the caller's tree and is good only as long as that tree lives,
// which is why the callers keep theirs in a local variable. The cast is there to reach the
// non-const Find, which changes nothing.
const RegistryValue* TRegistry::ReadValue(const RegistryTree& tree, const std::string& name) const {
    const RegistryKey* key = const_cast<RegistryTree&>(tree).Find(CurrentPath());
    return key ? key->Find(name) : nullptr;
}

bool TRegistry::ValueExists(const std::string& name) const {
    const RegistryTree tree = ReadRegistryStore();
    return ReadValue(tree, name) != nullptr;
}

std::string TRegistry::ReadString(const std::string& name) const {
    const RegistryTree tree = ReadRegistryStore();
    const RegistryValue* value = ReadValue(tree, name);
    if (!value) return "";
    if (value->is_integer) throw RegistryError("Registry value " + name + " is not a text");
    return value->text;
}

int32_t TRegistry::ReadInteger(const std::string& name) const {
    const RegistryTree tree = ReadRegistryStore();
    const RegistryValue* value = ReadValue(tree, name);
    if (!value || !value->is_integer) {
        throw RegistryError("Registry value " + name + " is not a number");
    }
    // The store holds 32 unsigned bits, so ffffffff comes back as -1, matching the cast in
    // WriteInteger.
    return static_cast<int32_t>(value->number);
}

void TRegistry::WriteValue(const RegistryValue& value) {
    if (read_only_ || HasControlCharacter(value.name)) {
        throw RegistryError("Cannot write registry value " + value.name);
    }
    const std::string path = CurrentPath();
    ChangeRegistryStore([&](RegistryTree& tree) {
        // Create instead of Find brings the key back if it has gone from the store since it was
        // opened.
        RegistryKey& key = tree.Create(path);
        if (RegistryValue* known = key.Find(value.name)) {
            // The name keeps its stored spelling: writing "PATH" over "Path" changes the value but
            // not the name. All three fields are copied, so a change of type leaves no old content
            // behind.
            known->is_integer = value.is_integer;
            known->text = value.text;
            known->number = value.number;
        } else {
            key.values.push_back(value);
        }
    });
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    WriteValue({name, false, value, 0});
}

void TRegistry::WriteInteger(const std::string& name, int32_t value) {
    WriteValue({name, true, "", static_cast<uint32_t>(value)});
}

}  // namespace installer
