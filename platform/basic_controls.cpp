/*
 * Wraps toolkit widgets as labels, edits, buttons and radio buttons. Each constructor creates its
 * widget, hands it to set_widget and then styles it, an order the later calls need because they go
 * through widget(). User actions come back through toolkit callbacks, where control_of finds the
 * control and click or fire carries on. Label is the involved one: changes of caption, font,
 * bounds or layout options that affect its size all end in fit, which works out the real bounds
 * from the placed ones.
 */
#include "platform/basic_controls.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_draw.H>

#include "platform/bitmap_view.h"
#include "platform/toolkit_text.h"

namespace {

// Relies on user_data holding a Control pointer; a widget whose user_data holds anything else must
// not be passed here.
Control& control_of(Fl_Widget* w) {
    return *static_cast<Control*>(w->user_data());
}

// The toolkit insets left-aligned labels by 3 pixels; the original text starts at the edge.
class LabelBox : public Fl_Box {
  public:
    LabelBox() : Fl_Box(0, 0, 1, 1) {}
    void draw() override {
        draw_box();
        draw_label(x(), y(), w(), h(), align());
    }
    // Like every control, a label takes the presses that fall on it.
    int handle(int event) override { return event == FL_PUSH ? 1 : Fl_Box::handle(event); }
};

}  // namespace

Label::Label(Form& form, Control* parent, std::string name)
    : Control(form, parent, std::move(name), ControlKind::label) {
    auto* box = new LabelBox;
    box->box(FL_FLAT_BOX);
    set_widget(box);
    apply_alignment();
}

void Label::set_caption(const std::string& caption) {
    // Callers may set the same caption repeatedly; nothing is measured or redrawn then.
    if (caption == caption_) return;
    Control::set_caption(caption);
    widget()->copy_label(toolkit_label(caption).c_str());
    fit();
    // Without a background of its own, the old text goes only when what lies beneath is drawn.
    if (transparent_ && widget()->parent()) widget()->parent()->redraw();
}

void Label::set_bounds(const Bounds& bounds) {
    // The requested bounds are kept apart from the fitted ones, so each new caption is fitted from
    // the original place and shrinking does not build up.
    placed_ = bounds;
    Control::set_bounds(bounds);
    fit();
}

void Label::apply_font() {
    Control::apply_font();
    fit();
}

void Label::set_alignment(Alignment alignment) {
    alignment_ = alignment;
    apply_alignment();
}

void Label::set_auto_size(bool auto_size) {
    auto_size_ = auto_size;
    apply_alignment();
}

void Label::set_word_wrap(bool word_wrap) {
    word_wrap_ = word_wrap;
    apply_alignment();
}

void Label::set_transparent(bool transparent) {
    transparent_ = transparent;
    // With no box the label paints no background, so the parent has to be redrawn to renew what
    // lies beneath.
    widget()->box(transparent ? FL_NO_BOX : FL_FLAT_BOX);
    if (widget()->parent()) widget()->parent()->redraw();
}

void Label::apply_alignment() {
    // Indexed by Alignment, so the order must stay left, right, centre.
    constexpr Fl_Align SIDES[] = {FL_ALIGN_LEFT, FL_ALIGN_RIGHT, FL_ALIGN_CENTER};
    // Without FL_ALIGN_TOP the toolkit centres the text vertically, which is what an auto-sized
    // label gets.
    widget()->align(SIDES[static_cast<int>(alignment_)] | FL_ALIGN_INSIDE | FL_ALIGN_CLIP |
                    (auto_size_ ? 0 : FL_ALIGN_TOP) | (word_wrap_ ? FL_ALIGN_WRAP : 0));
    widget()->redraw();
    fit();
    if (transparent_ && widget()->parent()) widget()->parent()->redraw();
}

void Label::fit() {
    // Only left and width are adapted; the height stays as placed. A right-aligned label placed at
    // left 100 with width 80 and a text 50 wide moves to left 130, so its right edge stays at 180.
    // An empty caption, a zero height, word wrap or a fixed size gives back the placed bounds.
    Bounds fitted = placed_;
    if (auto_size_ && !word_wrap_ && !caption_.empty() && placed_.height != 0) {
        // fl_measure uses the current drawing font, so the label's own must be selected first.
        fl_font(toolkit_font(font_), font_.pixels);
        // A width of 0 passed in, with wrapping off, makes the toolkit report the text's natural
        // width.
        int w = 0;
        int h = 0;
        fl_measure(toolkit_label(caption_).c_str(), w, h, 0);
        if (alignment_ == Alignment::right) fitted.left += placed_.width - w;
        fitted.width = w;
    }
    // Calls the base version: Label::set_bounds would overwrite placed_ with the fitted bounds and
    // call fit again.
    if (fitted != bounds()) Control::set_bounds(fitted);
}

