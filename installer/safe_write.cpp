#include "installer/safe_write.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace installer {

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    const std::string suffix =
        ".kelvor-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    // The process and the counter make the name unique; of the target's name only as much is
    // kept as the longest file name (NAME_MAX bytes) leaves room for.
    std::string name = target.filename().string();
    name.resize(std::min<size_t>(name.size(), NAME_MAX - 1 - suffix.size()));
    name.insert(0, 1, '.');
    name += suffix;
    return target.parent_path() / name;
}

void WriteFileReplacing(const std::filesystem::path& target, const std::string& bytes) {
    const std::filesystem::path temporary = TemporaryNameBeside(target);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("Cannot write file " + target.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("Cannot write file " + target.string());
    }
}

}  // namespace installer
