#include "installer/restart_renames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "installer/ins_file.h"
#include "installer/stand_in_system.h"

namespace installer {

namespace {

// A file of the drives under the root, reached from the root part by part without following
// a link: the folder that holds it, kept open, and its name there. The list is written by
// whoever could write the Windows folder, so its paths are confined here: the user's own
// folders lie outside the root, and a link inside it may point anywhere.
class FileInRoot {
  public:
    explicit FileInRoot(const std::string& windows_path) {
        const auto host = HostPath(windows_path);
        if (!host) return;
        const std::filesystem::path relative = host->lexically_relative(StandInRoot());
        const std::vector<std::filesystem::path> parts(relative.begin(), relative.end());
        // Below a drive's folder (a one-letter name), and not a drive alone.
        if (parts.size() < 2 || parts.front().string().size() != 1) return;
        int folder = open(StandInRoot().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        for (size_t i = 0; folder >= 0 && i + 1 < parts.size(); ++i) {
            const int inner =
                openat(folder, parts[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            close(folder);
            folder = inner;
        }
        folder_ = folder;
        name_ = parts.back().string();
    }
    ~FileInRoot() {
        if (folder_ >= 0) close(folder_);
    }
    FileInRoot(const FileInRoot&) = delete;
    FileInRoot& operator=(const FileInRoot&) = delete;

    bool found() const { return folder_ >= 0; }
    // A plain file, not a link to one.
    bool IsPlainFile() const {
        struct stat info;
        return found() && fstatat(folder_, name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISREG(info.st_mode);
    }
    bool RenameTo(const FileInRoot& target) const {
        return IsPlainFile() && target.found() &&
               renameat(folder_, name_.c_str(), target.folder_, target.name_.c_str()) == 0;
    }
    bool Delete() const { return IsPlainFile() && unlinkat(folder_, name_.c_str(), 0) == 0; }
    // The same name in the same folder, however the path spells it; letter case aside, as the
    // machine's own file names go.
    bool IsSameFileAs(const FileInRoot& other) const {
        struct stat mine, theirs;
        return found() && other.found() && fstat(folder_, &mine) == 0 &&
               fstat(other.folder_, &theirs) == 0 && mine.st_dev == theirs.st_dev &&
               mine.st_ino == theirs.st_ino && SameTextIgnoringCase(name_, other.name_);
    }

  private:
    int folder_ = -1;
    std::string name_;
};

}  // namespace

std::string RenameListPath() {
    return WindowsFolder() + "\\WININIT.INI";
}

std::vector<std::string> ApplyRestartRenames() {
    std::vector<std::string> failures;
    const FileInRoot list(RenameListPath());
    if (!list.IsPlainFile()) return failures;
    const TInsFile renames(*HostPath(RenameListPath()));
    // The list is kept as it was read before any line is carried out, and no line moves or
    // deletes it or its kept copy, nor puts another file in their place: they are the
    // machine's own, and a file put in the list's place would be carried out at the next start.
    // A list that cannot be kept stays where it is and is not carried out, or the next start
    // would carry it out again.
    const FileInRoot kept(WindowsFolder() + "\\WININIT.BAK");
    if (!list.RenameTo(kept)) {
        failures.push_back("Cannot keep " + RenameListPath() +
                           " as WININIT.BAK: none of its renames is carried out");
        return failures;
    }
    const auto machines_own = [&](const FileInRoot& file) {
        return file.IsSameFileAs(list) || file.IsSameFileAs(kept);
    };
    for (const std::string& line : renames.ReadSectionValues("Rename")) {
        const size_t equals = line.find('=');
        const std::string target = line.substr(0, equals);
        const std::string source = line.substr(equals + 1);
        const FileInRoot from(source);
        const FileInRoot to(target);
        const bool done = !machines_own(from) && !machines_own(to) &&
                          (SameTextIgnoringCase(target, "NUL") ? from.Delete() : from.RenameTo(to));
        if (!done) failures.push_back("Cannot rename " + source + " to " + target);
    }
    return failures;
}

}  // namespace installer
