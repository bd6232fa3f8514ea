#pragma once
// The machine as the installer sees it. Package paths are Windows paths ("C:\Apps\Tool"); on
// this system each drive is a folder under one root (drive C: is <root>/C), so an
// installation can run and be checked inside any folder. The same root holds the small
// stand-ins for what the system would report: free space, files held open elsewhere and the
// registry.
//
//   <root>/C/                    drive C: (a drive exists when its folder exists)
//   <root>/C.free                optional: free bytes reported for drive C:, in decimal
//   <root>/in_use.dat            optional: Windows paths of files held open, one a line
//   <root>/registry.dat          the registry (registry_store.h)
//   <root>/C/Windows/WININIT.INI the [Rename] list carried out at the next start
//
// The user's own shell folders are those of this desktop: the standard Windows folders of the
// start menu, its programs and start-up folders and the desktop stand for the freedesktop
// folders of the user (XDG_DATA_HOME/applications, XDG_CONFIG_HOME/autostart and the desktop
// folder), so that shortcuts show in the user's menus, session start and desktop.
//
// Windows paths are bytes of the machine's code page, the setup script's encoding, as the
// package spells them and as the registry, the uninstall log and the rename list keep them;
// names on this system are UTF-8. Paths are converted where one becomes the other, here.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "installer/plain_text.h"

namespace installer {

// The root is KELVOR_ROOT, or ~/.local/share/kelvor when that is not set.
std::filesystem::path StandInRootFromEnvironment();
// Also reads the user's freedesktop folders from the environment (HOME, XDG_DATA_HOME,
// XDG_CONFIG_HOME and the desktop folder of user-dirs.dirs). The code page is UTF-8 until a
// setup script sets its own.
void SetStandInRoot(const std::filesystem::path& root);
const std::filesystem::path& StandInRoot();

// The encoding of the machine's Windows paths. With UTF-8, a part of a path that is not valid
// UTF-8 is read as Windows-1252 (a path written by a package of that code page, read back by
// the restart), so every name made on this system is UTF-8.
void SetCodePage(ScriptEncoding encoding);
ScriptEncoding CodePage();

// Creates drive C: with the system folders, the program group folder and the registry with
// the keys that every machine has.
void PrepareStandInMachine();

// "X:\a\b" (either separator) becomes <root>/X/a/b, or lies in the user's folder that a
// standard shell folder stands for, each part in UTF-8. Refused (no value): a path without a
// drive letter and ":", a ":" after the drive, or a "." or ".." part, so that no path from a
// package reaches outside the drives and those folders. Doubled separators count as one.
std::optional<std::filesystem::path> HostPath(const std::string& windows_path);
// A text of the machine (a part of a path, a shortcut's name, an argument) as this system
// writes it.
std::string HostName(const std::string& windows_name);
// The Windows path of a file under the root; empty for a file outside it, or one whose name
// the code page cannot spell or holds a "\" or a ":".
std::string WindowsPathOf(const std::filesystem::path& host_path);

std::string WindowsFolder();  // without a final "\"
std::string SystemFolder();   // without a final "\"
std::string TempFolder();     // ending in "\"
// The user's and the machine's shell folders by the registry index of the installer's lookup
// (0 Programs, 1 Desktop, 4 SendTo, 5 Start Menu, 6 Startup, 15 Program Files, 16 Common
// Files, ...): the registry's value, or the standard folder when the registry sets none;
// empty for an index that has none. Throws RegistryError for a value that is not a text.
std::string GetShellFolder(int index);
std::string DefaultShellFolder(int index);

// Free bytes of the drive; no value when the drive does not exist.
std::optional<uint64_t> DriveFreeBytes(char drive_letter);
// The file is listed in <root>/in_use.dat, a text of this system (compared as spelled here,
// without regard to case).
bool ListedAsInUse(const std::string& windows_path);

// The language of the user's locale is French (LC_ALL, LC_MESSAGES or LANG).
bool IsFrenchSystem();

}  // namespace installer
