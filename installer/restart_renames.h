#pragma once
// What the next start of the machine does with the renames the installer scheduled: each line
// of [Rename] in WININIT.INI puts the file named by its value in place of the file named by
// its key ("NUL" as the key deletes the value's file); the list is then kept as WININIT.BAK.
#include <string>
#include <vector>

namespace installer {

// Carries out the renames of the stand-in machine; gives one text per rename that failed (a
// path outside the drives, a missing file).
std::vector<std::string> ApplyRestartRenames();

}  // namespace installer
