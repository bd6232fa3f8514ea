/*
 * Puts a form on the screen as an FLTK window holding an optional menu bar and a client area,
 * which shows an in-memory picture with the controls drawn over it. Drawing on the canvas changes
 * that picture and asks for a redraw. The window passes on resizes and close requests, the client
 * area the presses that no control takes, and the form hands them to its handlers through the
 * application's run_handler. The form owns its controls in a list with parents before their
 * children, an order that destroy and the destructor rely on, and finds them through a map by
 * name.
 */
#include "platform/form.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/bitmap_view.h"
#include "platform/containers.h"
#include "platform/image_control.h"
#include "platform/list_box.h"
#include "platform/progress_bar.h"
#include "platform/timer.h"

namespace {

constexpr int MENU_HEIGHT = 25;

// Button and modifier keys are read from the event FLTK is handling at this moment, so call it
// only while that event is being handled. The position is the caller's, already made relative to
// the client area.
MouseEvent mouse_event(int x, int y) {
    return {Fl::event_button(),
            Fl::event_shift() != 0,
            Fl::event_ctrl() != 0,
            Fl::event_alt() != 0,
            x,
            y};
}

// The group that holds the controls. It paints the form's picture under them and gets a press only
// after they have declined it.
class ClientArea : public Fl_Group {
  public:
    ClientArea(Form& form, int w, int h) : Fl_Group(0, 0, w, h), form_(form) {
        // With no resizable child the controls keep their sizes when the area is resized; they
        // only move along with its corner, as when a menu bar pushes it down.
        resizable(nullptr);
        clip_children(1);
        end();
    }

    void draw() override {
        // Damage beyond a changed child means the background is needed again: first the form's
        // colour, for whatever the picture does not cover, then the picture. With child damage
        // alone the background stays, and only marked children are drawn.
        if (damage() & ~FL_DAMAGE_CHILD) {
            fl_push_clip(x(), y(), w(), h());
            fl_color(toolkit_colour(form_.colour()));
            fl_rectf(x(), y(), w(), h());
            draw_bitmap(form_.canvas().bitmap(), x(), y());
            fl_pop_clip();
        } else {
            keep_later_children_above();
        }
        draw_children();
    }

    // The toolkit redraws a changed child alone, over whatever lies above it: a later child
    // that overlaps a changed one is drawn again whole after it, so a panel shown above a
    // ticking clock or a list stays above them.
    void keep_later_children_above() {
        // One pass in drawing order is enough, because a child marked here is visited later as a
        // changed one itself. If child 0 changed and overlaps child 1, which overlaps child 2,
        // then 1 is marked at i = 0 and 2 at i = 1. Rectangles that only share an edge do not
        // count as overlapping.
        Fl_Widget* const* a = array();
        for (int i = 0; i < children(); ++i) {
            const Fl_Widget& changed = *a[i];
            if (!changed.visible() || !changed.damage()) continue;
            for (int j = i + 1; j < children(); ++j) {
                Fl_Widget& later = *a[j];
                if (later.visible() && later.x() < changed.x() + changed.w() &&
                    changed.x() < later.x() + later.w() && later.y() < changed.y() + changed.h() &&
                    changed.y() < later.y() + later.h())
                    later.damage(FL_DAMAGE_ALL);
            }
        }
    }

    int handle(int event) override {
        if (const int used = Fl_Group::handle(event)) return used;
        if (event != FL_PUSH) return 0;
        // FLTK gives positions within the window, the form wants them within the area: below a
        // menu bar 25 high, a press at window height 40 arrives as 15.
        form_.mouse_down(mouse_event(Fl::event_x() - x(), Fl::event_y() - y()));
        return 1;
    }

  private:
    Form& form_;
};

// The top-level window. It tells its form about resizes and close requests and leads Form::of back
// from a window to the form.
class FormWindow : public Fl_Double_Window {
  public:
    FormWindow(Form& form, int w, int h) : Fl_Double_Window(w, h), form_(form) {
        // Nothing is scaled by the toolkit, since client_resized does the layout. A window without
        // a resizable child would have a fixed size, so the range is set explicitly: at least 100
        // by 100, with no upper limit.
        resizable(nullptr);
        size_range(100, 100);
        callback([](Fl_Widget* w, void*) {
            // Escape closes toolkit windows; it never closed the original forms.
            if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
            static_cast<FormWindow*>(w)->form_.close_request();
        });
    }

    void resize(int x, int y, int w, int h) override {
        Fl_Double_Window::resize(x, y, w, h);
        form_.client_resized();
    }

    Form& form_;
};

// A plain function, as FLTK timeouts need. Together with the form's address it identifies the
// timeout, which is how the destructor can cancel it.
void deferred_paint(void* form) {
    static_cast<Form*>(form)->paint();
}

}  // namespace

