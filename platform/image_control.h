// An image control: a picture drawn unscaled from the control's top-left corner, with a canvas
// that draws on the picture, and a mouse-down event in picture coordinates.
#pragma once

#include "platform/canvas.h"
#include "platform/control.h"

class Image : public Control {
  public:
    Image(Form& form, Control* parent, std::string name);

    // Until a picture is loaded the control holds a white picture of its own size.
    const Bitmap& picture() const { return picture_; }
    void set_picture(const Bitmap& picture);
    // Replaces the picture only when the file loads; throws BitmapError otherwise.
    void load(const std::string& path);
    Canvas& canvas() { return canvas_; }

    void set_bounds(const Bounds& bounds) override;
    MouseHandler on_mouse_down;
    void mouse_down(const MouseEvent& event);

  private:
    Bitmap picture_;
    Canvas canvas_{picture_};
};
