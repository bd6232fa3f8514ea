#include "platform/menu.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>

#include <cctype>
#include <sstream>
#include <stdexcept>

#include "platform/application.h"
#include "platform/toolkit_text.h"

namespace {

// Captions in the drop-down menus start after a gutter that holds the check mark of a checked
// item, so that checked and unchecked items line up, and leave room after them so that the
// shortcuts stand in a column of their own. The toolkit's own check box would indent only the
// checkable items, and it flips its mark by itself.
constexpr Fl_Labeltype ITEM_LABEL = FL_FREE_LABELTYPE;
constexpr auto CHECKED_ITEM_LABEL = static_cast<Fl_Labeltype>(FL_FREE_LABELTYPE + 1);

int check_gutter(int size) {
    return size + 4;
}
int shortcut_gap(int size) {
    return 2 * size;
}

void draw_check(int x, int y, int size, int h) {
    const int mid = y + h / 2;
    fl_line_style(FL_SOLID, 2);
    fl_line(x + 3, mid, x + size / 3 + 2, mid + size / 3 - 1, x + size - 1, mid - size / 3);
    fl_line_style(0);
}

void draw_item(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
    fl_font(label->font, label->size);
    fl_color(static_cast<Fl_Color>(label->color));  // the shortcut is drawn in it too
    const int gutter = check_gutter(label->size);
    if (label->type == CHECKED_ITEM_LABEL) draw_check(x, y, label->size, h);
    fl_draw(label->value, x + gutter, y, w - gutter, h, align, nullptr, 1);
}

void measure_item(const Fl_Label* label, int& w, int& h) {
    fl_font(label->font, label->size);
    w = 0;
    h = 0;
    fl_measure(label->value, w, h, 1);
    w += check_gutter(label->size) + shortcut_gap(label->size);
}

}  // namespace

MenuItem::MenuItem(MainMenu& menu, MenuItem* parent, std::string name, std::string caption,
                   int shortcut)
    : Component(std::move(name)),
      menu_(&menu),
      parent_(parent),
      caption_(std::move(caption)),
      shown_caption_(toolkit_shortcut_label(caption_)),
      shortcut_(shortcut) {}

// A setter that leaves the state as it was rebuilds and redraws nothing: the game loop sets
// every command's state on each turn.
void MenuItem::set_caption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    shown_caption_ = toolkit_shortcut_label(caption);
    menu_->refresh();
}

void MenuItem::set_checked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    menu_->refresh();
}

void MenuItem::set_enabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    menu_->refresh();
}

void MenuItem::set_visible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    menu_->refresh();
}

bool MenuItem::usable() const {
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->visible_ || !m->enabled_) return false;
    return true;
}

void MenuItem::click() {
    if (!usable() || !on_click) return;
    const Handler handler = on_click;
    application().run_handler([&] { handler(*this); });
}

MainMenu::MainMenu(Fl_Menu_Bar* bar) : bar_(bar) {
    Fl::set_labeltype(ITEM_LABEL, draw_item, measure_item);
    Fl::set_labeltype(CHECKED_ITEM_LABEL, draw_item, measure_item);
}

MainMenu::~MainMenu() {
    bar_->menu(nullptr);
}

MenuItem& MainMenu::add(const std::string& name, const std::string& parent,
                        const std::string& caption, const std::string& shortcut) {
    MenuItem* owner = parent.empty() ? nullptr : &item(parent);
    items_.push_back(
        std::make_unique<MenuItem>(*this, owner, name, caption, parse_shortcut(shortcut)));
    MenuItem* added = items_.back().get();
    (owner ? owner->items_ : top_).push_back(added);
    rebuild();
    return *added;
}

MenuItem* MainMenu::find(const std::string& name) const {
    for (const auto& item : items_)
        if (item->name() == name) return item.get();
    return nullptr;
}

MenuItem& MainMenu::item(const std::string& name) const {
    MenuItem* found = find(name);
    if (!found) throw std::invalid_argument("no menu item " + name);
    return *found;
}

void MainMenu::chosen(Fl_Widget*, void* data) {
    static_cast<MenuItem*>(data)->click();
}

void MainMenu::append(std::vector<Fl_Menu_Item>& out, const std::vector<MenuItem*>& level) {
    for (MenuItem* item : level) {
        if (item->separator()) continue;
        Fl_Menu_Item entry{};
        entry.shortcut_ = item->shortcut_;
        entry.callback_ = chosen;
        entry.user_data_ = item;
        out.push_back(entry);
        entry_items_.push_back(item);
        if (item->items_.empty()) continue;
        out.back().flags = FL_SUBMENU;
        append(out, item->items_);
        out.push_back(Fl_Menu_Item{});
        entry_items_.push_back(nullptr);
    }
}

// The toolkit reads the entries in place, so they are built once per change of the tree and
// afterwards only their texts and flags change.
void MainMenu::rebuild() {
    entries_.clear();
    entry_items_.clear();
    append(entries_, top_);
    entries_.push_back(Fl_Menu_Item{});
    entry_items_.push_back(nullptr);
    bar_->menu(entries_.data());
    refresh();
}

void MainMenu::refresh() {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const MenuItem* item = entry_items_[i];
        if (!item) continue;
        Fl_Menu_Item& e = entries_[i];
        e.text = item->shown_caption_.c_str();
        e.flags = e.flags & FL_SUBMENU;
        if (!item->visible_) e.flags |= FL_MENU_INVISIBLE;
        if (!item->enabled_) e.flags |= FL_MENU_INACTIVE;
        // Without the toggle flag the toolkit neither draws its box nor flips the value.
        if (item->checked_) e.flags |= FL_MENU_VALUE;
        if (item->parent_) e.labeltype_ = item->checked_ ? CHECKED_ITEM_LABEL : ITEM_LABEL;
    }
    // A separator is the toolkit's divider line under the last shown item before it.
    for (size_t i = 0; i < entries_.size(); ++i) {
        const MenuItem* item = entry_items_[i];
        if (!item) continue;
        const auto& siblings = item->parent_ ? item->parent_->items_ : top_;
        bool after = false;
        for (const MenuItem* s : siblings) {
            if (s == item) {
                after = true;
            } else if (after && s->separator()) {
                entries_[i].flags |= FL_MENU_DIVIDER;
                break;
            } else if (after && s->visible_) {
                break;
            }
        }
    }
    bar_->redraw();
}

int parse_shortcut(const std::string& text) {
    if (text.empty()) return 0;
    std::stringstream parts(text);
    int modifiers = 0;
    std::string part;
    std::vector<std::string> names;
    while (std::getline(parts, part, '+')) names.push_back(part);
    for (size_t i = 0; i + 1 < names.size(); ++i) {
        if (names[i] == "Ctrl")
            modifiers |= FL_CTRL;
        else if (names[i] == "Alt")
            modifiers |= FL_ALT;
        else if (names[i] == "Shift")
            modifiers |= FL_SHIFT;
        else
            throw std::invalid_argument("unknown shortcut " + text);
    }
    const std::string& key = names.back();
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
        return modifiers | std::tolower(static_cast<unsigned char>(key[0]));
    if (key.size() >= 2 && key[0] == 'F') {
        const int n = std::stoi(key.substr(1));
        if (n >= 1 && n <= 12) return modifiers | (FL_F + n);
    }
    throw std::invalid_argument("unknown shortcut " + text);
}
