/*
 * Turns names with backslashes, a drive letter or other letter case into paths spelt as the disk
 * has them, and reads, sets and restores the current folder. Failures of the file system are taken
 * as error codes: they end as an entry not found, an empty string or false.
 */
#include "platform/file_names.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool same_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of `folder` spelt like `part` but for letter case; the exact spelling wins.
std::string find_entry(const fs::path& folder, const std::string& part) {
    std::error_code ec;
    if (fs::exists(folder / part, ec)) return part;
    // An empty folder is the start of a relative path, which the iterator needs spelt ".".
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (same_ignoring_case(entry, part)) return entry;
    }
    return {};
}

}  // namespace

std::string resolve_path(const std::string& name) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    // "C:\Games\a.dam" becomes "/Games/a.dam", while "C:a.dam" becomes the relative "a.dam".
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        path.erase(0, 2);

    fs::path resolved = !path.empty() && path[0] == '/' ? fs::path("/") : fs::path();
    // Once an element is missing, the rest are kept as typed without a search, so a new file's
    // name survives: "GAMES/new/A.dam" gives "Games/new/A.dam" if only "Games" exists.
    bool found = true;
    for (const fs::path& element : fs::path(path).relative_path()) {
        const std::string part = element.string();
        if (part.empty()) continue;
        std::string entry;
        if (found && part != "." && part != "..") entry = find_entry(resolved, part);
        found = found && (!entry.empty() || part == "." || part == "..");
        resolved /= entry.empty() ? part : entry;
    }
    return resolved.string();
}

std::string current_folder() {
    std::error_code ec;
    return fs::current_path(ec).string();
}

bool set_current_folder(const std::string& name) {
    std::error_code ec;
    fs::current_path(resolve_path(name), ec);
    return !ec;
}

FolderGuard::FolderGuard() {
    std::error_code ec;
    saved_ = fs::current_path(ec);
}

FolderGuard::~FolderGuard() {
    std::error_code ec;
    // An empty path means the constructor could not read the folder, so there is nothing to go
    // back to.
    if (!saved_.empty()) fs::current_path(saved_, ec);
}
