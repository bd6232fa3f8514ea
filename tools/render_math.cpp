/*
 * Makes repeatable noise for the surface patterns. Value noise hashes whole-number lattice points
 * to numbers and blends between them, and octaves of it are summed into finer texture; the
 * cellular pattern hashes one feature point into each unit square and searches the squares round a
 * point. Nothing is kept between calls, so the same point and seed give the same result.
 */
#include "tools/render_math.h"

namespace {

double lattice(int x, int y, int z, uint32_t seed) {
    return unit(hash3(x, y, z, seed));
}

double fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

double value_noise(Vec3 p, uint32_t seed) {
    // A plain cast would round -0.5 up to 0 and fold the pattern about zero, hence std::floor.
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy), z = static_cast<int>(fz);
    const double u = fade(p.x - fx), v = fade(p.y - fy), w = fade(p.z - fz);
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    const double x00 = lerp(lattice(x, y, z, seed), lattice(x + 1, y, z, seed), u);
    const double x10 = lerp(lattice(x, y + 1, z, seed), lattice(x + 1, y + 1, z, seed), u);
    const double x01 = lerp(lattice(x, y, z + 1, seed), lattice(x + 1, y, z + 1, seed), u);
    const double x11 = lerp(lattice(x, y + 1, z + 1, seed), lattice(x + 1, y + 1, z + 1, seed), u);
    return lerp(lerp(x00, x10, v), lerp(x01, x11, v), w);
}

double fbm(Vec3 p, int octaves, uint32_t seed) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * value_noise(p, seed + i);
        total += amplitude;
        p = p * 2.03 + Vec3{17.1, 5.3, 11.7};
        amplitude *= 0.5;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing by that keeps the result in [0, 1].
    // At least one octave is needed.
    return sum / total;
}

Cells cells(double x, double y, uint32_t seed) {
    const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    Cells best{1e9, 1e9, 0, 0, 0};
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const uint32_t h = hash3(cx + i, cy + j, 0, seed);
            // The point keeps between 0.15 and 0.85 of its square, so points of neighbouring
            // squares lie at least 0.3 apart.
            const double px = cx + i + 0.15 + 0.7 * unit(h);
            const double py = cy + j + 0.15 + 0.7 * unit(hash32(h));
            const double d = distance2d(px - x, py - y);
            if (d < best.f1) {
                best.f2 = best.f1;
                best.f1 = d;
                best.id = h;
                best.fx = px;
                best.fy = py;
            } else if (d < best.f2) {
                best.f2 = d;
            }
        }
    return best;
}
