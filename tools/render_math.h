// Small vector and noise helpers of the board renderer. Colours are linear RGB in Vec3.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator*(Vec3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
constexpr Vec3 operator*(double k, Vec3 a) {
    return a * k;
}
constexpr Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline Vec3& operator+=(Vec3& a, Vec3 b) {
    return a = a + b;
}
constexpr double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}
// Length of a plane vector; std::hypot's care for overflow costs more than it brings here.
inline double distance2d(double x, double y) {
    return std::sqrt(x * x + y * y);
}
inline Vec3 normalize(Vec3 a) {
    return a * (1.0 / length(a));
}
inline Vec3 mix(Vec3 a, Vec3 b, double t) {
    return a + (b - a) * t;
}
inline Vec3 reflect(Vec3 d, Vec3 n) {
    return d - n * (2 * dot(d, n));
}
inline double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
inline double smoothstep(double a, double b, double v) {
    const double t = clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}
// A colour given as 8-bit sRGB-like values, in linear terms.
inline Vec3 srgb(int r, int g, int b) {
    auto lin = [](int c) { return std::pow(c / 255.0, 2.2); };
    return {lin(r), lin(g), lin(b)};
}

// Integer hash; every pattern derives from it, so each run draws the same pictures.
constexpr uint32_t hash32(uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}
constexpr uint32_t hash3(int32_t x, int32_t y, int32_t z, uint32_t seed) {
    return hash32(static_cast<uint32_t>(x) * 0x8da6b343U ^ static_cast<uint32_t>(y) * 0xd8163841U ^
                  static_cast<uint32_t>(z) * 0xcb1ab31fU ^ seed * 0x9e3779b9U);
}
constexpr double unit(uint32_t h) {
    return (h & 0xFFFFFF) / double(0x1000000);
}

// Smooth value noise in [0, 1].
double value_noise(Vec3 p, uint32_t seed);
// Sum of octaves of value noise, in [0, 1].
double fbm(Vec3 p, int octaves, uint32_t seed);

// Cellular pattern on the plane: distance to the nearest and second-nearest feature point,
// and a hash of the nearest cell.
struct Cells {
    double f1;
    double f2;
    uint32_t id;
    double fx, fy;  // the nearest feature point
};
Cells cells(double x, double y, uint32_t seed);
