#pragma once
// Files are written under a temporary name in their own folder and renamed into place, so a
// failed or interrupted write never leaves a half-written file under the real name.
#include <filesystem>
#include <string>

namespace installer {

// A temporary name beside the target that no other writer of this process uses.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target);

// Writes the bytes to a temporary file and renames it over the target. Throws
// std::runtime_error when the file cannot be written.
void WriteFileReplacing(const std::filesystem::path& target, const std::string& bytes);

}  // namespace installer
