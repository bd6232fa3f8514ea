#pragma once
// What the next start of the machine does with the renames the installer scheduled: each line
// of [Rename] in WININIT.INI puts the file named by its value in place of the file named by
// its key ("NUL" as the key deletes the value's file); the list is then kept as WININIT.BAK.
#include <string>
#include <vector>

namespace installer {

// The Windows path of the list: the machine's own file, which no package may write.
std::string RenameListPath();

// Carries out the renames of the stand-in machine; gives one text per rename that failed or
// was refused (a path outside the drives or reached through a link, a missing file).
std::vector<std::string> ApplyRestartRenames();

}  // namespace installer
