#include "platform/control.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include "platform/application.h"
#include "platform/form.h"

unsigned toolkit_colour(Colour c) {
    return fl_rgb_color(red_of(c), green_of(c), blue_of(c));
}

int toolkit_font(const TextFont& font) {
    // The toolkit numbers each face's bold, italic and bold italic forms after the plain one.
    const int face = font.fixed_pitch() ? FL_COURIER : FL_HELVETICA;
    return face + (font.bold ? FL_BOLD : 0) + (font.italic ? FL_ITALIC : 0);
}

Control::Control(Form& form, Control* parent, std::string name, ControlKind kind)
    : Component(std::move(name)),
      font_(parent ? parent->font() : form.font()),
      form_(&form),
      parent_(parent),
      kind_(kind),
      colour_(parent ? parent->colour() : form.colour()) {}

// The widget may be the one whose callback is running (a button that frees its own panel), so
// the toolkit deletes it once the event is over.
Control::~Control() {
    if (!widget_) return;
    if (Fl_Group* holder = widget_->parent()) {
        holder->remove(widget_);
        holder->redraw();
    }
    widget_->user_data(nullptr);
    Fl::delete_widget(widget_);
}

void Control::set_widget(Fl_Widget* widget) {
    widget_ = widget;
    Fl_Group* holder = parent_ ? parent_->container() : form_->client_area();
    holder->add(widget);
    widget->user_data(this);
    set_colour(colour_);
    apply_font();
}

void Control::set_caption(const std::string& caption) {
    caption_ = caption;
}

int Control::client_x() const {
    return widget_ ? widget_->x() : 0;
}

int Control::client_y() const {
    return widget_ ? widget_->y() : 0;
}

void Control::set_bounds(const Bounds& bounds) {
    bounds_ = bounds;
    if (!widget_) return;
    const int origin_x = parent_ ? parent_->client_x() : form_->client_x();
    const int origin_y = parent_ ? parent_->client_y() : form_->client_y();
    widget_->resize(origin_x + bounds.left, origin_y + bounds.top, bounds.width, bounds.height);
    if (widget_->parent()) widget_->parent()->redraw();
}

void Control::set_visible(bool visible) {
    // The parent is redrawn only when the control appears or goes: the game loop sets the
    // resign buttons' visibility on every turn.
    if (visible == visible_ && (!widget_ || (widget_->visible() != 0) == visible)) return;
    visible_ = visible;
    if (!widget_) return;
    if (visible)
        widget_->show();
    else
        widget_->hide();
    if (widget_->parent()) widget_->parent()->redraw();
}

void Control::bring_to_front() {
    if (!widget_ || !widget_->parent()) return;
    widget_->parent()->add(widget_);  // a child already in the group moves to its end
    widget_->parent()->redraw();
}

void Control::set_enabled(bool enabled) {
    enabled_ = enabled;
    if (!widget_) return;
    if (enabled)
        widget_->activate();
    else
        widget_->deactivate();
}

void Control::set_colour(Colour colour) {
    colour_ = colour;
    if (!widget_) return;
    widget_->color(toolkit_colour(colour));
    widget_->redraw();
}

void Control::set_font(const TextFont& font) {
    font_ = font;
    apply_font();
}

void Control::apply_font() {
    if (!widget_) return;
    widget_->labelfont(toolkit_font(font_));
    widget_->labelsize(font_.pixels);
    widget_->labelcolor(toolkit_colour(font_.colour));
    widget_->redraw();
}

void Control::set_hint(const std::string& hint) {
    hint_ = hint;
    if (widget_) widget_->copy_tooltip(hint.empty() ? nullptr : hint.c_str());
}

void Control::set_focus() {
    if (widget_) widget_->take_focus();
}

void Control::click() {
    fire(on_click);
}

void Control::fire(const Handler& handler) {
    if (!handler) return;
    const Handler copy = handler;  // the handler may replace itself while it runs
    application().run_handler([&] { copy(*this); });
}
