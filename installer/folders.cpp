#include "installer/folders.h"

#include <filesystem>
#include <system_error>

#include "installer/stand_in_system.h"

namespace installer {

namespace {

size_t LastSeparator(const std::string& path) {
    return path.find_last_of("\\/:");
}

}  // namespace

bool FolderExists(const std::string& path) {
    auto host = HostPath(path);
    std::error_code error;
    return host && std::filesystem::is_directory(*host, error);
}

bool FileExists(const std::string& path) {
    auto host = HostPath(path);
    std::error_code error;
    return host && std::filesystem::is_regular_file(*host, error);
}

void MakeFolderPath(const std::string& path) {
    if (path.empty()) return;
    std::string folder = path;
    if (folder.back() == '\\') folder.pop_back();
    if (folder.size() <= 2 || FolderExists(folder)) return;
    MakeFolderPath(FolderPart(folder));
    if (auto host = HostPath(folder)) {
        std::error_code ignored;
        std::filesystem::create_directory(*host, ignored);
    }
}

std::string FileNamePart(const std::string& path) {
    size_t separator = LastSeparator(path);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string FolderPart(const std::string& path) {
    size_t separator = LastSeparator(path);
    return separator == std::string::npos ? "" : path.substr(0, separator + 1);
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != "..";
}

}  // namespace installer