// The picture is filled with colour_, so colour_ has to stay declared before picture_ in the
// class.
Form::Form(std::string name, int width, int height, std::string caption)
    : Component(std::move(name)),
      caption_(std::move(caption)),
      colour_(rgb(0xC0, 0xC0, 0xC0)),
      picture_(width, height, colour_) {
    // A group left open elsewhere would adopt the new window as its child; with none open it
    // becomes a top-level window.
    Fl_Group::current(nullptr);
    window_ = new FormWindow(*this, width, height);
    client_ = new ClientArea(*this, width, height);
    window_->add(client_);
    window_->end();
    window_->copy_label(caption_.c_str());
    canvas_.on_change = [this] { client_->redraw(); };
    application().add_form(*this);
}

Form::~Form() {
    // A paint still waiting from client_resized would otherwise run on a form that is gone.
    Fl::remove_timeout(deferred_paint, this);
    application().remove_form(*this);
    while (!controls_.empty()) controls_.pop_back();  // children before their parents
    menu_.reset();
    // Deleting the window also deletes the widgets still in it, the client area among them, so
    // this comes last.
    delete window_;
}

// Null for a null pointer and for windows that belong to no form, such as the help window.
Form* Form::of(Fl_Window* window) {
    auto* form_window = dynamic_cast<FormWindow*>(window);
    return form_window ? &form_window->form_ : nullptr;
}

int Form::client_x() const {
    return client_->x();
}
// 0 without a menu, 25 once the bar stands above the client area.
int Form::client_y() const {
    return client_->y();
}
int Form::client_width() const {
    return client_->w();
}
int Form::client_height() const {
    return client_->h();
}

void Form::set_caption(const std::string& caption) {
    caption_ = caption;
    window_->copy_label(caption.c_str());
}

// The picture's pixels stay as they are. The new colour is used behind the picture and for the
// pixels added when it next grows.
void Form::set_colour(Colour colour) {
    colour_ = colour;
    client_->redraw();
}

void Form::set_font(const TextFont& font) {
    font_ = font;
}

void Form::show() {
    // Asked before the window is shown, as afterwards the answer would always be yes. Showing a
    // form that is already visible thus brings it forward without running on_paint again.
    const bool was_visible = visible();
    window_->show();
    apply_cursor();
    application().form_focused(*this);
    if (!was_visible) paint();
}

void Form::hide() {
    window_->hide();
    application().form_hidden(*this);
}

// A minimized window still counts as shown for FLTK but not as visible, so both are asked.
bool Form::visible() const {
    return window_->shown() && window_->visible();
}

void Form::maximize() {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    // The part of the screen under the mouse pointer that desktop panels leave free.
    Fl::screen_work_area(x, y, w, h);
    window_->resize(x, y, w, h);
}

void Form::stay_on_top() {
    window_->set_non_modal();
}

// The bar is created at the first call, and the window grows by its height so that the client area
// keeps its size: a window 300 high becomes 325, with the area from 25 down.
MainMenu& Form::menu() {
    if (!menu_) {
        auto* bar = new Fl_Menu_Bar(0, 0, window_->w(), MENU_HEIGHT);
        bar->box(FL_FLAT_BOX);
        window_->add(bar);
        // menu_ is set before the window changes size, because that change runs client_resized,
        // which looks at menu_ to place the client area.
        menu_ = std::make_unique<MainMenu>(bar);
        window_->size(window_->w(), window_->h() + MENU_HEIGHT);
    }
    return *menu_;
}

// Lays out the bar and the client area, runs on_resize, then enlarges the picture if the area has
// outgrown it. The picture never shrinks, so what was drawn on it returns when a narrowed window
// is widened again.
void Form::client_resized() {
    const int top = menu_ ? MENU_HEIGHT : 0;
    if (menu_) menu_->bar()->size(window_->w(), MENU_HEIGHT);
    client_->resize(0, top, window_->w(), window_->h() - top);
    application().run_handler([this] {
        if (on_resize) on_resize(*this);
    });
    if (client_->w() <= picture_.width() && client_->h() <= picture_.height()) return;
    // Each side takes the larger value: a 400 by 300 picture in an area of 500 by 250 becomes 500
    // by 300, with the old drawing kept in the top-left corner.
    Bitmap larger(std::max(client_->w(), picture_.width()),
                  std::max(client_->h(), picture_.height()), colour_);
    Canvas(larger).draw(0, 0, picture_);
    // The content is moved into picture_ instead of binding a new canvas, as canvas_ draws on
    // picture_ for the form's whole life.
    picture_ = std::move(larger);
    // on_paint runs from the event loop, once the resize in progress has finished.
    Fl::add_timeout(0.0, deferred_paint, this);
}

