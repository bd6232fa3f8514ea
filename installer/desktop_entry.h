#pragma once
// Shortcuts on this system are freedesktop desktop entries: a small text file whose Exec line
// names the program and its arguments, each quoted so that no name or argument can change
// what runs, and whose other values are escaped.
#include <optional>
#include <string>
#include <vector>

namespace installer {

inline constexpr const char* kShortcutExtension = ".desktop";

// The name without the characters that cannot stand in a file name: * . / : < > ? \ |
std::string CleanLinkName(const std::string& name);

// The Exec value that runs the program, the first word, with the other words as its
// arguments; nothing when a word holds a control character other than a tab, a line feed or
// a carriage return, or is not UTF-8, which an entry cannot carry.
std::optional<std::string> ExecValue(const std::vector<std::string>& words);

struct DesktopEntry {
    std::string name;                  // UTF-8
    std::vector<std::string> command;  // program and arguments
    std::string icon;                  // empty: none
    std::string working_folder;        // empty: none
};

// The entry's text; nothing when one of its values cannot be written in an entry.
std::optional<std::string> DesktopEntryText(const DesktopEntry& entry);

}  // namespace installer
