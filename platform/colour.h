// Colours are 24-bit values written 0x00BBGGRR, blue in the high byte, as the game stores them.
#pragma once

#include <cstdint>

using Colour = uint32_t;

constexpr Colour rgb(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<Colour>(r) | static_cast<Colour>(g) << 8 | static_cast<Colour>(b) << 16;
}
constexpr uint8_t red_of(Colour c) {
    return c & 0xFF;
}
constexpr uint8_t green_of(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr uint8_t blue_of(Colour c) {
    return (c >> 16) & 0xFF;
}
