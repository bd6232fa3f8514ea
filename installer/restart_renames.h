#pragma once
// What the next start of the machine does with the renames the installer scheduled: the list,
// WININIT.INI, is kept as WININIT.BAK as it was read; then each line of its [Rename] puts the
// file named by its value in place of the file named by its key ("NUL" as the key deletes the
// value's file).
#include <string>
#include <vector>

namespace installer {

// The Windows path of the list: the machine's own file, which no package may write.
std::string RenameListPath();

// Carries out the renames of the stand-in machine; gives one text per rename that failed or
// was refused (a path outside the drives or reached through a link, a missing file, the list
// or its kept copy). A list that cannot be kept is not carried out: its one text says so.
std::vector<std::string> ApplyRestartRenames();

}  // namespace installer
