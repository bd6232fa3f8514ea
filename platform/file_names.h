// File names as the game writes them: backslashes, any letter case, sometimes a drive letter.
// The one place where such a name becomes a path of this system.
#pragma once

#include <filesystem>
#include <string>

// Turns `\` into `/`, drops a leading drive letter ("C:"), and gives each part of the name
// that exists the spelling it has on disk, matching letters without regard to case. Parts
// that do not exist (a file about to be created) keep the spelling given.
std::string resolve_path(const std::string& name);

std::string current_folder();
// Returns false when the folder does not exist or cannot be entered.
bool set_current_folder(const std::string& name);

// Makes the folder that was current at construction current again when it goes out of scope,
// by whatever way the scope is left.
class FolderGuard {
  public:
    FolderGuard();
    ~FolderGuard();
    FolderGuard(const FolderGuard&) = delete;
    FolderGuard& operator=(const FolderGuard&) = delete;

  private:
    std::filesystem::path saved_;
};
