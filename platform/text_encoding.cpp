#include "platform/text_encoding.h"

#include <array>
#include <cstdint>

namespace {

// Code points of 0x80..0x9F. The five codes the code page leaves unassigned keep the C1 control
// of the same number, so every byte survives a round trip.
constexpr std::array<char32_t, 32> HIGH_CONTROLS = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t code_point_of(uint8_t byte) {
    return byte >= 0x80 && byte < 0xA0 ? HIGH_CONTROLS[byte - 0x80] : byte;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char byte_of(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (size_t i = 0; i < HIGH_CONTROLS.size(); ++i)
        if (HIGH_CONTROLS[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at text[at]; returns its length, or 0 when it is malformed: cut
// short, an overlong form, a surrogate (UTF-16's halves, never characters of their own) or
// beyond U+10FFFF.
size_t decode(std::string_view text, size_t at, char32_t& c) {
    const auto lead = static_cast<uint8_t>(text[at]);
    size_t length = lead < 0x80         ? 1
                    : lead >> 5 == 0x6  ? 2
                    : lead >> 4 == 0xE  ? 3
                    : lead >> 3 == 0x1E ? 4
                                        : 0;
    if (length == 0 || at + length > text.size()) return 0;
    c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[at + i]);
        if (next >> 6 != 0x2) return 0;
        c = c << 6 | (next & 0x3F);
    }
    constexpr std::array<char32_t, 5> SHORTEST = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return c < SHORTEST[length] || c > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) append_utf8(out, code_point_of(static_cast<uint8_t>(b)));
    return out;
}

bool is_utf8(std::string_view text) {
    char32_t c = 0;
    for (size_t at = 0, length = 0; at < text.size(); at += length) {
        length = decode(text, at, c);
        if (length == 0) return false;
    }
    return true;
}

std::string utf8_to_cp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const size_t length = decode(text, at, c);
        out += length ? byte_of(c) : '?';
        at += length ? length : 1;
    }
    return out;
}
