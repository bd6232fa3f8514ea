// A font as the windows describe one: a face name from the original system, a size, a colour
// and a weight. Faces map to the DejaVu family: fixed-pitch names to DejaVu Sans Mono, the
// rest to DejaVu Sans.
#pragma once

#include <string>

#include "platform/colour.h"

struct TextFont {
    std::string name = "MS Sans Serif";
    int pixels = 11;  // character height; 8 points on a 96 dpi screen
    Colour colour = 0;
    bool bold = false;
    bool italic = false;

    static constexpr int pixels_of_points(int points) { return (points * 96 + 36) / 72; }
    bool fixed_pitch() const { return name == "Courier New" || name == "Courier"; }
    bool operator==(const TextFont&) const = default;
};
