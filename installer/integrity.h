#pragma once
// The setup script's integrity value: [Application] ID holds groups of four hexadecimal digits;
// each group divided by the next entry of the divisor table gives one character, and the
// characters spell a decimal number tied to the package's Name, Title and Copyright texts.
// Whatever builds setup scripts for this installer encodes ID with these same values.
#include <array>
#include <cstdint>
#include <string>

namespace installer {

inline constexpr std::array<uint8_t, 31> kIdDivisors = {
    37, 113, 59, 211, 83, 149, 23,  197, 71, 167, 41, 229, 97, 131, 53, 181,
    19, 241, 79, 139, 47, 223, 101, 157, 31, 193, 67, 173, 43, 239, 89};
inline constexpr int32_t kIdOffset = 0x1D2C3B4A;

// A last group of two or three digits is decoded too, a last single digit is ignored. Throws
// std::runtime_error for a group that is not hexadecimal.
std::string DecodeStoredValue(const std::string& text);

// Sum of the byte values of the three texts plus their lengths, in 32-bit arithmetic.
int32_t PackageTextSum(const std::string& name, const std::string& title,
                       const std::string& copyright);

// The number passes when it equals the sum, or (when it lies above the offset) the sum plus
// the offset.
bool IdMatches(int32_t value, int32_t text_sum);

}  // namespace installer
