// Small flat pictures built from figures, for the window's glyphs and clock faces: each pixel
// averages a grid of points, and each point takes the paint of the last figure laid over it.
#pragma once

#include <functional>
#include <vector>

#include "platform/bitmap.h"
#include "tools/render_math.h"

struct Point2d {
    double x, y;
};

// A figure as a signed distance in pixels: negative inside, positive outside. Growing a figure
// by d (its outline) is the distance less d.
using Figure = std::function<double(Point2d)>;
// The linear colour a figure shows at a point.
using Paint = std::function<Vec3(Point2d)>;

Figure circle(Point2d centre, double radius);
Figure rounded_box(double left, double top, double right, double bottom, double radius);
// A polygon given corner after corner, either way round.
Figure polygon(std::vector<Point2d> corners);
// The ring between two radii, from angle a0 to angle a1 in degrees (y pointing down, so the
// angles turn clockwise on the picture).
Figure ring(Point2d centre, double inner, double outer, double a0, double a1);
Figure grown(Figure figure, double by);

Paint flat(Vec3 colour);
// From `top` at y0 to `bottom` at y1.
Paint vertical(Vec3 top, double y0, Vec3 bottom, double y1);

class FigurePicture {
  public:
    FigurePicture(int width, int height, Colour background);
    void lay(Figure figure, Paint paint);
    Bitmap render() const;

  private:
    struct Layer {
        Figure figure;
        Paint paint;
    };
    int width_, height_;
    Vec3 background_;
    std::vector<Layer> layers_;
};

// A picture colour in linear terms.
Vec3 linear_colour(Colour c);
