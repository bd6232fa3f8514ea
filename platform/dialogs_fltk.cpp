// The dialog backend for people: a message box of our own (the toolkit's ready-made boxes
// cannot take a title, an icon and the button sets together) and the toolkit's file chooser,
// which also browses for folders.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <vector>

#include "platform/dialogs.h"
#include "platform/file_filter.h"
#include "platform/toolkit_text.h"

namespace {

struct ButtonSpec {
    const char* caption;
    MessageResult result;
};

std::vector<ButtonSpec> buttons_of(MessageButtons set) {
    switch (set) {
        case MessageButtons::ok:
            return {{"OK", MessageResult::ok}};
        case MessageButtons::ok_cancel:
            return {{"OK", MessageResult::ok}, {"Annuler", MessageResult::cancel}};
        case MessageButtons::yes_no:
            return {{"Oui", MessageResult::yes}, {"Non", MessageResult::no}};
        case MessageButtons::yes_no_cancel:
            return {{"Oui", MessageResult::yes},
                    {"Non", MessageResult::no},
                    {"Annuler", MessageResult::cancel}};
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

class FltkDialogs : public DialogBackend {
  public:
    MessageResult message_box(const MessageBoxRequest& request) override {
        const std::vector<ButtonSpec> buttons = buttons_of(request.buttons);
        const std::string text = toolkit_label(request.text);
        fl_font(FL_HELVETICA, 14);
        int text_w = 380;
        int text_h = 0;
        fl_measure(text.c_str(), text_w, text_h);
        const bool has_icon = icon_symbol(request.icon) != nullptr;
        const int left = has_icon ? 70 : 15;
        const int width = std::max(left + text_w + 20, 90 * static_cast<int>(buttons.size()) + 20);
        const int height = std::max(text_h, 40) + 75;

        Fl_Window box(width, height);
        box.copy_label(request.title.c_str());
        if (has_icon) {
            auto* icon = new Fl_Box(15, 15, 40, 40, icon_symbol(request.icon));
            icon->box(FL_OVAL_BOX);
            icon->color(icon_colour(request.icon));
            icon->labelcolor(request.icon == MessageIcon::warning ? FL_BLACK : FL_WHITE);
            icon->labelfont(FL_HELVETICA_BOLD);
            icon->labelsize(24);
        }
        auto* message = new Fl_Box(left, 15, text_w, std::max(text_h, 40));
        message->copy_label(text.c_str());
        message->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);

        const int first_x = (width - 90 * static_cast<int>(buttons.size()) + 10) / 2;
        for (size_t i = 0; i < buttons.size(); ++i) {
            Fl_Button* b = i == 0 ? new Fl_Return_Button(first_x + 90 * i, height - 40, 80, 25)
                                  : new Fl_Button(first_x + 90 * i, height - 40, 80, 25);
            b->label(buttons[i].caption);
            b->callback(
                [](Fl_Widget* w, void* chosen) {
                    w->window()->user_data(chosen);
                    w->window()->hide();
                },
                const_cast<ButtonSpec*>(&buttons[i]));
        }
        box.end();
        box.set_modal();
        box.user_data(nullptr);
        box.show();
        while (box.shown()) Fl::wait();
        const auto* chosen = static_cast<const ButtonSpec*>(box.user_data());
        return chosen ? chosen->result : dismissed(request.buttons);
    }

    std::optional<std::string> file_dialog(const FileDialogRequest& request) override {
        const std::string filter = toolkit_filter(request.filter);
        const int type = request.kind == FileDialogKind::save ? Fl_File_Chooser::CREATE
                                                              : Fl_File_Chooser::SINGLE;
        const std::string folder = request.initial_folder.empty() ? "." : request.initial_folder;
        Fl_File_Chooser chooser(folder.c_str(), filter.empty() ? nullptr : filter.c_str(), type,
                                request.title.c_str());
        if (!request.file_name.empty() &&
            request.file_name.find_first_of("*?") == std::string::npos)
            chooser.value(request.file_name.c_str());
        return run(chooser);
    }

    std::optional<std::string> folder_dialog(const FolderDialogRequest& request) override {
        const std::string folder = request.initial_folder.empty() ? "." : request.initial_folder;
        Fl_File_Chooser chooser(folder.c_str(), nullptr, Fl_File_Chooser::DIRECTORY,
                                request.title.c_str());
        return run(chooser);
    }

  private:
    static std::optional<std::string> run(Fl_File_Chooser& chooser) {
        chooser.show();
        while (chooser.shown()) Fl::wait();
        if (chooser.count() == 0 || !chooser.value()) return std::nullopt;
        return std::string(chooser.value());
    }
};

}  // namespace

std::unique_ptr<DialogBackend> make_fltk_dialogs() {
    return std::make_unique<FltkDialogs>();
}
