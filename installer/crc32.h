#pragma once
// CRC-32 of ZIP: reflected polynomial 0xEDB88320, register started at 0xFFFFFFFF and
// complemented at the end.
#include <cstddef>
#include <cstdint>

namespace installer {

inline constexpr uint32_t kCrcStart = 0xFFFFFFFFu;

// Runs the CRC register over the bytes; the finished CRC is the complement of the register.
uint32_t UpdateCrc(uint32_t crc, const uint8_t* data, size_t size);

}  // namespace installer
