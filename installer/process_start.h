#pragma once
// Starting the command that a setup script names: split into an argument list and started
// directly, never through a shell, without waiting for it.
#include <filesystem>
#include <string>
#include <vector>

namespace installer {

// Words separated by blanks; a word in double quotes may hold blanks.
std::vector<std::string> SplitCommandLine(const std::string& command_line);

// Starts the program in the folder. A program named by a path is taken as it stands; a bare
// name is searched in the PATH. False when it could not be started.
bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& folder);

}  // namespace installer
