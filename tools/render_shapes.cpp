/*
 * Builds small pictures from functions: a figure gives the signed distance from a point to its
 * edge, and a paint gives the colour at a point. The makers here return lambdas that own copies of
 * their arguments, so figures can outlive what they were made from. FigurePicture stores pairs of
 * the two with lay(), and render() evaluates them at each sample point.
 */
#include "tools/render_shapes.h"

#include "tools/render_tiles.h"

namespace {

constexpr double PI = 3.14159265358979323846;

double segment_distance(Point2d p, Point2d a, Point2d b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    // The clamp holds the nearest point between the two ends. a and b must differ, or this divides
    // by zero.
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return distance2d(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

}  // namespace

Vec3 linear_colour(Colour c) {
    return srgb(red_of(c), green_of(c), blue_of(c));
}

Figure circle(Point2d centre, double radius) {
    return [=](Point2d p) { return distance2d(p.x - centre.x, p.y - centre.y) - radius; };
}

Figure rounded_box(double left, double top, double right, double bottom, double radius) {
    return [=](Point2d p) {
        const double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
        const double dx = std::abs(p.x - (left + right) / 2) - hx;
        const double dy = std::abs(p.y - (top + bottom) / 2) - hy;
        return std::min(std::max(dx, dy), 0.0) + distance2d(std::max(dx, 0.0), std::max(dy, 0.0)) -
               radius;
    };
}

Figure polygon(std::vector<Point2d> corners) {
    return [corners = std::move(corners)](Point2d p) {
        double nearest = 1e9;
        bool inside = false;
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point2d a = corners[i], b = corners[j];
            nearest = std::min(nearest, segment_distance(p, a, b));
            // Counts the edges crossed by a line going right from p; an odd number means inside.
            // The first test leaves out level edges, so the division is by a non-zero height.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Figure ring(Point2d centre, double inner, double outer, double a0, double a1) {
    const double mid = (inner + outer) / 2, half = (outer - inner) / 2;
    const double r0 = a0 * PI / 180, r1 = a1 * PI / 180;
    const Point2d e0 = {centre.x + mid * std::cos(r0), centre.y + mid * std::sin(r0)};
    const Point2d e1 = {centre.x + mid * std::cos(r1), centre.y + mid * std::sin(r1)};
    return [=](Point2d p) {
        // atan2 gives -180 to 180 degrees, so the angle is lifted to a0 or beyond: for a ring from
        // 270 to 360, a point at -60 becomes 300. This needs a0 of at least -180 and a1 no smaller
        // than a0.
        double angle = std::atan2(p.y - centre.y, p.x - centre.x);
        while (angle < r0) angle += 2 * PI;
        if (angle <= r1) return std::abs(distance2d(p.x - centre.x, p.y - centre.y) - mid) - half;
        // Past the ends, the distance is taken to the middle of the nearer end, which rounds it
        // off.
        return std::min(distance2d(p.x - e0.x, p.y - e0.y), distance2d(p.x - e1.x, p.y - e1.y)) -
               half;
    };
}

Figure grown(Figure figure, double by) {
    return [figure = std::move(figure), by](Point2d p) { return figure(p) - by; };
}

Paint flat(Vec3 colour) {
    return [=](Point2d) { return colour; };
}

Paint vertical(Vec3 top, double y0, Vec3 bottom, double y1) {
    // Outside y0 to y1 the end colours continue; the two heights must differ.
    return [=](Point2d p) { return mix(top, bottom, clamp01((p.y - y0) / (y1 - y0))); };
}

FigurePicture::FigurePicture(int width, int height, Colour background)
    : width_(width), height_(height), background_(linear_colour(background)) {}

void FigurePicture::lay(Figure figure, Paint paint) {
    layers_.push_back({std::move(figure), std::move(paint)});
}

Bitmap FigurePicture::render() const {
    return sample_picture(width_, height_, [&](double x, double y) {
        Vec3 colour = background_;
        // The edge itself counts as inside, and later layers replace earlier ones, so the order of
        // the lay() calls matters.
        for (const Layer& layer : layers_)
            if (layer.figure({x, y}) <= 0) colour = layer.paint({x, y});
        return colour;
    });
}
