/*
 * Turns a false result from replace_file into an exception that names the target, so a failed
 * write interrupts the caller.
 */
#include "installer/safe_write.h"

#include <stdexcept>

#include "platform/file_replacement.h"

namespace installer {

void WriteFileReplacing(const std::filesystem::path& target, const std::string& bytes) {
    if (!replace_file(target.string(), bytes.data(), bytes.size())) {
        throw std::runtime_error("Cannot write file " + target.string());
    }
}

}  // namespace installer
