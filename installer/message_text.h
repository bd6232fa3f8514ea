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

// Puts the arguments, in order, in place of each "%s" and "%d" of the text; "%%" stands for
// "%". A text with fewer places than arguments shows unchanged, a place left without an
// argument stays as it is.
std::string FillMessage(const std::string& text, const std::vector<std::string>& arguments);

}  // namespace installer
