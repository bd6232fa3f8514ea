#include "platform/file_replacement.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

int create_file_beside(const std::string& target, std::string& temporary) {
    // A hidden name in the target's folder, so the rename stays on one file system; of the
    // target's name only as much is kept as the longest file name (NAME_MAX bytes) leaves room
    // for beside the dot and the six characters the system fills in.
    static constexpr char kUnique[] = ".XXXXXX";
    const std::filesystem::path path(target);
    std::string name = path.filename().string();
    name.resize(std::min<std::size_t>(name.size(), NAME_MAX - 1 - (sizeof kUnique - 1)));
    temporary = (path.parent_path() / ("." + name + kUnique)).string();
    // O_EXCL: the name is created here or the call fails, so no link at it is followed.
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return -1;
    // mkostemp makes the file private to its owner; a replacement gets the modes of any new
    // file, as the writer that created it directly would have given.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
    return descriptor;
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
    // A full disk may show only when the file is closed.
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (failed_ || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
    temporary_.clear();
    return true;
}

bool replace_file(const std::string& target, const void* data, std::size_t size) {
    ReplacementFile file(target);
    return file.is_open() && file.write(data, size) && file.put_in_place();
}
