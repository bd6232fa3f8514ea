/*
 * Converts texts between the script's encoding and the UTF-8 of the windows, and tests whether a
 * text survives the way there and back.
 */
#include "installer/plain_text.h"

#include <algorithm>

#include "installer/ins_file.h"
#include "platform/text_encoding.h"

namespace installer {

bool HasControlCharacter(const std::string& text) {
    // Unsigned, because bytes from 0x80 up would count as below 0x20 where char is signed.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

std::string DisplayText(const std::string& text) {
    return is_utf8(text) ? text : cp1252_to_utf8(text);
}

ScriptEncoding EncodingOf(const TInsFile& script) {
    const auto& lines = script.Lines();
    // A single line that is not valid UTF-8 makes the whole script Windows-1252; an empty script
    // counts as UTF-8.
    return std::all_of(lines.begin(), lines.end(),
                       [](const std::string& line) { return is_utf8(line); })
               ? ScriptEncoding::utf8
               : ScriptEncoding::windows_1252;
}

std::string ShownText(const std::string& text, ScriptEncoding encoding) {
    // Once the script is Windows-1252 nothing is guessed per text: the bytes C3 A9 show as two
    // characters and so return as the same two bytes.
    return encoding == ScriptEncoding::utf8 ? DisplayText(text) : cp1252_to_utf8(text);
}

std::string ScriptText(const std::string& shown, ScriptEncoding encoding) {
    return encoding == ScriptEncoding::utf8 ? shown : utf8_to_cp1252(shown);
}

bool CanSpell(const std::string& shown, ScriptEncoding encoding) {
    return ShownText(ScriptText(shown, encoding), encoding) == shown;
}

}  // namespace installer
