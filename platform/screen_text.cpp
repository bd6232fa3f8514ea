/*
 * Dumps the visible interface as tab-separated text when a signal asks for it. The signal handler
 * only raises a flag; a check registered with FLTK sees it later, gathers forms, controls, menus
 * and a message box into one string and writes that to the watched path. The path must be set
 * before the check is installed, since answer_request uses it untested.
 */
#include "platform/screen_text.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>

#include <csignal>
#include <cstdlib>

#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/file_replacement.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/message_box_window.h"

namespace {

// Shared between the signal handler and the message loop, hence a type that a handler may portably
// write.
volatile std::sig_atomic_t request = 0;
const char* file = nullptr;

void on_request(int) {
    request = 1;
}

// visible_r also asks the enclosing groups, so a control inside a hidden parent counts as hidden;
// without a widget only the control's own flag is left to ask.
bool shown(const Control& control) {
    return control.widget() ? control.widget()->visible_r() != 0 : control.visible();
}

// A caption of several lines stays on one line of the file.
std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\t') c = ' ';
    return text;
}

// Goes depth first, so the items of a submenu follow their parent. Hidden and disabled items are
// listed too; a checked, disabled one gets the flags "cd".
void add_menu_items(std::string& text, const std::string& form,
                    const std::vector<MenuItem*>& items) {
    for (const MenuItem* item : items) {
        if (item->separator()) continue;
        std::string flags;
        if (item->checked()) flags += 'c';
        if (!item->enabled()) flags += 'd';
        if (!item->visible()) flags += 'h';
        text += form + ">" + item->name() + "\t" + flags + "\t" + one_line(item->caption()) + "\n";
        add_menu_items(text, form, item->items());
    }
}

std::string screen_text(const std::vector<Form*>& forms) {
    std::string text;
    for (Form* form : forms) {
        if (!form->visible()) continue;
        text += form->name() + "\t\t" + one_line(form->caption()) + "\n";
        for (Control* control : form->controls()) {
            if (!shown(*control)) continue;
            const Fl_Widget* w = control->widget();
            const std::string head =
                form->name() + "." + control->name() + "\t" + std::to_string(w ? w->x() : 0) + "," +
                std::to_string(w ? w->y() : 0) + "," + std::to_string(w ? w->w() : 0) + "," +
                std::to_string(w ? w->h() : 0) + "\t";
            // Each entry repeats the same head, so an empty list box leaves no line at all.
            if (const auto* list = dynamic_cast<const ListBox*>(control))
                for (const std::string& line : list->lines()) text += head + one_line(line) + "\n";
            else if (const auto* edit = dynamic_cast<const Edit*>(control))
                text += head + one_line(edit->text()) + "\n";
            else
                text += head + one_line(control->caption()) + "\n";
        }
        if (form->has_menu()) add_menu_items(text, form->name(), form->menu().menus());
    }
    if (const MessageBoxRequest* box = shown_message_box())
        text += "MessageBox.message_title\t0,0,0,0\t" + one_line(box->title) +
                "\nMessageBox.message_text\t0,0,0,0\t" + one_line(box->text) + "\n";
    return text;
}

// Runs before every wait of the toolkit, in the game's loops and in modal ones alike.
void answer_request(void*) {
    if (!request) return;
    // Cleared before the text is built, so a signal that arrives during the write is answered at
    // the next check instead of being lost.
    request = 0;
    // Written whole under a temporary name, so that the reader never sees half a file.
    const std::string text = screen_text(application().forms());
    replace_file(file, text.data(), text.size());
}

}  // namespace

void watch_screen_text_requests() {
    file = std::getenv("TRAMDEK_SCREEN_TEXT");
    // Unset or empty, SIGUSR1 keeps the action it had.
    if (!file || !*file) return;
    std::signal(SIGUSR1, on_request);
    Fl::add_check(answer_request);
}
