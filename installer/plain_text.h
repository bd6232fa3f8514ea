#pragma once
// Checks and conversions of the texts that come from a setup script: bytes in the system's
// code page, or UTF-8 when the text was typed into one of our windows.
#include <string>

namespace installer {

// A byte below 0x20 or the byte 0x7F.
bool HasControlCharacter(const std::string& text);

// The text as UTF-8 for a window or a desktop entry: valid UTF-8 stays as it is, anything else
// is read as Windows-1252.
std::string DisplayText(const std::string& text);

}  // namespace installer
