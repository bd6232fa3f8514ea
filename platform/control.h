// A control of a form: a name, a place inside its parent, and the common properties of the
// original controls, each shown by a toolkit widget.
#pragma once

#include <memory>
#include <string>

#include "platform/colour.h"
#include "platform/component.h"
#include "platform/font.h"

class Fl_Group;
class Fl_Widget;
class Form;

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
};

enum class ControlKind {
    label,
    edit,
    button,
    speed_button,
    list_box,
    panel,
    group_box,
    radio_button,
    page_control,
    tab_sheet,
    image,
    timer,
    progress_bar,
};

class Control : public Component {
  public:
    // The control's widget is added to `container`, the client area of its parent.
    Control(Form& form, Control* parent, std::string name, ControlKind kind);
    ~Control() override;

    Form& form() const { return *form_; }
    Control* parent() const { return parent_; }
    ControlKind kind() const { return kind_; }
    Fl_Widget* widget() const { return widget_; }

    // Setting the caption or the visibility a control already has redraws nothing.
    const std::string& caption() const { return caption_; }
    virtual void set_caption(const std::string& caption);

    // Relative to the parent's client area (the form's, below its menu).
    const Bounds& bounds() const { return bounds_; }
    virtual void set_bounds(const Bounds& bounds);
    void set_left(int left) { set_bounds({left, bounds_.top, bounds_.width, bounds_.height}); }
    void set_top(int top) { set_bounds({bounds_.left, top, bounds_.width, bounds_.height}); }

    // The control's own flags; a control inside a hidden or disabled parent shows and acts as
    // hidden or disabled while keeping its own flag.
    bool visible() const { return visible_; }
    virtual void set_visible(bool visible);
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Puts the control above every other control of its parent.
    void bring_to_front();

    Colour colour() const { return colour_; }
    virtual void set_colour(Colour colour);
    const TextFont& font() const { return font_; }
    void set_font(const TextFont& font);

    const std::string& hint() const { return hint_; }
    void set_hint(const std::string& hint);

    // Gives the control the keyboard focus.
    void set_focus();

    // What a layout table's handler column binds: the click, or the kind's main event.
    virtual void bind(Handler handler) { on_click = std::move(handler); }
    Handler on_click;
    // Runs the click handler as the user's click does.
    void click();

    // The toolkit group that holds child controls, with the origin of their bounds.
    virtual Fl_Group* container() const { return nullptr; }
    virtual int client_x() const;
    virtual int client_y() const;

  protected:
    void set_widget(Fl_Widget* widget);
    virtual void apply_font();
    void fire(const Handler& handler);

    TextFont font_;
    std::string caption_;

  private:
    Form* form_;
    Control* parent_;
    ControlKind kind_;
    Fl_Widget* widget_ = nullptr;
    Bounds bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    Colour colour_;
    std::string hint_;
};

// Toolkit colour and font of our values.
unsigned toolkit_colour(Colour c);
int toolkit_font(const TextFont& font);
