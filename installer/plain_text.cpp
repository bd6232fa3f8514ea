#include "installer/plain_text.h"

#include <algorithm>

#include "installer/ins_file.h"
#include "platform/text_encoding.h"

namespace installer {

namespace {

bool IsUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

bool HasControlCharacter(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

std::string DisplayText(const std::string& text) {
    return IsUtf8(text) ? text : cp1252_to_utf8(text);
}

ScriptEncoding EncodingOf(const TInsFile& script) {
    const auto& lines = script.Lines();
    return std::all_of(lines.begin(), lines.end(), IsUtf8) ? ScriptEncoding::utf8
                                                           : ScriptEncoding::windows_1252;
}

std::string ShownText(const std::string& text, ScriptEncoding encoding) {
    return encoding == ScriptEncoding::utf8 ? DisplayText(text) : cp1252_to_utf8(text);
}

std::string ScriptText(const std::string& shown, ScriptEncoding encoding) {
    return encoding == ScriptEncoding::utf8 ? shown : utf8_to_cp1252(shown);
}

}  // namespace installer
