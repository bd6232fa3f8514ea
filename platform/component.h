// What controls and menu items share: a name from the form's layout, a tag, and the shape of
// the handlers the user's actions run.
#pragma once

#include <functional>
#include <string>

class Component {
  public:
    explicit Component(std::string name) : name_(std::move(name)) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& name() const { return name_; }
    int tag = 0;

  private:
    std::string name_;
};

// A handler gets the component whose event it is, like the sender of the original handlers.
using Handler = std::function<void(Component& sender)>;

struct MouseEvent {
    int button = 1;  // 1 left, 2 middle, 3 right
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    int x = 0;  // in the coordinates of the surface that was pressed
    int y = 0;
};
using MouseHandler = std::function<void(Component& sender, const MouseEvent&)>;
