// The looks of the eight board styles: materials of squares, frame, table and pieces, and the
// light. Styles 1 and 2 share their board and pieces (one image set) and differ only around it.
#pragma once

#include <cstdint>

#include "tools/render_math.h"

enum class Pattern {
    wood,     // growth rings along x
    marble,   // turbulent veins
    granite,  // speckles
    glaze,    // mottled glossy ceramic
    glass,    // deep colour with bubbles
    cloth,    // fine fibres
    metal,    // brushed streaks along x
    pebbles,  // rounded stones set in sand
    embers,   // charcoal with glowing cracks
    waves,    // wave mosaic of small stones
    ice,      // cracked ice
    nacre,    // mother-of-pearl shimmer
    lacquer,  // smooth deep colour
    stars,    // dark cloth strewn with small bright points
};

struct Surface {
    Pattern pattern;
    Vec3 a;             // main colour (linear)
    Vec3 b;             // second colour: grain, veins, speckles, glow
    double scale;       // feature size in cells
    double gloss;       // strength of the key light's highlight
    double shininess;   // its sharpness
    double reflection;  // strength of the mirrored surroundings at a grazing view
};

enum class Shape { disc, pebble };

struct PieceLook {
    Surface body;
    Vec3 crown;  // the inlaid crown of a king
};

struct Style {
    int number;
    int image_set;  // the set of tiles drawn for it; the board's pattern follows the set
    Surface light_square;
    Surface dark_square;
    Surface frame;
    Surface table;
    Vec3 inlay;    // thin line around the playing area
    double joint;  // width of the joints between squares, in cells (0: none)
    Vec3 joint_colour;
    PieceLook white;
    PieceLook black;
    Shape shape;
    Vec3 key;              // colour of the key light
    Vec3 ambient;          // colour of the light from the surroundings
    Vec3 sky;              // what glossy surfaces mirror above them
    double table_falloff;  // the table darkens away from the board (a lamp at night)
};

// Styles 1 to 8.
const Style& style(int number);

struct SurfaceSample {
    Vec3 albedo;
    Vec3 emission;
    Vec3 normal{0, 1, 0};
};

// The surface's look at world point p; `seed` varies the pattern from one square to the next.
SurfaceSample sample_surface(const Surface& s, Vec3 p, uint32_t seed);
