#pragma once
// Checks and conversions of the texts that come from a setup script: bytes in the system's
// code page, or UTF-8 when the text was typed into one of our windows.
#include <string>

namespace installer {

class TInsFile;

// A byte below 0x20 or the byte 0x7F.
bool HasControlCharacter(const std::string& text);

// The text as UTF-8 for a window or a desktop entry: valid UTF-8 stays as it is, anything else
// is read as Windows-1252.
std::string DisplayText(const std::string& text);

// How a setup script's texts are encoded: UTF-8 when every line is valid UTF-8 (a plain ASCII
// script too), else Windows-1252, the system code page the format was made for.
enum class ScriptEncoding { utf8, windows_1252 };
ScriptEncoding EncodingOf(const TInsFile& script);

// A text of the script's encoding as a window shows it (UTF-8), and what a window holds back in
// the script's encoding, so that a text shown and taken back is the same bytes and a typed one
// reaches the machine as the script would have spelled it. A character that Windows-1252 has
// no code for becomes "?".
std::string ShownText(const std::string& text, ScriptEncoding encoding);
std::string ScriptText(const std::string& shown, ScriptEncoding encoding);
// The encoding has a code for every character of the text as a window shows it, so that it
// comes back as it went.
bool CanSpell(const std::string& shown, ScriptEncoding encoding);

}  // namespace installer
