#include "platform/file_replacement.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>

namespace {

// Six characters of a name that no other writer can foresee.
std::string unique_suffix() {
    static constexpr char kCharacters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kCharacters - 2);
    std::string suffix(6, ' ');
    for (char& c : suffix) c = kCharacters[pick(random)];
    return suffix;
}

// The folder's entry of a renamed file reaches the disk with the folder.
void flush_folder_of(const std::string& file) {
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (folder.empty()) folder = ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

int create_file_beside(const std::string& target, std::string& temporary) {
    // A hidden name in the target's folder, so the rename stays on one file system; of the
    // target's name only as much is kept as the longest file name (NAME_MAX bytes) leaves room
    // for beside the dot and the six characters that make it unique.
    static constexpr std::size_t kSuffix = 1 + 6;
    const std::filesystem::path path(target);
    std::string name = path.filename().string();
    name.resize(std::min<std::size_t>(name.size(), NAME_MAX - 1 - kSuffix));
    const std::string stem = (path.parent_path() / ("." + name + ".")).string();
    // A file that stands at the target keeps its permissions; a new one gets those the system
    // gives any new file (the umask, the folder's default rules), as the writer that created it
    // directly would have.
    struct stat info;
    const bool replacing = ::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + unique_suffix();
        // O_EXCL: the name is created here or the call fails, so no link at it is followed.
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            if (replacing) ::fchmod(descriptor, info.st_mode & 0777);
            return descriptor;
        }
        if (errno != EEXIST) break;
    }
    // Whatever stands at the names tried is another's.
    temporary.clear();
    return -1;
}

ReplacementFile::ReplacementFile(std::string target) : target_(std::move(target)) {
    descriptor_ = create_file_beside(target_, temporary_);
}

ReplacementFile::~ReplacementFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool ReplacementFile::write(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (!failed_ && size > 0) {
        const ssize_t written = ::write(descriptor_, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        failed_ = written <= 0;
        if (failed_) break;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return !failed_;
}

bool ReplacementFile::put_in_place() {
    if (descriptor_ < 0) return false;
    // The bytes reach the disk before the name does, so that a power cut leaves the old file or
    // the new one under it, never an empty one; a full disk may show only then.
    const bool flushed = ::fsync(descriptor_) == 0;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (failed_ || !flushed || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    temporary_.clear();
    flush_folder_of(target_);
    return true;
}

bool replace_file(const std::string& target, const void* data, std::size_t size) {
    ReplacementFile file(target);
    return file.is_open() && file.write(data, size) && file.put_in_place();
}
