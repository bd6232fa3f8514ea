// Captions as the toolkit must receive them to show them as written: it reads '@' as the start
// of a symbol and, on buttons and menu items, '&' as the mark of a shortcut letter.
#pragma once

#include <string>

std::string toolkit_label(const std::string& caption);
std::string toolkit_shortcut_label(const std::string& caption);
