// The main menu: items with sub-menus, separators and shortcuts. Checked, enabled and visible
// are our own state: the toolkit never flips a check mark by itself, and an item that is
// hidden or disabled, or lies inside a hidden or disabled menu, never runs its handler, from
// the mouse or from its shortcut.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

class Fl_Menu_Bar;
struct Fl_Menu_Item;
class MainMenu;

class MenuItem : public Component {
  public:
    MenuItem(MainMenu& menu, MenuItem* parent, std::string name, std::string caption, int shortcut);

    MenuItem* parent() const { return parent_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    // A separator is an item captioned "-".
    bool separator() const { return caption_ == "-"; }

    const std::string& caption() const { return caption_; }
    void set_caption(const std::string& caption);
    int shortcut() const { return shortcut_; }

    bool checked() const { return checked_; }
    void set_checked(bool checked);
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool visible() const { return visible_; }
    void set_visible(bool visible);
    // Visible and enabled, and so is every menu above it.
    bool usable() const;

    Handler on_click;
    // Runs the handler as a choice of the user does: only when the item is usable.
    void click();

  private:
    friend class MainMenu;
    MainMenu* menu_;
    MenuItem* parent_;
    std::vector<MenuItem*> items_;
    std::string caption_;
    std::string shown_caption_;
    int shortcut_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
};

class MainMenu {
  public:
    explicit MainMenu(Fl_Menu_Bar* bar);
    ~MainMenu();

    // An empty parent name adds a menu to the bar.
    MenuItem& add(const std::string& name, const std::string& parent, const std::string& caption,
                  const std::string& shortcut = "");
    MenuItem* find(const std::string& name) const;
    MenuItem& item(const std::string& name) const;
    Fl_Menu_Bar* bar() const { return bar_; }
    // The menus of the bar, in their order.
    const std::vector<MenuItem*>& menus() const { return top_; }

    // Brings the toolkit's menu up to date with the items' state.
    void refresh();

  private:
    void rebuild();
    void append(std::vector<Fl_Menu_Item>& out, const std::vector<MenuItem*>& level);
    static void chosen(class Fl_Widget* bar, void* item);

    Fl_Menu_Bar* bar_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    std::vector<MenuItem*> top_;
    std::vector<Fl_Menu_Item> entries_;
    std::vector<MenuItem*> entry_items_;  // the item of each entry, null for the end marks
};

// "Ctrl+N", "Alt+X", "F1", "Ctrl+F2", "Shift+F3" as the toolkit's shortcut value; "" gives 0.
// Throws std::invalid_argument for a name it does not know.
int parse_shortcut(const std::string& text);
