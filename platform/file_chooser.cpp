#include "platform/file_chooser.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Light_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/button_row.h"

namespace {

// The chooser lays its fields out for its English labels, which either stand outside a field
// on its left or fill a box of their own just left of it: where the label is wider, the field
// moves right, keeping its right edge, and the box grows with it.
void make_room_for_labels(Fl_Group& group) {
    constexpr int GAP = 6;
    const int left = group.as_window() ? 0 : group.x();
    const auto move_right = [](Fl_Widget& w, int shift) {
        w.resize(w.x() + shift, w.y(), w.w() - shift, w.h());
    };
    for (int i = 0; i < group.children(); ++i) {
        Fl_Widget* w = group.child(i);
        if (Fl_Group* inner = w->as_group()) make_room_for_labels(*inner);
        if (!w->label() || !*w->label()) continue;
        fl_font(w->labelfont(), w->labelsize());
        const int text = static_cast<int>(fl_width(w->label())) + 2 * GAP;
        const Fl_Align align = w->align();
        if ((align & FL_ALIGN_LEFT) && !(align & FL_ALIGN_INSIDE)) {
            if (text > w->x() - left) move_right(*w, text - (w->x() - left));
        } else if ((align & FL_ALIGN_RIGHT) && (align & FL_ALIGN_INSIDE) && text > w->w()) {
            const int shift = text - w->w();
            for (int j = 0; j < group.children(); ++j) {
                Fl_Widget* field = group.child(j);
                if (field->x() == w->x() + w->w() && field->y() < w->y() + w->h() &&
                    w->y() < field->y() + field->h())
                    move_right(*field, shift);
            }
            w->size(text, w->h());
        }
    }
    // The group lays its children out again from these places when the window is resized.
    group.init_sizes();
}

// The row of OK and Cancel, in the words in use, its right edge fixed.
void make_room_for_buttons(Fl_Group& group) {
    std::vector<Fl_Button*> row;
    for (int i = 0; i < group.children(); ++i) {
        if (Fl_Group* inner = group.child(i)->as_group()) make_room_for_buttons(*inner);
        auto* button = dynamic_cast<Fl_Button*>(group.child(i));
        if (button && button->label() && *button->label() &&
            !dynamic_cast<Fl_Light_Button*>(button))
            row.push_back(button);
    }
    const auto ok = std::find_if(row.begin(), row.end(), [](Fl_Button* button) {
        return dynamic_cast<Fl_Return_Button*>(button) != nullptr;
    });
    if (ok == row.end()) return;
    const int row_y = (*ok)->y();
    std::erase_if(row, [row_y](Fl_Button* button) { return button->y() != row_y; });
    widen_to_captions(row);
    group.init_sizes();
}

Fl_Input* name_field(Fl_Group& group) {
    for (int i = 0; i < group.children(); ++i) {
        if (auto* field = dynamic_cast<Fl_File_Input*>(group.child(i))) return field;
        if (Fl_Group* inner = group.child(i)->as_group())
            if (Fl_Input* field = name_field(*inner)) return field;
    }
    return nullptr;
}

// The chooser's own handling of its name field makes a name typed without a folder absolute
// against the current folder, not its own, and then leaves the cursor at the start of the
// field, so that the next letter lands before the path; when it rewrites the field whole
// (expanding "~" or "$"), the cursor is left there too; and a path typed in the root ("/")
// takes it to its list of file systems, which empties the field. This guard stands between the
// field and the chooser while it shows: a name without a folder is put in the chooser's
// folder, the cursor staying after what was typed, so the chooser sees a full path as it does
// when a name is typed after the folder; a path in the root shows the root first; and where
// the chooser then rewrote the field whole, typing goes on where it was, or at the end of a
// new text.
class NameInFolder {
  public:
    NameInFolder(Fl_File_Chooser& chooser, Fl_Input& field)
        : chooser_(chooser),
          field_(field),
          chooser_callback_(field.callback()),
          chooser_data_(field.user_data()) {
        field.callback(typed, this);
    }
    ~NameInFolder() { field_.callback(chooser_callback_, chooser_data_); }
    NameInFolder(const NameInFolder&) = delete;
    NameInFolder& operator=(const NameInFolder&) = delete;

  private:
    static void typed(Fl_Widget*, void* guard) { static_cast<NameInFolder*>(guard)->typed(); }

    void typed() {
        const std::string text = field_.value();
        const std::string folder = chooser_.directory() ? chooser_.directory() : "";
        if (!text.empty() && text.front() != '/' && !folder.empty()) {
            const std::string prefix = folder.back() == '/' ? folder : folder + "/";
            rewrite(prefix + text, static_cast<int>(prefix.size()));
        } else if (!text.empty() && text.front() == '/' && text.find('/', 1) == std::string::npos &&
                   folder != "/") {
            chooser_.directory("/");
            rewrite(text, 0);
        }
        const std::string before = field_.value();
        const int position = field_.position();
        const int mark = field_.mark();
        chooser_callback_(&field_, chooser_data_);
        if (field_.size() > 0 && field_.position() == 0 && field_.mark() == field_.size())
            field_.position(before == field_.value() ? position : field_.size(),
                            before == field_.value() ? mark : field_.size());
    }

    // The field holds the text, with the cursor and the mark `shift` characters further on
    // than they were.
    void rewrite(const std::string& text, int shift) {
        const int position = field_.position() + shift;
        const int mark = field_.mark() + shift;
        field_.value(text.c_str());
        field_.position(position, mark);
    }

    Fl_File_Chooser& chooser_;
    Fl_Input& field_;
    Fl_Callback* chooser_callback_;
    void* chooser_data_;
};

}  // namespace

void prepare_chooser(Fl_File_Chooser& chooser) {
    chooser.preview(0);
    chooser.previewButton->hide();
    make_room_for_labels(*chooser.newButton->window());
    make_room_for_buttons(*chooser.newButton->window());
}

std::optional<std::string> run_chooser(Fl_File_Chooser& chooser, const std::string* name) {
    chooser.show();
    Fl_Input& field = *name_field(*chooser.newButton->window());
    if (name) {
        field.value((std::filesystem::path(chooser.directory()) / *name).c_str());
        field.position(field.size());
    }
    const NameInFolder guard(chooser, field);
    while (chooser.shown()) Fl::wait();
    if (chooser.count() == 0 || !chooser.value()) return std::nullopt;
    return std::string(chooser.value());
}
