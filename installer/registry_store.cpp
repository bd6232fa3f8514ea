/*
 * Keeps the registry as one text file in the machine's root folder and works on it as a tree held
 * in memory. A transaction takes the StoreLock, loads and parses the file, lets the caller read or
 * change the tree, and after a change writes the whole text back. The Unlocked functions rely on
 * their caller holding that lock. Keys lie in one flat sequence, each followed by the keys below
 * it, and names are compared without regard to case. Text and Parse are counterparts, so a change
 * to the format must be made in both.
 */
#include "installer/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "installer/folders.h"
#include "installer/ins_file.h"
#include "installer/plain_text.h"
#include "installer/safe_write.h"
#include "installer/stand_in_system.h"

namespace installer {

namespace {

constexpr const char* kHeader = "REGEDIT4";
// The limit is for each part between backslashes, in bytes, not for the whole path.
constexpr size_t kMaxKeyPart = 255;
// RootName and RootByName convert between position and RegistryRoot by a cast, so the order must
// be that of the enumeration.
constexpr std::array<const char*, 4> kRootNames = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                                   "HKEY_LOCAL_MACHINE", "HKEY_USERS"};
constexpr const char* kCurrentVersion =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

// Control bytes are written as codes because the file is read line by line: a raw line feed in a
// value would split its line. C:\A becomes "C:\\A" and a line feed becomes \x0A.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            // Four characters and the closing zero.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted text from `at`; moves `at` past the closing quote. False when malformed.
bool Unquote(const std::string& line, size_t& at, std::string& text) {
    if (at >= line.size() || line[at] != '"') return false;
    text.clear();
    for (++at; at < line.size(); ++at) {
        char c = line[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash at the end of the line has nothing to escape, so the text is malformed.
        if (++at >= line.size()) return false;
        if (line[at] == '\\' || line[at] == '"') {
            text += line[at];
        } else if (line[at] == 'x' && at + 2 < line.size() && HexDigit(line[at + 1]) >= 0 &&
                   HexDigit(line[at + 2]) >= 0) {
            // For \x0A this is 0 * 16 + 10, the line feed.
            text += static_cast<char>(HexDigit(line[at + 1]) * 16 + HexDigit(line[at + 2]));
            // Stops on the second digit; the loop's own step moves past it.
            at += 2;
        } else {
            return false;
        }
    }
    return false;
}

// Takes "name"="text", "name"=dword:digits, or "@" in place of the name for the value with the
// empty name. When it returns false the value may be half filled, so the caller must drop it.
bool ParseValue(const std::string& line, RegistryValue& value) {
    size_t at = 0;
    if (line.rfind("@=", 0) == 0) {
        value.name.clear();
        // Both ways of reading the name leave the position on the "=".
        at = 1;
    } else if (!Unquote(line, at, value.name) || at >= line.size() || line[at] != '=') {
        return false;
    }
    ++at;
    if (line.compare(at, 6, "dword:") == 0) {
        const std::string digits = line.substr(at + 6);
        // Eight digits are the most that 32 bits hold, so the sum below cannot overflow; 0000000f
        // gives 15.
        if (digits.empty() || digits.size() > 8) return false;
        value.is_integer = true;
        value.number = 0;
        for (char c : digits) {
            if (HexDigit(c) < 0) return false;
            value.number = value.number * 16 + static_cast<uint32_t>(HexDigit(c));
        }
        return true;
    }
    value.is_integer = false;
    // The closing quote must end the line; anything after it makes the line malformed.
    return Unquote(line, at, value.text) && at == line.size();
}

std::string RootOf(const std::string& path) {
    return path.substr(0, path.find('\\'));
}

std::string BelowRoot(const std::string& path) {
    size_t slash = path.find('\\');
    return slash == std::string::npos ? "" : path.substr(slash + 1);
}

// The root's name must match exactly, case included; a root alone passes, since the path below it
// is then empty.
bool IsValidPath(const std::string& path) {
    RegistryRoot root;
    return RootByName(RootOf(path), root) && IsValidKeyPath(BelowRoot(path));
}

// Holds the lock on the machine's root folder for one transaction.
class StoreLock {
  public:
    explicit StoreLock(bool exclusive) {
        // Locking the folder works even before the store file exists. O_CLOEXEC keeps the handle
        // out of programs the installer starts, which would otherwise go on holding the lock.
        handle_ = open(StandInRoot().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle_ < 0 || flock(handle_, exclusive ? LOCK_EX : LOCK_SH) != 0) {
            // The destructor does not run for an object whose constructor throws, so the handle is
            // closed here.
            if (handle_ >= 0) close(handle_);
            throw RegistryError("Cannot lock the registry store " + RegistryStorePath().string());
        }
    }
    // Closing the handle releases the lock.
    ~StoreLock() { close(handle_); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

  private:
    int handle_;
};

RegistryTree LoadUnlocked() {
    const std::filesystem::path file = RegistryStorePath();
    std::error_code error;
    // A missing store reads as the seeded one, without being written.
    if (!std::filesystem::exists(file, error)) return RegistryTree::Seeded();
    std::ifstream in(file, std::ios::binary);
    if (!std::filesystem::is_regular_file(file, error) || !in) {
        throw RegistryError("Cannot read the registry store " + file.string());
    }
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) throw RegistryError("Cannot read the registry store " + file.string());
    return RegistryTree::Parse(text);
}

void SaveUnlocked(const RegistryTree& tree) {
    try {
        WriteFileReplacing(RegistryStorePath(), tree.Text());
    } catch (const std::exception&) {
        throw RegistryError("Cannot write the registry store " + RegistryStorePath().string());
    }
}

}  // namespace

RegistryValue* RegistryKey::Find(const std::string& name) {
    for (RegistryValue& value : values) {
        if (SameTextIgnoringCase(value.name, name)) return &value;
    }
    return nullptr;
}

const RegistryValue* RegistryKey::Find(const std::string& name) const {
    return const_cast<RegistryKey*>(this)->Find(name);
}

const char* RootName(RegistryRoot root) {
    return kRootNames[static_cast<size_t>(root)];
}

// When no name matches, root is left unset and must not be used.
bool RootByName(const std::string& name, RegistryRoot& root) {
    for (size_t i = 0; i < kRootNames.size(); ++i) {
        if (name == kRootNames[i]) {
            root = static_cast<RegistryRoot>(i);
            return true;
        }
    }
    return false;
}

// Walks the parts between backslashes, each of which must pass. "A\B" is checked as "A" and then
// "B", while "A\" fails on the empty part at its end.
bool IsValidKeyPath(const std::string& path) {
    if (path.empty()) return true;
    size_t start = 0;
    while (true) {
        size_t end = path.find('\\', start);
        // For the last part the count is huge and substr cuts it at the end of the path.
        const std::string part = path.substr(start, end - start);
        if (!IsPlainName(part) || part.size() > kMaxKeyPart || HasControlCharacter(part)) {
            return false;
        }
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

RegistryTree RegistryTree::Seeded() {
    RegistryTree tree;
    for (const char* root : kRootNames) tree.Create(root);
    tree.Create("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer");
    RegistryKey& current_version = tree.Create(kCurrentVersion);
    // Both values go in before the next Create, which inserts into the same sequence of keys that
    // this reference points into.
    current_version.values.push_back({"ProgramFilesDir", false, DefaultShellFolder(15), 0});
    current_version.values.push_back({"CommonFilesDir", false, DefaultShellFolder(16), 0});
    for (const char* key : {"App Paths", "SharedDLLs", "Uninstall"}) {
        tree.Create(std::string(kCurrentVersion) + "\\" + key);
    }
    tree.Create("HKEY_USERS\\.DEFAULT");
    return tree;
}

// Strict on purpose of keeping data: a line it cannot read raises an error with its number, since
// a line passed over would be lost at the next save. A key listed twice is merged, and of a value
// listed twice the last one counts.
RegistryTree RegistryTree::Parse(const std::string& text) {
    RegistryTree tree;
    RegistryKey* key = nullptr;
    bool header_seen = false;
    size_t number = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Blank lines count too, so the number in the message is the one an editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::string damaged =
            "The registry store is damaged at line " + std::to_string(number);
        if (!header_seen) {
            if (line != kHeader) throw RegistryError(damaged);
            header_seen = true;
        } else if (line.front() == '[' && line.back() == ']') {
            const std::string path = line.substr(1, line.size() - 2);
            if (!IsValidPath(path)) throw RegistryError(damaged);
            key = &tree.Create(path);
        } else {
            RegistryValue value;
            // A value before the first key line belongs nowhere and counts as damage.
            if (!key || !ParseValue(line, value)) throw RegistryError(damaged);
            if (RegistryValue* known = key->Find(value.name)) {
                *known = value;
            } else {
                key->values.push_back(value);
            }
        }
    }
    if (!header_seen) throw RegistryError("The registry store is empty");
    // Roots that the file does not list are added, so lookups of a root succeed.
    for (const char* root : kRootNames) tree.Create(root);
    return tree;
}

std::string RegistryTree::Text() const {
    std::string text = std::string(kHeader) + "\n";
    for (const RegistryKey& key : keys_) {
        text += "\n[" + key.path + "]\n";
        for (const RegistryValue& value : key.values) {
            text += value.name.empty() ? "@" : Quoted(value.name);
            if (value.is_integer) {
                // Eight digits and the closing zero.
                char digits[9];
                std::snprintf(digits, sizeof digits, "%08x", value.number);
                text += std::string("=dword:") + digits + "\n";
            } else {
                text += '=';
                text += Quoted(value.text);
                text += '\n';
            }
        }
    }
    return text;
}

RegistryKey* RegistryTree::Find(const std::string& path) {
    for (RegistryKey& key : keys_) {
        if (SameTextIgnoringCase(key.path, path)) return &key;
    }
    return nullptr;
}

// Returns the key, adding it and its missing parents if needed. The call for the parent goes up
// one level at a time and ends at a known key or at a name without a backslash, which is added at
// the end.
RegistryKey& RegistryTree::Create(const std::string& path) {
    if (RegistryKey* known = Find(path)) return *known;
    const size_t slash = path.rfind('\\');
    if (slash == std::string::npos) {
        keys_.push_back({path, {}});
        return keys_.back();
    }
    // A new key goes at the end of its parent's keys, so the text reads as a tree.
    const std::string parent = Create(path.substr(0, slash)).path;
    // The backslash at the end keeps R\AB from counting as a key below R\A.
    const std::string below = LowerAscii(parent + "\\");
    auto at = keys_.begin();
    while (at != keys_.end() && !SameTextIgnoringCase(at->path, parent)) ++at;
    // With R, R\A, R\A\X and R\B present, a new R\A\Y passes R\A\X, stops at R\B and goes in
    // before it.
    for (++at; at != keys_.end() && LowerAscii(at->path).rfind(below, 0) == 0;) ++at;
    return *keys_.insert(at, {path, {}});
}

std::filesystem::path RegistryStorePath() {
    return StandInRoot() / "registry.dat";
}

void SeedRegistryStore() {
    // Exclusive before the check, so of two installers starting together only one writes the seed;
    // an existing store is left alone.
    StoreLock lock(true);
    std::error_code error;
    if (!std::filesystem::exists(RegistryStorePath(), error)) SaveUnlocked(RegistryTree::Seeded());
}

// Returns a copy of the store's state: changes made to it are not saved.
RegistryTree ReadRegistryStore() {
    StoreLock lock(false);
    return LoadUnlocked();
}

// The lock spans loading and saving, so no other transaction's change is lost in between. If the
// change throws, nothing is saved. The change must not call the store's functions itself: they
// would wait for the lock that is held here.
void ChangeRegistryStore(const std::function<void(RegistryTree&)>& change) {
    StoreLock lock(true);
    RegistryTree tree = LoadUnlocked();
    change(tree);
    SaveUnlocked(tree);
}

}  // namespace installer
