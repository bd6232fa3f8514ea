/*
 * Turns picture colours into Lab and reduces them to a few legibility figures. Pixels are gathered
 * in the accumulators, `measure` takes the worst case of one position, `keep_worst` merges
 * positions, and `faults` compares the outcome with the limits.
 */
#include "tools/render_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Undoes the sRGB encoding, giving 0 to 1; averages and the Lab matrix need values proportional to
// light.
double linear(uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// CIE 1976 L*a*b* of linear sRGB, D65 white.
Lab linear_lab(double r, double g, double b) {
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The straight piece avoids the cube root's infinite slope at black. Both pieces give 24/116,
    // about 0.207, at the joint.
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

Lab lab_of(Colour c) {
    return linear_lab(linear(red_of(c)), linear(green_of(c)), linear(blue_of(c)));
}

double delta_e(const Lab& x, const Lab& y) {
    return std::sqrt((x.l - y.l) * (x.l - y.l) + (x.a - y.a) * (x.a - y.a) +
                     (x.b - y.b) * (x.b - y.b));
}

double chroma(const Lab& x) {
    return std::sqrt(x.a * x.a + x.b * x.b);
}

// Summing in linear light matters: equal parts black and white average to 0.5, a lightness of
// about 76 rather than 50.
void MeanColour::add(Colour c) {
    r_ += linear(red_of(c));
    g_ += linear(green_of(c));
    b_ += linear(blue_of(c));
    ++count_;
}

Lab MeanColour::lab() const {
    // With no pixels the divisor 1 gives black instead of a division by zero.
    const double n = count_ ? static_cast<double>(count_) : 1.0;
    return linear_lab(r_ / n, g_ / n, b_ / n);
}

// Each pair is measured before averaging, so a lighter and a darker neighbour cannot cancel out.
void MeanDifference::add(Colour x, Colour y) {
    sum_ += delta_e(lab_of(x), lab_of(y));
    ++count_;
}

void Contrast::keep_worst(const Contrast& other) {
    for (int side = 0; side < 2; ++side)
        outline[side] = std::min(outline[side], other.outline[side]);
    white_black = std::min(white_black, other.white_black);
    crown_body = std::min(crown_body, other.crown_body);
    // Tint is the one measure where larger is worse, hence the maximum.
    white_tint = std::max(white_tint, other.white_tint);
}

Contrast measure(const PositionColours& colours) {
    Contrast c;
    for (int kind = 0; kind < 2; ++kind) {
        for (int side = 0; side < 2; ++side)
            c.outline[side] = std::min(c.outline[side], colours.outline[side][kind].mean());
        const Lab white = colours.body[0][kind].lab();
        c.white_black = std::min(c.white_black, delta_e(white, colours.body[1][kind].lab()));
        c.white_tint = std::max(c.white_tint, chroma(white));
    }
    // Only kings wear a crown, so it is compared with the body of kind 1.
    for (int side = 0; side < 2; ++side)
        c.crown_body =
            std::min(c.crown_body, delta_e(colours.crown[side].lab(), colours.body[side][1].lab()));
    return c;
}

std::string summary(const Contrast& c) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "outline of white %.1f, of black %.1f; white/black %.1f; crown/body %.1f; "
                  "white tint %.1f",
                  c.outline[0], c.outline[1], c.white_black, c.crown_body, c.white_tint);
    return text;
}

std::string faults(const Contrast& c) {
    // The limits themselves pass: an outline of 20 is accepted, 19.9 is not.
    const bool legible = c.outline[0] >= FLOOR_OUTLINE && c.outline[1] >= FLOOR_OUTLINE &&
                         c.white_black >= FLOOR_WHITE_BLACK && c.crown_body >= FLOOR_CROWN_BODY &&
                         c.white_tint <= CEILING_WHITE_TINT;
    return legible ? "" : summary(c);
}
