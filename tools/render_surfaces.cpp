// The procedural patterns of the board, table and piece materials.
#include "tools/render_styles.h"

namespace {

// One full turn in radians, so that rainbow repeats each time t grows by 1.
constexpr double TAU = 6.28318530717958647692;

Vec3 rainbow(double t) {
    return {0.5 + 0.5 * std::cos(TAU * t), 0.5 + 0.5 * std::cos(TAU * (t + 0.33)),
            0.5 + 0.5 * std::cos(TAU * (t + 0.67))};
}

// The rings stack up along z. The warp noise varies ten times more slowly along x than along z
// (0.12 against 1.2), which stretches the grain along x.
SurfaceSample wood(const Surface& s, Vec3 q, uint32_t seed) {
    const double warp = fbm({q.x * 0.12, 0.3, q.z * 1.2}, 4, seed);
    const double rings = q.z * 1.1 + warp * 3.0 + 0.6 * fbm({q.x * 0.5, 0, q.z * 0.5}, 2, seed + 9);
    const double t = rings - std::floor(rings);
    // The dark late wood rises slowly from 0.55 to 0.95 and is back at 0 when t reaches 1, so the
    // wrap to the next ring at t = 0 shows no jump.
    const double late = smoothstep(0.55, 0.95, t) * (1 - smoothstep(0.95, 1.0, t));
    const double fibre = value_noise({q.x * 0.6, 0, q.z * 45}, seed + 3);
    // The clamp is needed because the terms can overshoot: late 1 and fibre 1 sum to 0.75 + 0.15 +
    // 0.15 = 1.05.
    const double k = clamp01(0.75 * late + 0.3 * (fibre - 0.5) + 0.15);
    return {mix(s.a, s.b, k) * (0.9 + 0.2 * fbm(q * 0.7, 2, seed + 5)), {}};
}

// Veins lie where a sine crosses zero: its absolute value is small only in a narrow band there,
// and the turbulence added to the phase bends those bands.
SurfaceSample marble(const Surface& s, Vec3 q, uint32_t seed) {
    const double turbulence = fbm(q * 1.3, 5, seed);
    const double v = std::abs(std::sin(q.x * 1.7 + q.z * 0.9 + turbulence * 9.0));
    const double vein = 1 - smoothstep(0.0, 0.16, v);
    const double fine =
        1 - smoothstep(0.0, 0.05, std::abs(std::sin(q.x * 4.1 - q.z * 2.3 + turbulence * 14.0)));
    const Vec3 base = s.a * (0.9 + 0.16 * fbm(q * 3.0, 3, seed + 7));
    return {mix(base, s.b, clamp01(0.85 * vein + 0.35 * fine)), {}};
}

SurfaceSample granite(const Surface& s, Vec3 q, uint32_t seed) {
    const double grain = value_noise(q * 14, seed);
    // A second, finer noise with its own seed, so that the specks fall independently of the
    // grains.
    const double speck = value_noise(q * 31, seed + 1);
    Vec3 c = mix(s.a, s.b, smoothstep(0.55, 0.8, grain));
    c = c * (0.8 + 0.35 * fbm(q * 2.5, 3, seed + 2));
    if (speck > 0.8) c = c * 0.55;
    if (speck < 0.12) c = c * 1.3;
    return {c, {}};
}

SurfaceSample glaze(const Surface& s, Vec3 q, uint32_t seed) {
    return {mix(s.a, s.b, smoothstep(0.3, 0.8, fbm(q * 1.8, 4, seed))), {}};
}

SurfaceSample glass(const Surface& s, Vec3 q, uint32_t seed) {
    Vec3 c = mix(s.a, s.b, smoothstep(0.2, 0.8, fbm(q * 1.2, 3, seed)));
    // The grid is nine times finer than the pattern, so the bubble radius of 0.07 is about 0.008
    // pattern units. Only ids whose low three bits are zero carry a bubble, which leaves most
    // cells empty.
    const Cells bubbles = cells(q.x * 9, q.z * 9, seed + 4);
    if (bubbles.f1 < 0.07 && (bubbles.id & 7) == 0) c = c * 1.25 + Vec3{0.02, 0.02, 0.03};
    return {c, {}};
}

SurfaceSample cloth(const Surface& s, Vec3 q, uint32_t seed) {
    const double fibres = value_noise({q.x * 30, q.y * 30, q.z * 30}, seed);
    return {s.a * (0.85 + 0.2 * fibres + 0.1 * fbm(q * 1.5, 3, seed + 1)), {}};
}

// The noise runs at 0.8 along x and 70 along z, which draws it out into long thin streaks.
SurfaceSample metal(const Surface& s, Vec3 q, uint32_t seed) {
    const double streak = value_noise({q.x * 0.8, 0, q.z * 70}, seed);
    return {mix(s.a, s.b, 0.4 * streak + 0.2 * fbm(q * 2, 2, seed + 1)), {}};
}

// Sets a normal of its own, where the other patterns keep the default one pointing straight up.
SurfaceSample pebbles(const Surface& s, Vec3 q, uint32_t seed) {
    const Cells c = cells(q.x, q.z, seed);
    // Round stones of different sizes, their gaps filled with dark sand.
    const double size = 0.5 + 0.15 * unit(hash32(c.id + 1));
    // The size is fixed by the cell's id, so a whole stone shares one radius; its edge fades over
    // the last 0.05.
    const double round = 1 - smoothstep(size - 0.05, size, c.f1);
    // The second term drops to 0 where the two nearest cell points are equally far away, which
    // keeps a gap of sand between stones that would otherwise touch.
    const double stone = std::min(round, smoothstep(0.02, 0.08, c.f2 - c.f1));
    const double tone = unit(c.id);
    Vec3 colour = mix(s.a, s.b, tone) * (0.75 + 0.45 * unit(hash32(c.id)));
    colour = colour * (0.88 + 0.2 * value_noise(q * 6, seed + 2));
    const Vec3 sand = mix(s.a, s.b, 0.6) * 0.45;
    // Domed stones: the normal leans away from the middle of the stone towards its rim.
    const double lean = 0.9 * std::min(1.0, c.f1 / size);
    // Both the colour and the lean are weighted by stone, so the sand between the stones stays
    // flat.
    SurfaceSample out{mix(sand, colour, stone), {}};
    out.normal =
        normalize(Vec3{(q.x - c.fx) / c.f1 * lean * stone, 1, (q.z - c.fy) / c.f1 * lean * stone});
    return out;
}

SurfaceSample embers(const Surface& s, Vec3 q, uint32_t seed) {
    const Cells c = cells(q.x, q.z, seed);
    const double crack = 1 - smoothstep(0.0, 0.09, c.f2 - c.f1);
    const double heat = fbm(q * 0.8, 3, seed + 1);
    const Vec3 coal = s.a * (0.5 + 0.9 * fbm(q * 4, 3, seed + 2));
    // Cracks glow only where the slow heat noise is high, and the fourth power adds a faint glow
    // to the coal itself. With crack 1 and heat 0.55 the glow is 0.5 + 0.023.
    const double glow = crack * smoothstep(0.35, 0.75, heat) + 0.25 * std::pow(heat, 4);
    return {coal, s.b * glow};
}

SurfaceSample waves(const Surface& s, Vec3 q, uint32_t seed) {
    const double stones = 7.0;  // small mosaic stones per unit of the pattern
    const Cells c = cells(q.x * stones, q.z * stones, seed);
    // Back in pattern units, the wave is evaluated at the stone's own point, not at q, so each
    // stone has a single colour and the wave's edge follows the joints.
    const double x = c.fx / stones, z = c.fy / stones;
    const double wave = std::sin(z * 3.2 + 1.3 * std::sin(x * 2.4));
    const Vec3 stone = (wave > 0 ? s.a : s.b) * (0.85 + 0.25 * unit(c.id));
    const double joint = smoothstep(0.02, 0.1, c.f2 - c.f1);
    return {mix(Vec3{0.12, 0.11, 0.1}, stone, joint), {}};
}

SurfaceSample ice(const Surface& s, Vec3 q, uint32_t seed) {
    const Cells c = cells(q.x, q.z, seed);
    const double crack = 1 - smoothstep(0.0, 0.035, c.f2 - c.f1);
    const Vec3 depth = mix(s.a, s.a * 0.6, fbm(q * 1.5, 3, seed + 1));
    // The -0.1 keeps weak noise from clouding the ice; away from cracks the sum can fall below 0,
    // hence the clamp.
    return {mix(depth, s.b, clamp01(0.7 * crack + 0.35 * fbm(q * 5, 2, seed + 2) - 0.1)), {}};
}

SurfaceSample nacre(const Surface& s, Vec3 q, uint32_t seed) {
    const double t = fbm(q * 1.4, 4, seed);
    const double sheen = smoothstep(0.35, 0.75, fbm(q * 3.0, 3, seed + 1));
    // The rainbow tint gets at most an eighth or so of the weight (0.12), so the main colour
    // dominates.
    return {mix(s.a, s.a * rainbow(0.55 + 0.35 * t) * 1.4, 0.12 * sheen) * (0.9 + 0.12 * t), {}};
}

SurfaceSample lacquer(const Surface& s, Vec3 q, uint32_t seed) {
    return {mix(s.a, s.b, 0.3 * fbm(q * 2.5, 3, seed)), {}};
}

SurfaceSample stars(const Surface& s, Vec3 q, uint32_t seed) {
    const Cells c = cells(q.x * 3, q.z * 3, seed);
    const double size = 0.04 + 0.05 * unit(hash32(c.id));
    // Ids with two zero low bits get a star, which fades from its middle to nothing at distance
    // size.
    const double star = (c.id & 3) == 0 ? 1 - smoothstep(0.0, size, c.f1) : 0.0;
    const Vec3 cloth = s.a * (0.8 + 0.4 * fbm(q * 1.5, 3, seed + 1));
    return {cloth, s.b * star};
}

}  // namespace

