// Text is UTF-8 everywhere in memory; files whose format stores text as single bytes hold
// Windows-1252, converted where such a file is read or written.
#pragma once

#include <string>
#include <string_view>

std::string cp1252_to_utf8(std::string_view bytes);

// Every sequence is well-formed UTF-8: no overlong form, surrogate or code point past U+10FFFF.
bool is_utf8(std::string_view text);

// A character that Windows-1252 cannot hold, or a malformed UTF-8 sequence, becomes '?'.
std::string utf8_to_cp1252(std::string_view text);
