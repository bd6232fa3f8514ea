// Drawing on an in-memory 24-bit picture with the rules of the original drawing calls: a line
// leaves out its end point, a rectangle its right column and bottom row, a picture is copied
// unscaled and clipped, text is written on the brush colour.
#pragma once

#include <functional>
#include <string>

#include "platform/bitmap.h"
#include "platform/font.h"

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

class Canvas {
  public:
    explicit Canvas(Bitmap& target) : target_(&target) {}

    Bitmap& bitmap() { return *target_; }
    const Bitmap& bitmap() const { return *target_; }

    Colour pen_colour = 0;
    Colour brush_colour = rgb(255, 255, 255);
    TextFont font;
    Point pen_position() const { return pen_; }

    void move_to(int x, int y) { pen_ = {x, y}; }
    void line_to(int x, int y);
    // Outline in the pen colour, inside in the brush colour.
    void rectangle(int left, int top, int right, int bottom);
    void fill_rect(int left, int top, int right, int bottom);
    void draw(int x, int y, const Bitmap& picture);
    // The text's top-left corner at (x, y); the pen moves to the end of the text.
    void text_out(int x, int y, const std::string& utf8_text);
    int text_width(const std::string& utf8_text) const;
    int text_height(const std::string& utf8_text) const;

    Colour pixel(int x, int y) const { return target_->pixel(x, y); }
    void set_pixel(int x, int y, Colour c);

    // Called after every drawing operation; a window uses it to schedule a copy to the screen.
    std::function<void()> on_change;

  private:
    void changed() {
        if (on_change) on_change();
    }

    Bitmap* target_;
    Point pen_;
};
