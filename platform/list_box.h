// A list box holding lines of text, sorted or in the order given, with one selected line.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"

class ListBox : public Control {
  public:
    ListBox(Form& form, Control* parent, std::string name);

    int count() const { return static_cast<int>(lines_.size()); }
    // An index outside the list reads as an empty line.
    std::string line(int index) const;
    const std::vector<std::string>& lines() const { return lines_; }

    // Returns the index the line went to (its sorted place in a sorted list).
    int add(const std::string& line);
    // In a sorted list the line goes to its sorted place; outside 0..count() nothing happens.
    void insert(int index, const std::string& line);
    // An index outside the list is ignored.
    void remove(int index);
    void set_line(int index, const std::string& line);
    // Replaces every line (a sorted list sorts them).
    void set_lines(std::vector<std::string> lines);
    void clear();

    bool sorted() const { return sorted_; }
    void set_sorted(bool sorted);

    // -1 when no line is selected; setting an index outside the list clears the selection.
    int item_index() const;
    void set_item_index(int index);

    // The lines of a text list file (text_list_file.h). Both throw std::runtime_error when the
    // file cannot be read or written.
    void load_from_file(const std::string& path);
    void save_to_file(const std::string& path) const;

    Handler on_double_click;

  private:
    void apply_font() override;
    void show_lines();
    int sorted_place(const std::string& line) const;

    std::vector<std::string> lines_;
    bool sorted_ = false;
};
