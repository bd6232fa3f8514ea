#pragma once
// Files are written whole under a new temporary name in their own folder and renamed into
// place (platform/file_replacement.h), so a failed or interrupted write never leaves a
// half-written file under the real name and nothing planted beside it takes the bytes.
#include <filesystem>
#include <string>

namespace installer {

// Writes the bytes as the whole new content of the target. Throws std::runtime_error when the
// file cannot be written.
void WriteFileReplacing(const std::filesystem::path& target, const std::string& bytes);

}  // namespace installer
