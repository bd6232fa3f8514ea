/*
 * Holds the eight looks a scene can be drawn in. Each is made by a function that fills in
 * materials, light and piece shape; seven of them start from the classic style and replace what
 * differs, so a field they leave alone follows the classic one. style() builds the whole table on
 * its first call and hands out references into it. Colours go through srgb() to linear values,
 * apart from lights and glows, which are written as linear numbers.
 */
#include "tools/render_styles.h"

#include <array>

namespace {

// Wood keeps one highlight width and one reflection whatever its gloss, unlike surface() below.
Surface wood(Vec3 a, Vec3 b, double scale, double gloss = 0.3) {
    return {Pattern::wood, a, b, scale, gloss, 30, 0.3};
}
Surface surface(Pattern p, Vec3 a, Vec3 b, double scale, double gloss, double reflection) {
    // The highlight narrows as gloss rises: gloss 0.5 gives an exponent of 50, gloss 1.2 gives 92.
    return {p, a, b, scale, gloss, 20 + 60 * gloss, reflection};
}

// Worked out through std::pow, possibly at start-up, so style() should not be called while another
// file's globals are being set up.
const Vec3 GOLD = srgb(232, 184, 72);
const Vec3 WARM_KEY = Vec3{1.0, 0.94, 0.84} * 0.95;
const Vec3 AMBIENT = {0.2, 0.2, 0.22};
const Vec3 SKY = {0.55, 0.58, 0.65};

// The base of the other styles, and also the one the 2D tiles are drawn with: a change here shows
// in both. Joint and table falloff are left as Style{} sets them.
Style classic() {
    Style s{};
    s.number = 1;
    s.image_set = 1;
    s.light_square = wood(srgb(228, 196, 146), srgb(200, 160, 108), 0.55);
    s.dark_square = wood(srgb(118, 71, 42), srgb(72, 40, 22), 0.55);
    s.frame = wood(srgb(124, 52, 30), srgb(78, 30, 16), 0.8, 0.4);
    s.table = surface(Pattern::cloth, srgb(36, 92, 58), {}, 1.0, 0.0, 0.0);
    s.inlay = srgb(236, 206, 150);
    s.white = {surface(Pattern::glaze, srgb(242, 230, 204), srgb(226, 208, 176), 0.6, 0.5, 0.3),
               GOLD};
    s.black = {surface(Pattern::wood, srgb(44, 32, 28), srgb(20, 15, 14), 0.4, 0.8, 0.45), GOLD};
    s.shape = Shape::disc;
    s.key = WARM_KEY;
    s.ambient = AMBIENT;
    s.sky = SKY;
    return s;
}

// The same board and pieces as the classic style, on a starry cloth that a lamp lights only
// near the board.
Style night() {
    // The image set stays that of the classic style, so shade_board cuts the squares from the same
    // places and the two boards match.
    Style s = classic();
    s.number = 2;
    // The second colour goes above 1, which srgb() could not give for 8-bit values.
    s.table = surface(Pattern::stars, srgb(26, 32, 62), Vec3{1.4, 1.4, 1.6}, 0.9, 0.0, 0.0);
    // The light drops with the square of the distance from the frame: five cells out, exp(-0.08 *
    // 25) leaves about 0.14 of it.
    s.table_falloff = 0.08;
    return s;
}

Style marble() {
    Style s = classic();
    s.number = 3;
    // A set of its own gives this board other cuts of material than the classic one.
    s.image_set = 3;
    s.light_square =
        surface(Pattern::marble, srgb(226, 220, 208), srgb(120, 122, 130), 1.1, 0.7, 0.45);
    s.dark_square = surface(Pattern::marble, srgb(37, 95, 75), srgb(154, 202, 182), 1.1, 0.7, 0.45);
    s.frame = surface(Pattern::marble, srgb(26, 26, 30), srgb(196, 156, 80), 1.6, 0.7, 0.45);
    s.table = surface(Pattern::cloth, srgb(104, 18, 34), {}, 1.0, 0.0, 0.0);
    s.inlay = GOLD;
    s.white = {surface(Pattern::marble, srgb(244, 240, 232), srgb(196, 190, 184), 0.5, 0.8, 0.5),
               GOLD};
    s.black = {surface(Pattern::lacquer, srgb(22, 22, 26), srgb(48, 48, 54), 0.5, 1.0, 0.7), GOLD};
    return s;
}

Style mosaic() {
    Style s = classic();
    s.number = 4;
    s.image_set = 4;
    s.light_square =
        surface(Pattern::glaze, srgb(238, 226, 198), srgb(214, 198, 166), 0.7, 0.9, 0.4);
    s.dark_square = surface(Pattern::glaze, srgb(28, 62, 132), srgb(14, 36, 92), 0.7, 0.9, 0.4);
    // The joint is a share of a cell, so the visible tile is 0.95 wide. The joint's colour must be
    // set along with it.
    s.joint = 0.05;
    s.joint_colour = srgb(206, 200, 188);
    s.frame = surface(Pattern::glaze, srgb(176, 84, 52), srgb(138, 58, 38), 0.9, 0.6, 0.3);
    s.table = surface(Pattern::waves, srgb(232, 230, 222), srgb(34, 34, 36), 1.3, 0.1, 0.05);
    s.inlay = srgb(238, 226, 198);
    s.white = {surface(Pattern::glaze, srgb(246, 246, 242), srgb(228, 230, 232), 0.6, 1.0, 0.5),
               GOLD};
    s.black = {surface(Pattern::glaze, srgb(26, 30, 46), srgb(16, 18, 30), 0.6, 1.0, 0.5), GOLD};
    return s;
}

Style glass() {
    Style s = classic();
    s.number = 5;
    s.image_set = 5;
    s.light_square =
        surface(Pattern::glass, srgb(150, 190, 216), srgb(124, 170, 204), 0.9, 1.0, 0.7);
    s.dark_square = surface(Pattern::glass, srgb(34, 80, 140), srgb(20, 54, 104), 0.9, 1.0, 0.7);
    s.joint = 0.02;
    s.joint_colour = srgb(226, 238, 246);
    // As metal, the frame tints its reflections and takes 0.35 of the direct light, so its look
    // depends largely on the sky set below.
    s.frame = surface(Pattern::metal, srgb(156, 160, 166), srgb(112, 116, 122), 1.0, 0.8, 0.6);
    s.table = surface(Pattern::ice, srgb(110, 152, 186), srgb(236, 244, 250), 1.4, 0.6, 0.4);
    s.inlay = srgb(60, 64, 70);
    // Frosted white and smoked glass; a cobalt crown on white, a silver one on black.
    s.white = {surface(Pattern::glass, srgb(240, 244, 246), srgb(222, 230, 236), 0.5, 1.2, 0.8),
               srgb(40, 90, 176)};
    s.black = {surface(Pattern::glass, srgb(20, 22, 28), srgb(10, 12, 16), 0.5, 1.2, 0.6),
               srgb(224, 228, 238)};
    // A slightly blue light, in place of the warm one inherited from the classic style; the
    // ambient light is kept.
    s.key = Vec3{0.9, 0.95, 1.0} * 0.95;
    s.sky = {0.55, 0.65, 0.8};
    return s;
}

Style fire() {
    Style s = classic();
    s.number = 6;
    s.image_set = 6;
    s.light_square = wood(srgb(196, 124, 78), srgb(150, 84, 48), 0.55);
    s.dark_square = surface(Pattern::granite, srgb(132, 102, 86), srgb(88, 66, 54), 0.7, 0.4, 0.3);
    s.frame = wood(srgb(74, 36, 20), srgb(36, 16, 8), 0.8, 0.4);
    s.table =
        surface(Pattern::embers, srgb(34, 24, 22), Vec3{1.0, 0.32, 0.05} * 1.3, 0.8, 0.0, 0.0);
    s.inlay = srgb(226, 120, 40);
    // Ivory and black lacquer in the glow of the embers; the white men must still read white.
    s.white = {surface(Pattern::glaze, srgb(232, 236, 246), srgb(214, 220, 234), 0.6, 1.0, 0.5),
               srgb(150, 28, 20)};
    s.black = {surface(Pattern::lacquer, srgb(16, 12, 12), srgb(36, 28, 26), 0.5, 1.2, 0.3), GOLD};
    // The light multiplies a surface's own colour and keeps 0.62 of the blue against all of the
    // red. The white body leans towards blue, 246 against 232, to make up for it.
    s.key = {1.0, 0.8, 0.62};
    s.ambient = {0.16, 0.08, 0.05};
    s.sky = {0.7, 0.38, 0.16};
    // Gentler than the night style: five cells out, exp(-0.03 * 25) still leaves about 0.47.
    s.table_falloff = 0.03;
    return s;
}

Style grand_luxury() {
    Style s = classic();
    s.number = 7;
    s.image_set = 7;
    s.light_square = surface(Pattern::nacre, srgb(220, 202, 176), {}, 0.8, 1.0, 0.6);
    s.dark_square = surface(Pattern::lacquer, srgb(112, 26, 38), srgb(76, 16, 26), 0.8, 1.0, 0.7);
    // Half as wide as the mosaic's joint, so the gold reads as a thin line between squares.
    s.joint = 0.025;
    s.joint_colour = GOLD;
    s.frame = surface(Pattern::metal, srgb(218, 172, 82), srgb(172, 126, 52), 1.0, 1.2, 0.8);
    s.table = surface(Pattern::cloth, srgb(26, 36, 98), {}, 1.0, 0.0, 0.0);
    s.inlay = srgb(20, 16, 14);
    // The metal branch of shade_piece halves the direct light and mirrors at full strength from
    // every angle, so these men take much of their brightness from the sky and the lamp in it.
    s.white = {surface(Pattern::metal, srgb(244, 246, 250), srgb(214, 218, 224), 0.5, 1.2, 1.0),
               GOLD};
    s.black = {surface(Pattern::lacquer, srgb(18, 14, 14), srgb(36, 26, 24), 0.5, 1.2, 0.8), GOLD};
    return s;
}

Style pebbles() {
    Style s = classic();
    s.number = 8;
    s.image_set = 8;
    s.light_square =
        surface(Pattern::granite, srgb(204, 198, 188), srgb(152, 146, 140), 0.8, 0.3, 0.2);
    s.dark_square = surface(Pattern::granite, srgb(104, 112, 120), srgb(70, 76, 84), 0.8, 0.3, 0.2);
    s.frame = surface(Pattern::granite, srgb(104, 98, 92), srgb(72, 66, 60), 1.0, 0.2, 0.1);
    s.table = surface(Pattern::pebbles, srgb(182, 170, 152), srgb(92, 88, 84), 0.6, 0.3, 0.15);
    s.inlay = srgb(40, 40, 44);
    s.white = {surface(Pattern::granite, srgb(238, 232, 222), srgb(206, 198, 188), 0.6, 0.4, 0.25),
               GOLD};
    // A smooth dark river stone, set apart from the speckled slate it stands on.
    s.black = {surface(Pattern::glaze, srgb(26, 26, 28), srgb(14, 14, 16), 0.6, 0.5, 0.1), GOLD};
    // Changes the geometry and not just the look: a man is then 0.21 high where a disc has 0.19,
    // and his outline varies with the piece's seed.
    s.shape = Shape::pebble;
    return s;
}

}  // namespace

// Takes numbers from 1 to 8; others make at() throw std::out_of_range, 0 included, as its index
// wraps to a huge value. The order of the table must match the number set in each style. The
// reference stays valid until the program ends, which Scene relies on.
const Style& style(int number) {
    static const std::array<Style, 8> styles = {classic(), night(), marble(),       mosaic(),
                                                glass(),   fire(),  grand_luxury(), pebbles()};
    return styles.at(number - 1);
}
