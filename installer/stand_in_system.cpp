#include "installer/stand_in_system.h"

#include <sys/statvfs.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "installer/ins_file.h"

namespace installer {

namespace {

std::filesystem::path g_root;

char DriveOf(const std::string& path) {
    if (path.size() < 2 || path[1] != ':') return 0;
    char letter = path[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

}  // namespace

std::filesystem::path StandInRootFromEnvironment() {
    if (const char* root = std::getenv("KELVOR_ROOT"); root && *root) return root;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "/tmp") / ".local/share/kelvor";
}

void SetStandInRoot(const std::filesystem::path& root) {
    g_root = std::filesystem::absolute(root).lexically_normal();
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

std::string GetShellFolder(int index) {
    static const std::array<const char*, 17> kFolders = {
        "C:\\Windows\\Start Menu\\Programs",
        "C:\\Windows\\Desktop",
        "C:\\My Documents",
        "C:\\Windows\\Recent",
        "C:\\Windows\\SendTo",
        "C:\\Windows\\Start Menu",
        "C:\\Windows\\Start Menu\\Programs\\StartUp",
        "C:\\Windows\\ShellNew",
        "C:\\Windows\\Fonts",
        "C:\\Windows\\Application Data",
        "C:\\Windows\\Temporary Internet Files",
        "C:\\Windows\\Cookies",
        "C:\\Windows\\Favorites",
        "C:\\Windows\\History",
        "C:\\Windows\\NetHood",
        "C:\\Program Files",
        "C:\\Program Files\\Common Files",
    };
    if (index < 0 || index >= static_cast<int>(kFolders.size())) return "";
    return kFolders[index];
}

void PrepareStandInMachine() {
    for (const std::string& folder :
         {SystemFolder(), TempFolder(), GetShellFolder(0), GetShellFolder(1), GetShellFolder(4),
          GetShellFolder(6), GetShellFolder(16)}) {
        std::filesystem::create_directories(*HostPath(folder));
    }
}

std::optional<std::filesystem::path> HostPath(const std::string& windows_path) {
    char drive = DriveOf(windows_path);
    if (drive == 0 || g_root.empty()) return std::nullopt;
    std::filesystem::path host = g_root / std::string(1, drive);
    std::string part;
    for (size_t i = 2; i <= windows_path.size(); ++i) {
        char c = i < windows_path.size() ? windows_path[i] : '\\';
        if (c == ':') return std::nullopt;
        if (c != '\\' && c != '/') {
            part += c;
            continue;
        }
        if (part == "." || part == "..") return std::nullopt;
        if (!part.empty()) host /= part;
        part.clear();
    }
    return host;
}

std::string WindowsPathOf(const std::filesystem::path& host_path) {
    std::filesystem::path relative =
        std::filesystem::absolute(host_path).lexically_normal().lexically_relative(g_root);
    auto part = relative.begin();
    if (g_root.empty() || part == relative.end()) return "";
    std::string drive = part->string();
    if (drive.size() != 1 || !DriveOf(drive + ":")) return "";
    std::string path = drive;
    path += ':';
    for (++part; part != relative.end(); ++part) {
        if (part->empty()) continue;
        path += '\\';
        path += part->string();
    }
    return path;
}

std::optional<uint64_t> DriveFreeBytes(char drive_letter) {
    std::string drive = std::string(1, drive_letter) + ":";
    std::optional<std::filesystem::path> folder = HostPath(drive);
    std::error_code error;
    if (!folder || !std::filesystem::is_directory(*folder, error)) return std::nullopt;
    if (std::ifstream stated(g_root / (std::string(1, DriveOf(drive)) + ".free")); stated) {
        uint64_t bytes;
        if (stated >> bytes) return bytes;
    }
    struct statvfs info;
    if (statvfs(folder->c_str(), &info) != 0) return std::nullopt;
    return uint64_t(info.f_bavail) * info.f_frsize;
}

bool ListedAsInUse(const std::string& windows_path) {
    std::ifstream list(g_root / "in_use.dat");
    std::string line;
    while (std::getline(list, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (SameTextIgnoringCase(line, windows_path)) return true;
    }
    return false;
}

bool IsFrenchSystem() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return std::string(value).rfind("fr", 0) == 0;
    }
    return false;
}

}  // namespace installer
