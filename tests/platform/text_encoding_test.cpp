/*
 * Checks the conversions between Windows-1252 bytes and UTF-8 in both directions, and the strict
 * test for valid UTF-8. One test sends each byte value out and back; a table then pins exact
 * sequences, so that two matching mistakes cannot cancel out. The last two feed hand-built strings
 * to the reverse conversion and to is_utf8: what the first replaces with question marks, the
 * second must reject when it is malformed.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::string utf8 = cp1252_to_utf8(one);
        // Codes from 0x80 up need two or three bytes: 0x81 gives C2 81, 0x80 gives E2 82 AC.
        EXPECT_EQ(utf8.size() == 1, byte < 0x80) << byte;
        EXPECT_EQ(utf8_to_cp1252(utf8), one) << "byte " << byte;
    }
}

TEST(Cp1252, MapsTheCodesThatDifferFromLatin1) {
    const struct {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0x41, "A"},        {0x80, "\u20AC"},   {0x85, "\u2026"}, {0x8A, "\u0160"},
        {0x92, "\u2019"},   {0x96, "\u2013"},   {0x99, "\u2122"}, {0x9F, "\u0178"},
        {0x81, "\xC2\x81"}, {0x9D, "\xC2\x9D"}, {0xA0, "\u00A0"}, {0xE7, "\u00E7"},
        {0xE9, "\u00E9"},   {0xFF, "\u00FF"},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(cp1252_to_utf8(byte), c.utf8) << int(c.byte);
        EXPECT_EQ(utf8_to_cp1252(c.utf8), byte) << int(c.byte);
    }
    EXPECT_EQ(cp1252_to_utf8("Ma\xEEtre \x80"), "Maître €");
}

TEST(Cp1252, UnmappableAndMalformedTextBecomesQuestionMarks) {
    // A well-formed character without a byte becomes one question mark, malformed input one for
    // each rejected byte: the surrogate gives three, while the parenthesis after a lone C3
    // survives.
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"\u2192", "?"},  // an arrow has no byte
        {"a\xF0\x9F\x98\x80"
         "b",
         "a?b"},                       // neither has a character beyond 16 bits
        {"\xC3", "?"},                 // cut short
        {"\xC3(", "?("},               // bad continuation byte
        {"\xC0\xA9", "??"},            // overlong
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
        {"\x80x", "?x"},               // stray continuation byte
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_to_cp1252(c.utf8), c.bytes) << c.utf8;
}

TEST(Utf8, OnlyWellFormedSequencesAreUtf8) {
    // U+FFFF and U+10FFFF count as valid: being unassigned does not make a sequence malformed.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xEF\xBF\xBF", true},
        {"\xED\x9F\xBF \xEE\x80\x80", true},  // either side of the surrogates
        {"Caf\xE9", false},
        {"\xC0\xAA", false},  // overlong forms
        {"\xE0\x80\xAF", false},
        {"\xF0\x80\x80\xAF", false},
        {"\xED\xA0\x80", false},  // surrogates
        {"\xED\xBF\xBF", false},
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},
        {"\xC3", false},  // cut short
        {"\x80", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(is_utf8(text), valid) << text;
}

}  // namespace
