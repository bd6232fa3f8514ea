/*
 * Translates between the machine's Windows paths and host files, and answers questions about
 * drives, shell folders and locale. SetStandInRoot fills the shared globals and has to come first:
 * HostPath refuses every path while the root is empty. It also resets the code page, so
 * SetCodePage belongs after it. HostPath and WindowsPathOf are the two directions of one mapping,
 * and both look among the user's folders before falling back to the drives under the root.
 */
#include "installer/stand_in_system.h"

#include <sys/statvfs.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "installer/ins_file.h"
#include "installer/registry.h"

namespace installer {

namespace {

// A standard shell folder that stands for a folder of the user's desktop.
struct UserFolder {
    std::string windows_path;
    // "C:\Windows\Desktop" is kept as "c", "windows", "desktop". Comparing whole parts keeps
    // "C:\Windows\Desktop2" from matching it.
    std::vector<std::string> windows_parts;  // drive letter, then the folder's parts, lowered
    std::filesystem::path host;
};

std::filesystem::path g_root;
std::vector<UserFolder> g_user_folders;
ScriptEncoding g_code_page = ScriptEncoding::utf8;

struct ShellFolderValue {
    RegistryRoot root;
    const char* key;
    const char* name;
    const char* standard_folder;
};

constexpr const char* kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kCurrentVersion = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr RegistryRoot kUser = RegistryRoot::HKEY_CURRENT_USER;

// The position in this table is the index that GetShellFolder and DefaultShellFolder take, so
// inserting or reordering rows changes what existing indexes mean.
constexpr std::array<ShellFolderValue, 17> kShellFolderValues = {{
    {kUser, kShellFolders, "Programs", "C:\\Windows\\Start Menu\\Programs"},
    {kUser, kShellFolders, "Desktop", "C:\\Windows\\Desktop"},
    {kUser, kShellFolders, "Personal", "C:\\My Documents"},
    {kUser, kShellFolders, "Recent", "C:\\Windows\\Recent"},
    {kUser, kShellFolders, "SendTo", "C:\\Windows\\SendTo"},
    {kUser, kShellFolders, "Start Menu", "C:\\Windows\\Start Menu"},
    {kUser, kShellFolders, "Startup", "C:\\Windows\\Start Menu\\Programs\\StartUp"},
    {kUser, kShellFolders, "Templates", "C:\\Windows\\ShellNew"},
    {kUser, kShellFolders, "Fonts", "C:\\Windows\\Fonts"},
    {kUser, kShellFolders, "AppData", "C:\\Windows\\Application Data"},
    {kUser, kShellFolders, "Cache", "C:\\Windows\\Temporary Internet Files"},
    {kUser, kShellFolders, "Cookies", "C:\\Windows\\Cookies"},
    {kUser, kShellFolders, "Favorites", "C:\\Windows\\Favorites"},
    {kUser, kShellFolders, "History", "C:\\Windows\\History"},
    {kUser, kShellFolders, "NetHood", "C:\\Windows\\NetHood"},
    {RegistryRoot::HKEY_LOCAL_MACHINE, kCurrentVersion, "ProgramFilesDir", "C:\\Program Files"},
    {RegistryRoot::HKEY_LOCAL_MACHINE, kCurrentVersion, "CommonFilesDir",
     "C:\\Program Files\\Common Files"},
}};

// These values are row positions in kShellFolderValues and have to move with its rows.
enum ShellFolderIndex { kPrograms = 0, kDesktop = 1, kSendTo = 4, kStartMenu = 5, kStartup = 6 };

// Gives the letter in upper case, so "c:" and "C:" lead to the same drive folder, or 0 when the
// path does not start with a letter and a colon.
char DriveOf(const std::string& path) {
    if (path.size() < 2 || path[1] != ':') return 0;
    char letter = path[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

// The drive letter and the parts of a Windows path; no value when it is refused.
std::optional<std::vector<std::string>> WindowsParts(const std::string& windows_path) {
    char drive = DriveOf(windows_path);
    if (drive == 0) return std::nullopt;
    std::vector<std::string> parts = {std::string(1, drive)};
    std::string part;
    // Runs one step past the end, where a made-up separator closes the last part. "c:\Apps\\Tool"
    // gives "C", "Apps", "Tool", and "C:" alone gives just "C".
    for (size_t i = 2; i <= windows_path.size(); ++i) {
        char c = i < windows_path.size() ? windows_path[i] : '\\';
        // The scan starts after the drive's own colon, so one met here is a second one.
        if (c == ':') return std::nullopt;
        if (c != '\\' && c != '/') {
            part += c;
            continue;
        }
        // Only a whole part is tested, so a name such as "a..b" passes.
        if (part == "." || part == "..") return std::nullopt;
        if (!part.empty()) parts.push_back(part);
        part.clear();
    }
    return parts;
}

std::filesystem::path EnvironmentFolder(const char* name, const std::filesystem::path& fallback) {
    const char* value = std::getenv(name);
    // The freedesktop rules ignore a relative folder.
    return value && *value == '/' ? std::filesystem::path(value) : fallback;
}

// A user-dirs value, "$HOME/..." or an absolute path; empty for any other.
std::filesystem::path UserDirValue(const std::string& value, const std::filesystem::path& home) {
    // The rest is appended as text because it normally starts with "/", and joining it with the
    // path operator would discard home. With home /home/u, "$HOME/Desktop" becomes
    // /home/u/Desktop.
    if (value.rfind("$HOME", 0) == 0) return home.string() + value.substr(5);
    if (!value.empty() && value[0] == '/') return value;
    return {};
}

// The desktop folder as the XDG user-dirs convention finds it: XDG_DESKTOP_DIR of
// user-dirs.dirs, else the variable XDG_DESKTOP_DIR of the environment, else ~/Desktop.
std::filesystem::path DesktopFolder(const std::filesystem::path& config,
                                    const std::filesystem::path& home) {
    std::ifstream dirs(config / "user-dirs.dirs");
    const std::string key = "XDG_DESKTOP_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
        // The key ends in a quote itself. The length test keeps a line holding nothing but the key
        // from having its opening quote taken for the closing one.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        const auto folder =
            UserDirValue(line.substr(key.size(), line.size() - key.size() - 1), home);
        if (!folder.empty()) return folder;
    }
    const char* variable = std::getenv("XDG_DESKTOP_DIR");
    const auto folder = UserDirValue(variable ? variable : "", home);
    return folder.empty() ? home / "Desktop" : folder;
}

// Pairs four standard Windows folders with host folders. The order matters to WindowsPathOf:
// Programs and Start Menu share one host folder, and the first listed supplies the name.
std::vector<UserFolder> UserFoldersFromEnvironment() {
    const std::filesystem::path home = EnvironmentFolder("HOME", "/tmp");
    const std::filesystem::path data = EnvironmentFolder("XDG_DATA_HOME", home / ".local/share");
    const std::filesystem::path config = EnvironmentFolder("XDG_CONFIG_HOME", home / ".config");
    // The start menu and its programs folder are the same menu here.
    const std::pair<int, std::filesystem::path> folders[] = {
        {kPrograms, data / "applications"},
        {kStartMenu, data / "applications"},
        {kStartup, config / "autostart"},
        {kDesktop, DesktopFolder(config, home)},
    };
    std::vector<UserFolder> user_folders;
    for (const auto& [index, host] : folders) {
        const std::string windows_path = DefaultShellFolder(index);
        // Dereferencing without a test relies on the table holding well-formed drive paths for
        // these rows.
        std::vector<std::string> parts = *WindowsParts(windows_path);
        for (std::string& part : parts) part = LowerAscii(part);
        user_folders.push_back({windows_path, parts, host});
    }
    return user_folders;
}

}  // namespace

std::filesystem::path StandInRootFromEnvironment() {
    // A variable that is set but empty counts as not set.
    if (const char* root = std::getenv("KELVOR_ROOT"); root && *root) return root;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "/tmp") / ".local/share/kelvor";
}

void SetStandInRoot(const std::filesystem::path& root) {
    // Made absolute once, so a later change of the working directory does not move the root, and
    // normalized because WindowsPathOf compares paths by their text.
    g_root = std::filesystem::absolute(root).lexically_normal();
    g_user_folders = UserFoldersFromEnvironment();
    g_code_page = ScriptEncoding::utf8;
}

void SetCodePage(ScriptEncoding encoding) {
    g_code_page = encoding;
}

ScriptEncoding CodePage() {
    return g_code_page;
}

std::string HostName(const std::string& windows_name) {
    // The result depends on the code page in force at the call, so the same bytes may give another
    // name after SetCodePage.
    return ShownText(windows_name, g_code_page);
}

const std::filesystem::path& StandInRoot() {
    return g_root;
}

std::string WindowsFolder() {
    return "C:\\Windows";
}
std::string SystemFolder() {
    return "C:\\Windows\\System";
}
std::string TempFolder() {
    return "C:\\Windows\\Temp\\";
}

std::string DefaultShellFolder(int index) {
    if (index < 0 || index >= static_cast<int>(kShellFolderValues.size())) return "";
    return kShellFolderValues[index].standard_folder;
}

std::string GetShellFolder(int index) {
    if (index < 0 || index >= static_cast<int>(kShellFolderValues.size())) return "";
    const ShellFolderValue& value = kShellFolderValues[index];
    TRegistry registry;
    registry.RootKey = value.root;
    std::string folder;
    // A key that does not open leaves the text empty, just like an empty value, and both end in
    // the standard folder.
    if (registry.OpenKeyReadOnly(value.key)) folder = registry.ReadString(value.name);
    return folder.empty() ? value.standard_folder : folder;
}

void PrepareStandInMachine() {
    std::filesystem::create_directories(g_root);
    // Seeding comes before the loop because GetShellFolder reads the registry.
    SeedRegistryStore();
    for (const std::string& folder : {SystemFolder(), TempFolder(), GetShellFolder(kPrograms),
                                      GetShellFolder(kSendTo), GetShellFolder(16)}) {
        // A folder that HostPath refuses, such as a registry value without a drive, is skipped and
        // not created.
        if (auto host = HostPath(folder)) std::filesystem::create_directories(*host);
    }
}

std::optional<std::filesystem::path> HostPath(const std::string& windows_path) {
    auto parts = WindowsParts(windows_path);
    if (!parts || g_root.empty()) return std::nullopt;
    // The user's folder that stands for the longest leading part of the path, if any.
    const UserFolder* found = nullptr;
    // The longest match wins whatever the list order. "C:\Windows\Start Menu\Programs\StartUp\a"
    // matches Start Menu with 3 parts, Programs with 4 and StartUp with 5, so it lands in the
    // autostart folder.
    for (const UserFolder& folder : g_user_folders) {
        const size_t n = folder.windows_parts.size();
        if (n > parts->size() || (found && n <= found->windows_parts.size())) continue;
        bool same = true;
        for (size_t i = 0; i < n && same; ++i)
            same = LowerAscii((*parts)[i]) == folder.windows_parts[i];
        if (same) found = &folder;
    }
    std::filesystem::path host = found ? found->host : g_root / (*parts)[0];
    // Starts after the parts already replaced: for "C:\Windows\Desktop\a.txt" three are covered by
    // the desktop folder and only "a.txt" is added. Without a match only the drive is covered.
    for (size_t i = found ? found->windows_parts.size() : 1; i < parts->size(); ++i) {
        host /= HostName((*parts)[i]);
    }
    return host;
}

std::string WindowsPathOf(const std::filesystem::path& host_path) {
    // A name the code page cannot spell would come back as another file, and one that holds a
    // separator of the machine's paths ("\" or ":") would name other folders, or no path.
    bool spelled = true;
    // Once one part fails, spelled stays false. The path is still built to its end and then
    // dropped for an empty result.
    auto windows_name = [&](const std::filesystem::path& part) {
        spelled = spelled && CanSpell(part.string(), g_code_page) &&
                  part.string().find_first_of("\\:") == std::string::npos;
        return ScriptText(part.string(), g_code_page);
    };
    const std::filesystem::path absolute = std::filesystem::absolute(host_path).lexically_normal();
    // A path inside one of the user's folders is named by the shell folder that stands for the
    // innermost of them (the first listed when two are the same folder).
    const UserFolder* found = nullptr;
    std::filesystem::path inside;
    for (const UserFolder& folder : g_user_folders) {
        const std::filesystem::path relative = absolute.lexically_relative(folder.host);
        // An empty result means the two paths cannot be related, and a leading ".." means the file
        // lies outside this folder. The folder itself gives ".", which is accepted here and
        // skipped when the parts are added.
        if (relative.empty() || *relative.begin() == "..") continue;
        // Depth is the number of path elements. At equal depth the earlier entry stays, so the
        // shared applications folder comes back as Programs, not as Start Menu.
        if (found && std::distance(folder.host.begin(), folder.host.end()) <=
                         std::distance(found->host.begin(), found->host.end())) {
            continue;
        }
        found = &folder;
        inside = relative;
    }
    if (found) {
        std::string path = found->windows_path;
        for (const auto& part : inside) {
            if (part.empty() || part == ".") continue;
            path += '\\';
            path += windows_name(part);
        }
        return spelled ? path : "";
    }
    std::filesystem::path relative = absolute.lexically_relative(g_root);
    auto part = relative.begin();
    // Has to precede the dereference below, since an empty relative path has no first part.
    if (g_root.empty() || part == relative.end()) return "";
    std::string drive = part->string();
    // The first part under the root has to be a drive letter. With root /r, /r/C/Apps gives
    // "C:\Apps", while /r itself gives "." and a path outside gives "..", both refused.
    if (drive.size() != 1 || !DriveOf(drive + ":")) return "";
    std::string path = drive;
    path += ':';
    for (++part; part != relative.end(); ++part) {
        if (part->empty()) continue;
        path += '\\';
        path += windows_name(*part);
    }
    return spelled ? path : "";
}

std::optional<uint64_t> DriveFreeBytes(char drive_letter) {
    std::string drive = std::string(1, drive_letter) + ":";
    std::optional<std::filesystem::path> folder = HostPath(drive);
    std::error_code error;
    if (!folder || !std::filesystem::is_directory(*folder, error)) return std::nullopt;
    // A stated size wins over the real one. HostPath has accepted the drive by now, so DriveOf
    // gives a letter, in upper case: 'c' reads C.free. Content that does not parse as a number
    // falls through to the file system's figure.
    if (std::ifstream stated(g_root / (std::string(1, DriveOf(drive)) + ".free")); stated) {
        uint64_t bytes;
        if (stated >> bytes) return bytes;
    }
    struct statvfs info;
    if (statvfs(folder->c_str(), &info) != 0) return std::nullopt;
    // Widened before multiplying, as the product can pass 32 bits: 2,000,000 blocks of 4096 bytes
    // are 8,192,000,000.
    return uint64_t(info.f_bavail) * info.f_frsize;
}

bool ListedAsInUse(const std::string& windows_path) {
    std::ifstream list(g_root / "in_use.dat");
    std::string line;
    while (std::getline(list, line)) {
        // Lines may end in CR LF, and getline removes only the LF. A list that cannot be opened
        // gives no lines, so nothing counts as in use.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (SameTextIgnoringCase(DisplayText(line), HostName(windows_path))) return true;
    }
    return false;
}

bool IsFrenchSystem() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is not empty decides alone: with LC_ALL=en_US and LANG=fr_FR the
        // answer is false.
        if (value && *value) return std::string(value).rfind("fr", 0) == 0;
    }
    return false;
}

}  // namespace installer
