/*
 * Draws each control's picture by laying figures over a silver ground or, for pieces, by tracing
 * rays into the 3D scene. draw_glyph and draw_clock_face fill a FigurePicture, where later layers
 * cover earlier ones, and render it at the end; lengths are in pixels and y grows downwards.
 * draw_piece aims its own camera and gives sample_picture a function that colours one point.
 */
#include "tools/render_window.h"

#include "board_view/window_pictures.h"
#include "tools/render_shapes.h"
#include "tools/render_styles.h"
#include "tools/render_tiles.h"

namespace {

// The classic board's dark wood, lit from above.
const Vec3 WOOD_LIGHT = srgb(156, 98, 58);
const Vec3 WOOD_DARK = srgb(84, 48, 26);
const Vec3 WOOD_EDGE = srgb(44, 24, 12);
const Vec3 MAN_WHITE = srgb(240, 230, 206);
const Vec3 MAN_BLACK = srgb(44, 34, 30);

// Reads the given figure at width - p.x, so a tip at 0.24 of the width moves to 0.76. Heights stay
// as they are.
Figure mirrored(Figure figure, double width) {
    return [figure = std::move(figure), width](Point2d p) { return figure({width - p.x, p.y}); };
}

// Dark wood with a darker edge, lit from above.
void lay_wood(FigurePicture& picture, const Figure& figure, double size) {
    picture.lay(grown(figure, 1.0), flat(WOOD_EDGE));
    picture.lay(figure, vertical(WOOD_LIGHT, 0.2 * size, WOOD_DARK, 0.8 * size));
}

void lay_man(FigurePicture& picture, Point2d centre, double radius, Vec3 colour) {
    picture.lay(circle(centre, radius + 1.0), flat(WOOD_EDGE));
    picture.lay(circle(centre, radius),
                vertical(colour * 1.15, centre.y - radius, colour * 0.8, centre.y + radius));
}

// The turn of the board: two arrows round the middle, a black man above a white one.
void lay_flip(FigurePicture& picture, double s) {
    const Point2d centre = {s / 2, s / 2};
    const double inner = 0.31 * s, outer = 0.42 * s, mid = (inner + outer) / 2;
    // The arrows lie half a turn apart. Angles run clockwise on screen because y points down: the
    // first ring covers 200 to 315 degrees, and the 65 degrees before the next one leave room for
    // its head.
    for (const double start : {200.0, 20.0}) {
        const double end = start + 115;
        const double a = end * 3.14159265358979 / 180;
        const Vec3 radial = {std::cos(a), std::sin(a), 0};
        const Vec3 along = {-std::sin(a), std::cos(a), 0};
        // The head's base straddles the middle of the ring and its tip follows the tangent. With s
        // = 100 the first ring ends at about (75.8, 24.2) and the tip lies at about (87.8, 36.2).
        const Vec3 at = Vec3{centre.x, centre.y, 0} + radial * mid;
        const Vec3 tip = at + along * (0.17 * s);
        const Vec3 left = at + radial * (0.13 * s), right = at - radial * (0.13 * s);
        lay_wood(picture, ring(centre, inner, outer, start, end), s);
        lay_wood(picture, polygon({{tip.x, tip.y}, {left.x, left.y}, {right.x, right.y}}), s);
    }
    lay_man(picture, {s / 2, 0.37 * s}, 0.11 * s, MAN_BLACK);
    lay_man(picture, {s / 2, 0.63 * s}, 0.11 * s, MAN_WHITE);
}

}  // namespace

