#include "tools/render_styles.h"

#include <array>

namespace {

Surface wood(Vec3 a, Vec3 b, double scale, double gloss = 0.3) {
    return {Pattern::wood, a, b, scale, gloss, 30, 0.3};
}
Surface surface(Pattern p, Vec3 a, Vec3 b, double scale, double gloss, double reflection) {
    return {p, a, b, scale, gloss, 20 + 60 * gloss, reflection};
}

const Vec3 GOLD = srgb(232, 184, 72);
const Vec3 WARM_KEY = Vec3{1.0, 0.94, 0.84} * 0.95;
const Vec3 AMBIENT = {0.2, 0.2, 0.22};
const Vec3 SKY = {0.55, 0.58, 0.65};

Style classic() {
    Style s{};
    s.number = 1;
    s.image_set = 1;
    s.light_square = wood(srgb(228, 196, 146), srgb(200, 160, 108), 0.55);
    s.dark_square = wood(srgb(104, 62, 36), srgb(60, 33, 18), 0.55);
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
    Style s = classic();
    s.number = 2;
    s.table = surface(Pattern::stars, srgb(26, 32, 62), Vec3{1.4, 1.4, 1.6}, 0.9, 0.0, 0.0);
    s.table_falloff = 0.08;
    return s;
}

Style marble() {
    Style s = classic();
    s.number = 3;
    s.image_set = 3;
    s.light_square =
        surface(Pattern::marble, srgb(236, 234, 228), srgb(120, 122, 130), 1.1, 0.7, 0.45);
    s.dark_square = surface(Pattern::marble, srgb(28, 74, 58), srgb(150, 196, 176), 1.1, 0.7, 0.45);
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
        surface(Pattern::glass, srgb(196, 220, 234), srgb(166, 200, 224), 0.9, 1.0, 0.7);
    s.dark_square = surface(Pattern::glass, srgb(22, 54, 100), srgb(12, 32, 72), 0.9, 1.0, 0.7);
    s.joint = 0.02;
    s.joint_colour = srgb(226, 238, 246);
    s.frame = surface(Pattern::metal, srgb(156, 160, 166), srgb(112, 116, 122), 1.0, 0.8, 0.6);
    s.table = surface(Pattern::ice, srgb(110, 152, 186), srgb(236, 244, 250), 1.4, 0.6, 0.4);
    s.inlay = srgb(60, 64, 70);
    s.white = {surface(Pattern::glass, srgb(228, 238, 244), srgb(204, 222, 234), 0.5, 1.2, 0.8),
               srgb(224, 228, 238)};
    s.black = {surface(Pattern::glass, srgb(34, 44, 60), srgb(16, 24, 38), 0.5, 1.2, 0.9),
               srgb(224, 228, 238)};
    s.key = Vec3{0.9, 0.95, 1.0} * 0.95;
    s.sky = {0.55, 0.65, 0.8};
    return s;
}

Style fire() {
    Style s = classic();
    s.number = 6;
    s.image_set = 6;
    s.light_square = wood(srgb(196, 124, 78), srgb(150, 84, 48), 0.55);
    s.dark_square = surface(Pattern::granite, srgb(50, 44, 42), srgb(26, 22, 20), 0.7, 0.4, 0.3);
    s.frame = wood(srgb(74, 36, 20), srgb(36, 16, 8), 0.8, 0.4);
    s.table =
        surface(Pattern::embers, srgb(34, 24, 22), Vec3{1.0, 0.32, 0.05} * 1.3, 0.8, 0.0, 0.0);
    s.inlay = srgb(226, 120, 40);
    s.white = {surface(Pattern::metal, srgb(248, 184, 124), srgb(226, 152, 98), 0.5, 1.2, 0.8),
               GOLD};
    s.black = {surface(Pattern::lacquer, srgb(28, 22, 24), srgb(50, 40, 40), 0.5, 1.2, 0.8), GOLD};
    s.key = {1.0, 0.72, 0.48};
    s.ambient = {0.16, 0.08, 0.05};
    s.sky = {0.7, 0.38, 0.16};
    s.table_falloff = 0.03;
    return s;
}

Style grand_luxury() {
    Style s = classic();
    s.number = 7;
    s.image_set = 7;
    s.light_square = surface(Pattern::nacre, srgb(238, 232, 226), {}, 0.8, 1.0, 0.6);
    s.dark_square = surface(Pattern::lacquer, srgb(20, 15, 15), srgb(40, 28, 24), 0.8, 1.0, 0.7);
    s.joint = 0.025;
    s.joint_colour = GOLD;
    s.frame = surface(Pattern::metal, srgb(218, 172, 82), srgb(172, 126, 52), 1.0, 1.2, 0.8);
    s.table = surface(Pattern::cloth, srgb(26, 36, 98), {}, 1.0, 0.0, 0.0);
    s.inlay = srgb(20, 16, 14);
    s.white = {surface(Pattern::metal, srgb(228, 230, 234), srgb(192, 196, 202), 0.5, 1.2, 0.85),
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
    s.dark_square = surface(Pattern::granite, srgb(70, 76, 82), srgb(42, 46, 52), 0.8, 0.3, 0.2);
    s.frame = surface(Pattern::granite, srgb(104, 98, 92), srgb(72, 66, 60), 1.0, 0.2, 0.1);
    s.table = surface(Pattern::pebbles, srgb(182, 170, 152), srgb(92, 88, 84), 0.6, 0.3, 0.15);
    s.inlay = srgb(40, 40, 44);
    s.white = {surface(Pattern::granite, srgb(238, 232, 222), srgb(206, 198, 188), 0.6, 0.4, 0.25),
               GOLD};
    s.black = {surface(Pattern::granite, srgb(50, 50, 54), srgb(30, 30, 34), 0.6, 0.5, 0.3), GOLD};
    s.shape = Shape::pebble;
    return s;
}

}  // namespace

const Style& style(int number) {
    static const std::array<Style, 8> styles = {classic(), night(), marble(),       mosaic(),
                                                glass(),   fire(),  grand_luxury(), pebbles()};
    return styles.at(number - 1);
}