Edit::Edit(Form& form, Control* parent, std::string name)
    : Control(form, parent, std::move(name), ControlKind::edit) {
    auto* input = new Fl_Input(0, 0, 1, 1);
    // Asks for the callback at each change of the text, not just when the box loses focus.
    input->when(FL_WHEN_CHANGED);
    input->callback([](Fl_Widget* w, void*) {
        auto& edit = static_cast<Edit&>(control_of(w));
        edit.fire(edit.on_change);
    });
    set_widget(input);
    set_colour(rgb(255, 255, 255));
}

std::string Edit::text() const {
    return static_cast<Fl_Input*>(widget())->value();
}

void Edit::set_text(const std::string& text) {
    auto* input = static_cast<Fl_Input*>(widget());
    // Setting the value from code does not invoke the toolkit callback, so on_change stays silent
    // here.
    input->value(text.c_str());
    // Like the original edits, the caret goes to the start, so a text wider than the box
    // shows its beginning.
    input->position(0);
}

void Edit::apply_font() {
    Control::apply_font();
    auto* input = static_cast<Fl_Input*>(widget());
    input->textfont(toolkit_font(font_));
    input->textsize(font_.pixels);
    input->textcolor(toolkit_colour(font_.colour));
}

Button::Button(Form& form, Control* parent, std::string name, bool speed)
    : Control(form, parent, std::move(name),
              speed ? ControlKind::speed_button : ControlKind::button) {
    auto* button = new Fl_Button(0, 0, 1, 1);
    if (speed) button->box(FL_THIN_UP_BOX);
    button->align(FL_ALIGN_CENTER | FL_ALIGN_IMAGE_NEXT_TO_TEXT);
    button->callback([](Fl_Widget* w, void*) { control_of(w).click(); });
    set_widget(button);
    set_colour(rgb(0xC0, 0xC0, 0xC0));
}

Button::~Button() {
    // The widget keeps plain pointers to images owned by this object. They are cleared before
    // image_ and greyed_ are freed, so the widget is not left pointing at them.
    widget()->image(nullptr);
    widget()->deimage(nullptr);
}

void Button::set_caption(const std::string& caption) {
    if (caption == caption_) return;
    Control::set_caption(caption);
    widget()->copy_label(toolkit_shortcut_label(caption).c_str());
}

void Button::set_glyph(const Bitmap& glyph) {
    glyph_ = glyph;
    image_ = toolkit_image(glyph);
    // The greyed picture is a separate copy because inactive() alters the image it is called on.
    // An empty glyph gives no image, and both pointers passed to the widget are then null.
    greyed_.reset(image_ ? image_->copy() : nullptr);
    if (greyed_) greyed_->inactive();
    widget()->image(image_.get());
    widget()->deimage(greyed_.get());
    widget()->redraw();
}

RadioButton::RadioButton(Form& form, Control* parent, std::string name)
    : Control(form, parent, std::move(name), ControlKind::radio_button) {
    auto* button = new Fl_Round_Button(0, 0, 1, 1);
    // The radio type is what makes the toolkit clear the other radio buttons of the same parent on
    // a click.
    button->type(FL_RADIO_BUTTON);
    button->callback([](Fl_Widget* w, void*) { control_of(w).click(); });
    set_widget(button);
}

void RadioButton::set_caption(const std::string& caption) {
    if (caption == caption_) return;
    Control::set_caption(caption);
    widget()->copy_label(toolkit_shortcut_label(caption).c_str());
}

bool RadioButton::checked() const {
    return static_cast<Fl_Button*>(widget())->value() != 0;
}

void RadioButton::set_checked(bool checked) {
    auto* button = static_cast<Fl_Button*>(widget());
    // setonly also unchecks the rest of the group, whereas value(0) touches this button alone and
    // can leave the group with none checked.
    if (checked)
        button->setonly();
    else
        button->value(0);
}