// Dividing by scale puts the pattern functions in units of their feature size: at scale 2 a
// feature covers twice the distance. The scale must therefore not be 0.
SurfaceSample sample_surface(const Surface& s, Vec3 p, uint32_t seed) {
    const Vec3 q = p * (1.0 / s.scale);
    switch (s.pattern) {
        case Pattern::wood:
            return wood(s, q, seed);
        case Pattern::marble:
            return marble(s, q, seed);
        case Pattern::granite:
            return granite(s, q, seed);
        case Pattern::glaze:
            return glaze(s, q, seed);
        case Pattern::glass:
            return glass(s, q, seed);
        case Pattern::cloth:
            return cloth(s, q, seed);
        case Pattern::metal:
            return metal(s, q, seed);
        case Pattern::pebbles:
            return pebbles(s, q, seed);
        case Pattern::embers:
            return embers(s, q, seed);
        case Pattern::waves:
            return waves(s, q, seed);
        case Pattern::ice:
            return ice(s, q, seed);
        case Pattern::nacre:
            return nacre(s, q, seed);
        case Pattern::lacquer:
            return lacquer(s, q, seed);
        case Pattern::stars:
            return stars(s, q, seed);
    }
    // Reached only by a pattern value without a case; the surface is then its plain main colour.
    return {s.a, {}};
}
