#include "installer/folders.h"

#include <filesystem>
#include <system_error>
#include <vector>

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
    // Walks up to the first folder that exists, then creates the missing ones from the top.
    // A parent is the text up to the last separator; the walk ends where that text is no
    // shorter than the one before (a text ending in ":" or in two separators), so it always
    // ends, also on a folder that can never be made.
    std::vector<std::string> missing;
    std::string rest = path;
    while (!rest.empty()) {
        std::string folder = rest;
        if (folder.back() == '\\' || folder.back() == '/') folder.pop_back();
        if (folder.size() <= 2 || FolderExists(folder)) break;
        missing.push_back(folder);
        std::string parent = FolderPart(folder);
        if (parent.size() >= rest.size()) break;
        rest = std::move(parent);
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (auto host = HostPath(*folder)) {
            std::error_code ignored;
            std::filesystem::create_directory(*host, ignored);
        }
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
