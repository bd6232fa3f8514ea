#pragma once
// Captions and messages of the installer: each comes from the setup script, with a built-in
// default, and is filled without ever being used as a format string.
#include <string>
#include <vector>

#include "installer/ins_file.h"

namespace installer {

inline constexpr const char* kTitlesSection = "Titles";
inline constexpr const char* kInstallMessagesSection = "Install Messages";
inline constexpr const char* kUninstallMessagesSection = "Uninstall Messages";

// [Titles] text of the key, or its default.
std::string TitleText(const TInsFile& script, const std::string& key);
// [Install Messages] text of the key, or its default.
std::string MessageText(const TInsFile& script, const std::string& key);

// The text with every control character (bytes 0 to 31 and 127) shown as "<" and its two
// hexadecimal digits and ">", which no Windows path can hold: names from a package reach boxes,
// the progress window and the transcript this way, never as raw control codes.
std::string EscapeControls(const std::string& text);

// Puts the arguments, in order, in place of each "%s" and "%d" of the text; "%%" stands for
// "%". A text with fewer places than arguments shows unchanged, a place left without an
// argument stays as it is. The arguments are names and paths, put in with EscapeControls.
std::string FillMessage(const std::string& text, const std::vector<std::string>& arguments);

}  // namespace installer
