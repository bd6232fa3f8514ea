/*
 * Shows a picture in a widget that paints it at its top-left corner and turns presses into mouse
 * events for the control. Canvas drawing and a new picture both end in a redraw of that widget.
 */
#include "platform/image_control.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include "platform/application.h"
#include "platform/bitmap_view.h"
#include "platform/file_names.h"

namespace {

class ImageWidget : public Fl_Widget {
  public:
    ImageWidget() : Fl_Widget(0, 0, 1, 1) {}

    void draw() override {
        const auto& image = *static_cast<Image*>(user_data());
        fl_push_clip(x(), y(), w(), h());
        fl_color(color());
        fl_rectf(x(), y(), w(), h());
        draw_bitmap(image.picture(), x(), y());
        fl_pop_clip();
    }

    int handle(int event) override {
        if (event != FL_PUSH) return Fl_Widget::handle(event);
        auto& image = *static_cast<Image*>(user_data());
        image.mouse_down({Fl::event_button(), Fl::event_shift() != 0, Fl::event_ctrl() != 0,
                          Fl::event_alt() != 0, Fl::event_x() - x(), Fl::event_y() - y()});
        // The press counts as used even without a handler, so it does not go on to the form's own
        // mouse-down event.
        return 1;
    }
};

}  // namespace

Image::Image(Form& form, Control* parent, std::string name)
    : Control(form, parent, std::move(name), ControlKind::image) {
    set_widget(new ImageWidget);
    canvas_.on_change = [this] { widget()->redraw(); };
}

void Image::set_bounds(const Bounds& bounds) {
    Control::set_bounds(bounds);
    // Only an empty picture is replaced, so later changes of bounds keep what was loaded or drawn.
    if (picture_.empty()) picture_ = Bitmap(bounds.width, bounds.height, rgb(255, 255, 255));
}

void Image::set_picture(const Bitmap& picture) {
    picture_ = picture;
    // Assigning the picture does not pass through the canvas, so the redraw is asked for here.
    widget()->redraw();
}

void Image::load(const std::string& path) {
    set_picture(Bitmap::load_bmp(resolve_path(path)));
}

void Image::mouse_down(const MouseEvent& event) {
    if (!on_mouse_down) return;
    // The copy keeps the running handler alive if it assigns a new one to on_mouse_down.
    const MouseHandler handler = on_mouse_down;
    application().run_handler([&] { handler(*this, event); });
}
