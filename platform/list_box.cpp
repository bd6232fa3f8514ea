/*
 * Keeps a list of text lines twice, in lines_ and in the FLTK browser that shows them, and each
 * change is made to both. Positions count from 0 here and from 1 in the browser, hence the index +
 * 1 throughout. While the list is sorted, new lines go to their place in the order, whatever
 * position was asked for.
 */
#include "platform/list_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Hold_Browser.H>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/text_list_file.h"

namespace {

bool before_ignoring_case(const std::string& a, const std::string& b) {
    // Goes byte by byte; the casts are needed because tolower is undefined for negative char
    // values.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

Fl_Hold_Browser* browser_of(const Control& c) {
    return static_cast<Fl_Hold_Browser*>(c.widget());
}

// The toolkit counts a margin on both sides of a line's text, and shows the horizontal scroll
// bar when that sum is wider than the list. A text that ends inside the list needs no scroll
// bar, as in the lists the windows were laid out with: only the margin before it is counted.
class Browser : public Fl_Hold_Browser {
  public:
    using Fl_Hold_Browser::Fl_Hold_Browser;

  protected:
    int item_width(void* item) const override {
        // With a base width of 102 in a list 100 wide, the result is 99 and no scroll bar appears.
        return Fl_Hold_Browser::item_width(item) - MARGIN_AFTER_TEXT;
    }

  private:
    static constexpr int MARGIN_AFTER_TEXT = 3;
};

}  // namespace

ListBox::ListBox(Form& form, Control* parent, std::string name)
    : Control(form, parent, std::move(name), ControlKind::list_box) {
    auto* browser = new Browser(0, 0, 1, 1);
    browser->format_char(0);  // lines are shown as they are, never read as formatting
    // Reports each release, even on the line already selected, so clicking the same line again
    // still counts.
    browser->when(FL_WHEN_RELEASE_ALWAYS);
    browser->callback([](Fl_Widget* w, void*) {
        auto& list = *static_cast<ListBox*>(w->user_data());
        // The click count is above 0 from the second press on, so a double click gives first a
        // click, then a double click.
        if (Fl::event_clicks() > 0)
            list.fire(list.on_double_click);
        else
            list.click();
    });
    set_widget(browser);
    set_colour(rgb(255, 255, 255));
}

void ListBox::apply_font() {
    Control::apply_font();
    browser_of(*this)->textfont(toolkit_font(font_));
    browser_of(*this)->textsize(font_.pixels);
    browser_of(*this)->textcolor(toolkit_colour(font_.colour));
}

std::string ListBox::line(int index) const {
    return index >= 0 && index < count() ? lines_[index] : std::string();
}

// Finds the place after lines that compare equal: among "Anna", "bob", "Carl", the line "BOB" goes
// to index 2. The lines must already be in order.
int ListBox::sorted_place(const std::string& line) const {
    return static_cast<int>(
        std::upper_bound(lines_.begin(), lines_.end(), line, before_ignoring_case) -
        lines_.begin());
}

// Returns where the line ended up, which in a sorted list need not be the end.
int ListBox::add(const std::string& line) {
    const int index = sorted_ ? sorted_place(line) : count();
    lines_.insert(lines_.begin() + index, line);
    browser_of(*this)->insert(index + 1, line.c_str());
    return index;
}

void ListBox::insert(int index, const std::string& line) {
    // An index equal to the count is allowed and appends. The check applies to a sorted list too,
    // although the index is then replaced.
    if (index < 0 || index > count()) return;
    if (sorted_) index = sorted_place(line);
    lines_.insert(lines_.begin() + index, line);
    browser_of(*this)->insert(index + 1, line.c_str());
}

void ListBox::remove(int index) {
    if (index < 0 || index >= count()) return;
    lines_.erase(lines_.begin() + index);
    browser_of(*this)->remove(index + 1);
}

void ListBox::set_line(int index, const std::string& line) {
    if (index < 0 || index >= count()) return;
    lines_[index] = line;
    browser_of(*this)->text(index + 1, line.c_str());
}

void ListBox::clear() {
    lines_.clear();
    browser_of(*this)->clear();
}

// Turning sorting off leaves the lines in their present order. Turning it on refills the browser,
// which drops the selection; lines that differ only in case keep their order.
void ListBox::set_sorted(bool sorted) {
    sorted_ = sorted;
    if (!sorted) return;
    std::stable_sort(lines_.begin(), lines_.end(), before_ignoring_case);
    show_lines();
}

void ListBox::show_lines() {
    Fl_Hold_Browser* browser = browser_of(*this);
    browser->clear();
    for (const auto& line : lines_) browser->add(line.c_str());
}

int ListBox::item_index() const {
    // The browser gives 0 when no line is selected, which becomes -1.
    return browser_of(*this)->value() - 1;
}

void ListBox::set_item_index(int index) {
    Fl_Hold_Browser* browser = browser_of(*this);
    // An index outside the list, such as -1, clears the selection.
    if (index < 0 || index >= count()) {
        browser->deselect();
        return;
    }
    browser->select(index + 1);
    browser->make_visible(index + 1);
}

void ListBox::set_lines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    if (sorted_) std::stable_sort(lines_.begin(), lines_.end(), before_ignoring_case);
    show_lines();
}

void ListBox::load_from_file(const std::string& path) {
    set_lines(read_text_list(path));
}

void ListBox::save_to_file(const std::string& path) const {
    write_text_list(path, lines_);
}