Bitmap draw_glyph(Glyph glyph, int size) {
    const double s = size;
    FigurePicture picture(size, size, FACE);
    const Figure point_left =
        polygon({{0.7 * s, 0.2 * s}, {0.7 * s, 0.8 * s}, {0.24 * s, 0.5 * s}});
    // Set further right than point_left, so that its tip at 0.38 stays clear of the bar, which
    // ends at 0.32.
    const Figure stop_left = polygon({{0.8 * s, 0.2 * s}, {0.8 * s, 0.8 * s}, {0.38 * s, 0.5 * s}});
    const Figure bar = rounded_box(0.2 * s, 0.2 * s, 0.32 * s, 0.8 * s, 0.5);
    switch (glyph) {
        case Glyph::back:
            lay_wood(picture, point_left, s);
            break;
        case Glyph::forward:
            lay_wood(picture, mirrored(point_left, s), s);
            break;
        case Glyph::to_start:
            lay_wood(picture, bar, s);
            lay_wood(picture, stop_left, s);
            break;
        case Glyph::to_end:
            lay_wood(picture, mirrored(bar, s), s);
            lay_wood(picture, mirrored(stop_left, s), s);
            break;
        case Glyph::flip:
            lay_flip(picture, s);
            break;
    }
    return picture.render();
}

Bitmap draw_clock_face(int side, int width, int height) {
    const bool black = side == 1;
    FigurePicture picture(width, height, FACE);
    // The two buttons on top of a game clock.
    for (const double x : {0.2 * width, 0.68 * width}) {
        const Figure knob = rounded_box(x, 0, x + 0.14 * width, 9, 2);
        picture.lay(grown(knob, 1.0), flat(srgb(60, 60, 62)));
        picture.lay(knob, vertical(srgb(214, 214, 218), 0, srgb(120, 120, 124), 9));
    }
    // The body starts at y = 5 and is laid after the knobs, which reach down to 9, so it covers
    // their lower ends.
    const Figure body = rounded_box(1, 5, width - 1, height - 1, 9);
    picture.lay(grown(body, 1.0), flat(black ? srgb(8, 6, 6) : srgb(110, 98, 84)));
    picture.lay(body, black ? vertical(srgb(78, 68, 62), 5, srgb(26, 22, 20), height)
                            : vertical(srgb(250, 244, 230), 5, srgb(204, 194, 174), height));
    const EcranHorloge& e = ECRAN_HORLOGE;
    picture.lay(rounded_box(e.gauche - 3, e.haut - 3, e.droite + 3, e.bas + 3, 4),
                flat(srgb(40, 40, 36)));
    picture.lay(rounded_box(e.gauche, e.haut, e.droite, e.bas, 0),
                flat(linear_colour(COULEUR_ECRAN_HORLOGE)));
    return picture.render();
}

Bitmap draw_piece(bool king, int side, int size, Ground ground) {
    // A dark square in the middle of the board.
    const Piece piece{{5.5, 0, 6.5}, king, 1};
    // The camera below aims at half the piece's height, so a first scene measures it before that
    // camera exists.
    const double height = Scene(style(1), board_camera(0)).height(piece);
    const double pitch = 45 * 3.14159265358979 / 180;
    const double distance = 6;
    // The piece and its shadow on the window's face, or the whole square on the board.
    const double extent = ground == Ground::face ? 1.0 : 1.15;
    const Vec3 target = piece.base + Vec3{0, height / 2, -0.05};
    const Vec3 eye = target + Vec3{0, std::sin(pitch), std::cos(pitch)} * distance;
    // Scaling by distance / extent fixes the size at the target: with extent 1.0 and size 32, one
    // board unit there spans 32 pixels. The target falls on the middle of the picture.
    const Camera camera(eye, 45, size * distance / extent, size / 2.0, size / 2.0);
    const Scene seen(style(1), camera);
    const Vec3 face = linear_colour(FACE);
    return sample_picture(size, size, [&](double x, double y) {
        const Ray ray = camera.ray(x, y);
        const PieceView v = seen.trace(ray, piece);
        if (v.body || ground == Ground::board) return v.colour[side];
        // Where the ray meets the plane y = 0. The eye looks down at 45 degrees with a narrow
        // view, so direction.y stays below zero and the division holds.
        const Vec3 floor = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
        return face * (0.4 + 0.6 * seen.shade_from_piece(piece, floor));
    });
}
