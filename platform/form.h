// A form: a top-level window with an optional main menu, named controls, and a client area
// whose canvas is an in-memory picture that the window shows. A repaint only copies that
// picture to the screen; the paint event runs when the form is shown and when its client area
// changes size, so that the form can draw what it wants kept on it.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/component.h"
#include "platform/control.h"
#include "platform/font.h"
#include "platform/menu.h"

class Fl_Double_Window;
class Fl_Group;
class Fl_Window;

class Form : public Component {
  public:
    // Width and height are those of the client area, as the original forms were designed.
    Form(std::string name, int width, int height, std::string caption = "");
    ~Form() override;

    static Form* of(Fl_Window* window);
    Fl_Double_Window* window() const { return window_; }
    Fl_Group* client_area() const { return client_; }
    int client_x() const;
    int client_y() const;
    int client_width() const;
    int client_height() const;

    const std::string& caption() const { return caption_; }
    void set_caption(const std::string& caption);
    Colour colour() const { return colour_; }
    void set_colour(Colour colour);
    const TextFont& font() const { return font_; }
    void set_font(const TextFont& font);

    void show();
    void hide();
    bool visible() const;
    // Fills the screen, as the original maximized window state does.
    void maximize();
    // Keeps the form above the program's other windows from its next showing on.
    void stay_on_top();

    Canvas& canvas() { return canvas_; }
    // Copies the canvas and the controls to the screen again; runs no paint handler.
    void repaint();

    MainMenu& menu();
    bool has_menu() const { return menu_ != nullptr; }
    MenuItem& menu_item(const std::string& name) const { return menu_->item(name); }

    // Creates a control inside the named parent ("" for the client area). Later controls lie
    // above earlier ones.
    Control& add(ControlKind kind, const std::string& name, const std::string& parent,
                 const Bounds& bounds, const std::string& caption = "");
    Control* find(const std::string& name) const;
    // Every control, parents before their children.
    std::vector<Control*> controls() const;
    // The controls placed directly inside `parent`, in the order they were created.
    std::vector<Control*> children_of(const Control& parent) const;
    // Frees a control with every control inside it.
    void destroy(const std::string& name);
    template <class T>
    T& get(const std::string& name) const {
        auto* found = dynamic_cast<T*>(find(name));
        if (!found) throw std::invalid_argument("form " + this->name() + " has no control " + name);
        return *found;
    }

    Handler on_activate;
    // Runs when the user asks to close the form; `allow` false keeps it open. Closing the main
    // form ends the program.
    std::function<void(Component& sender, bool& allow)> on_close_query;
    Handler on_paint;
    // Runs after the client area changed size.
    Handler on_resize;
    MouseHandler on_mouse_down;

    // For the window: the user's close request, a press on the free client area, and the
    // cursor of the application's state.
    void close_request();
    void mouse_down(const MouseEvent& event);
    void paint();
    void apply_cursor();
    void client_resized();

  private:
    std::string caption_;
    Colour colour_;
    TextFont font_;
    Fl_Double_Window* window_;
    Fl_Group* client_;
    std::unique_ptr<MainMenu> menu_;
    Bitmap picture_;
    Canvas canvas_{picture_};
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*> by_name_;
};
