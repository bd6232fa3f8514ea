#include "platform/message_box_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Scroll.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/button_row.h"
#include "platform/toolkit_text.h"
#include "platform/toolkit_words.h"

namespace {

const MessageBoxRequest* shown_box = nullptr;

constexpr Fl_Font TEXT_FONT = FL_HELVETICA;
constexpr int TEXT_SIZE = 14;
// Where the text wraps, and the least height it is given, beside the icon.
constexpr int TEXT_WIDTH = 380;
constexpr int TEXT_LEAST_HEIGHT = 40;
constexpr int MARGIN = 15;
// Below the text: the row of buttons with its margins, each button at least as wide as the
// least and as its caption needs, a gap between two.
constexpr int BUTTON_ROW = 60;
constexpr int BUTTON_WIDTH = 80;
constexpr int BUTTON_HEIGHT = 25;
constexpr int BUTTON_GAP = 10;
// A label aligned to a side is drawn this far in from each edge of its widget.
constexpr int LABEL_INSET = 3;
// The frame and title bar that the window system puts around the box.
constexpr int FRAME = 40;

struct ButtonSpec {
    std::string caption;
    MessageResult result;
};

// The buttons of a set, in the toolkit's words.
std::vector<ButtonSpec> buttons_of(MessageButtons set) {
    const ToolkitWords& w = toolkit_words();
    switch (set) {
        case MessageButtons::ok:
            return {{w.ok, MessageResult::ok}};
        case MessageButtons::ok_cancel:
            return {{w.ok, MessageResult::ok}, {w.cancel, MessageResult::cancel}};
        case MessageButtons::yes_no:
            return {{w.yes, MessageResult::yes}, {w.no, MessageResult::no}};
        case MessageButtons::yes_no_cancel:
            return {{w.yes, MessageResult::yes},
                    {w.no, MessageResult::no},
                    {w.cancel, MessageResult::cancel}};
    }
    return {};
}

// Closing the box without a button (Escape, the title bar) gives what Windows gives.
MessageResult dismissed(MessageButtons set) {
    switch (set) {
        case MessageButtons::ok:
            return MessageResult::ok;
        case MessageButtons::yes_no:
            return MessageResult::no;
        default:
            return MessageResult::cancel;
    }
}

const char* icon_symbol(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::error:
            return "X";
        case MessageIcon::warning:
            return "!";
        case MessageIcon::information:
            return "i";
        case MessageIcon::question:
            return "?";
        case MessageIcon::none:
            break;
    }
    return nullptr;
}

Fl_Color icon_colour(MessageIcon icon) {
    return icon == MessageIcon::error ? FL_RED : icon == MessageIcon::warning ? FL_YELLOW : FL_BLUE;
}

// The toolkit wraps a label between words only: a word wider than the text (a long name, a
// path) is cut into pieces that fit, between two characters. Measured in the current font.
std::string with_long_words_cut(const std::string& text, int width) {
    std::string cut;
    double piece = 0;  // the width of the word's piece on the current line
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ' || text[i] == '\n') {
            cut += text[i++];
            piece = 0;
            continue;
        }
        size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        const double character = fl_width(text.data() + i, static_cast<int>(next - i));
        if (piece > 0 && piece + character > width) {
            cut += '\n';
            piece = 0;
        }
        cut.append(text, i, next - i);
        piece += character;
        i = next;
    }
    return cut;
}

// The text, wrapped beside the icon, in a box of its width and height; a text taller than
// the screen leaves room for the buttons and scrolls.
void add_text(const std::string& text, int left, int width, int height, int shown_height) {
    Fl_Scroll* scroll = nullptr;
    if (height > shown_height) {
        scroll = new Fl_Scroll(left, MARGIN, width + Fl::scrollbar_size(), shown_height);
        scroll->type(Fl_Scroll::VERTICAL);
    }
    auto* message = new Fl_Box(left, MARGIN, width, height);
    message->copy_label(text.c_str());
    message->labelfont(TEXT_FONT);
    message->labelsize(TEXT_SIZE);
    message->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    if (scroll) scroll->end();
}

}  // namespace

MessageResult show_message_box(const MessageBoxRequest& request) {
    const std::vector<ButtonSpec> buttons = buttons_of(request.buttons);
    fl_font(TEXT_FONT, TEXT_SIZE);
    const std::string text = toolkit_label(with_long_words_cut(request.text, TEXT_WIDTH));
    int text_w = TEXT_WIDTH;
    int text_h = 0;
    fl_measure(text.c_str(), text_w, text_h);
    int screen_x = 0, screen_y = 0, screen_w = 0, screen_h = 0;
    Fl::screen_work_area(screen_x, screen_y, screen_w, screen_h);
    const int height = std::max(text_h, TEXT_LEAST_HEIGHT);
    const int shown_height = std::min(height, screen_h - FRAME - MARGIN - BUTTON_ROW);
    const int label_width = text_w + 2 * LABEL_INSET;
    const int text_width = label_width + (height > shown_height ? Fl::scrollbar_size() : 0);
    const bool has_icon = icon_symbol(request.icon) != nullptr;
    const int left = has_icon ? 70 : MARGIN;

    Fl_Window box(left + text_width + 20, MARGIN + shown_height + BUTTON_ROW);
    box.copy_label(request.title.c_str());
    if (has_icon) {
        auto* icon = new Fl_Box(MARGIN, MARGIN, 40, 40, icon_symbol(request.icon));
        icon->box(FL_OVAL_BOX);
        icon->color(icon_colour(request.icon));
        icon->labelcolor(request.icon == MessageIcon::warning ? FL_BLACK : FL_WHITE);
        icon->labelfont(FL_HELVETICA_BOLD);
        icon->labelsize(24);
    }
    add_text(text, left, label_width, height, shown_height);

    std::vector<Fl_Button*> row;
    int row_width = -BUTTON_GAP;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Fl_Button* b = i == 0 ? new Fl_Return_Button(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT)
                              : new Fl_Button(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT);
        b->copy_label(toolkit_shortcut_label(buttons[i].caption).c_str());
        b->size(std::max(BUTTON_WIDTH, button_width_for_caption(*b)), BUTTON_HEIGHT);
        b->callback(
            [](Fl_Widget* w, void* chosen) {
                w->window()->user_data(chosen);
                w->window()->hide();
            },
            const_cast<ButtonSpec*>(&buttons[i]));
        row.push_back(b);
        row_width += b->w() + BUTTON_GAP;
    }
    // The box widens for its row of buttons, which stands centred below the text; nothing
    // else moves.
    box.resizable(nullptr);
    box.size(std::max(box.w(), row_width + 2 * MARGIN), box.h());
    int x = (box.w() - row_width) / 2;
    for (Fl_Button* b : row) {
        b->position(x, box.h() - 40);
        x += b->w() + BUTTON_GAP;
    }
    box.end();
    box.set_modal();
    box.user_data(nullptr);
    box.show();
    const MessageBoxRequest* outer = std::exchange(shown_box, &request);
    while (box.shown()) Fl::wait();
    shown_box = outer;
    const auto* chosen = static_cast<const ButtonSpec*>(box.user_data());
    return chosen ? chosen->result : dismissed(request.buttons);
}

const MessageBoxRequest* shown_message_box() {
    return shown_box;
}