void Form::paint() {
    application().run_handler([this] {
        if (on_paint) on_paint(*this);
    });
    client_->redraw();
}

void Form::repaint() {
    client_->redraw();
}

void Form::apply_cursor() {
    window_->cursor(application().hourglass() ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT);
}

// Without a handler the form closes. Closing only hides it, so the same form can be shown again
// with its controls and picture intact.
void Form::close_request() {
    bool allow = true;
    application().run_handler([&] {
        if (on_close_query) on_close_query(*this, allow);
    });
    if (!allow) return;
    hide();
    if (application().main_form() == this) application().terminate();
}

void Form::mouse_down(const MouseEvent& event) {
    application().run_handler([&] {
        if (on_mouse_down) on_mouse_down(*this, event);
    });
}

Control* Form::find(const std::string& name) const {
    const auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

// Both names are checked before anything is created, so a refused control leaves the form
// unchanged. As the parent must already exist, parents come before their children in the list.
Control& Form::add(ControlKind kind, const std::string& name, const std::string& parent_name,
                   const Bounds& bounds, const std::string& caption) {
    if (find(name)) throw std::invalid_argument("form " + this->name() + ": two controls " + name);
    Control* parent = nullptr;
    if (!parent_name.empty()) {
        parent = find(parent_name);
        if (!parent || !parent->container())
            throw std::invalid_argument("form " + this->name() + ": " + name +
                                        " has no container " + parent_name);
    }
    Fl_Group::current(nullptr);
    std::unique_ptr<Control> control;
    switch (kind) {
        case ControlKind::label:
            control = std::make_unique<Label>(*this, parent, name);
            break;
        case ControlKind::edit:
            control = std::make_unique<Edit>(*this, parent, name);
            break;
        case ControlKind::button:
        case ControlKind::speed_button:
            control =
                std::make_unique<Button>(*this, parent, name, kind == ControlKind::speed_button);
            break;
        case ControlKind::list_box:
            control = std::make_unique<ListBox>(*this, parent, name);
            break;
        case ControlKind::panel:
            control = std::make_unique<Panel>(*this, parent, name);
            break;
        case ControlKind::group_box:
            control = std::make_unique<GroupBox>(*this, parent, name);
            break;
        case ControlKind::radio_button:
            control = std::make_unique<RadioButton>(*this, parent, name);
            break;
        case ControlKind::page_control:
            control = std::make_unique<PageControl>(*this, parent, name);
            break;
        case ControlKind::tab_sheet: {
            // With no parent, or one of another kind, the cast gives null and the page is refused.
            auto* owner = dynamic_cast<PageControl*>(parent);
            if (!owner) throw std::invalid_argument("page " + name + " outside a page control");
            control = std::make_unique<TabSheet>(*this, *owner, name);
            break;
        }
        case ControlKind::image:
            control = std::make_unique<Image>(*this, parent, name);
            break;
        case ControlKind::timer:
            // A timer is not handed its parent, though a parent that is named must still exist.
            control = std::make_unique<Timer>(*this, name);
            break;
        case ControlKind::progress_bar:
            control = std::make_unique<ProgressBar>(*this, parent, name);
            break;
    }
    control->set_bounds(bounds);
    if (auto* edit = dynamic_cast<Edit*>(control.get()))
        edit->set_text(caption);  // an edit's caption column is its starting text
    else
        control->set_caption(caption);
    // The map's pointer stays valid when the list grows, since only the owning pointers move, not
    // the controls.
    by_name_[name] = control.get();
    controls_.push_back(std::move(control));
    return *controls_.back();
}

std::vector<Control*> Form::controls() const {
    std::vector<Control*> all;
    for (const auto& control : controls_) all.push_back(control.get());
    return all;
}

std::vector<Control*> Form::children_of(const Control& parent) const {
    std::vector<Control*> children;
    for (const auto& control : controls_)
        if (control->parent() == &parent) children.push_back(control.get());
    return children;
}

// Frees the control and whatever has it among its parents, at any depth; an unknown name is
// ignored. With a panel, an edit inside it and a label outside, destroying the panel skips the
// label, frees the edit, then the panel.
void Form::destroy(const std::string& name) {
    const Control* target = find(name);
    if (!target) return;
    // Children come after their parents in the list, so walking back frees them first.
    for (auto it = controls_.end(); it != controls_.begin();) {
        --it;
        bool inside = false;
        for (const Control* c = it->get(); c && !inside; c = c->parent()) inside = c == target;
        if (!inside) continue;
        // The name is read from the control, so the map entry goes before the control does.
        by_name_.erase((*it)->name());
        // erase gives the position after the freed control, and the next step back lands on the
        // one before it.
        it = controls_.erase(it);
    }
    client_->redraw();
}
