// The dialog backend for people: a message box of our own, the toolkit's file chooser, which
// also browses for folders, and a print dialog of our own that offers the print server's
// queues and a PDF file. All of them speak the words of toolkit_words().
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/button_row.h"
#include "platform/dialogs.h"
#include "platform/file_chooser.h"
#include "platform/file_filter.h"
#include "platform/message_box_window.h"
#include "platform/toolkit_words.h"

namespace {

// The toolkit keeps its words in globals, read when a dialog of its own is built: they are put
// in before each dialog opens.
void apply_toolkit_words() {
    const ToolkitWords& w = toolkit_words();
    fl_ok = w.ok;
    fl_cancel = w.cancel;
    fl_yes = w.yes;
    fl_no = w.no;
    fl_close = w.close;
    fl_message_title_default(w.warning_title);
    Fl_File_Chooser::show_label = w.show;
    Fl_File_Chooser::all_files_label = w.all_files;
    Fl_File_Chooser::custom_filter_label = w.custom_filter;
    Fl_File_Chooser::hidden_label = w.show_hidden;
    Fl_File_Chooser::filename_label = w.file_name;
    Fl_File_Chooser::favorites_label = w.favorites;
    Fl_File_Chooser::add_favorites_label = w.add_favorite;
    Fl_File_Chooser::manage_favorites_label = w.manage_favorites;
    Fl_File_Chooser::filesystems_label = w.file_systems;
    Fl_File_Chooser::save_label = w.save;
    Fl_File_Chooser::new_directory_label = w.new_folder;
    Fl_File_Chooser::new_directory_tooltip = w.new_folder_tip;
    Fl_File_Chooser::existing_file_label = w.existing_file;
}

// The name a command proposes, without its folder; a pattern ("*.dam") proposes none.
std::string proposed_name(const std::string& file_name) {
    if (file_name.find_first_of("*?") != std::string::npos) return "";
    return std::filesystem::path(file_name).filename().string();
}

// The print dialog's window: the target (each queue, then the PDF file) and the file name,
// which serves only the PDF target.
class PrintWindow : public Fl_Window {
    static constexpr int BUTTON_Y = 105;
    static constexpr int BUTTON_WIDTH = 80;
    static constexpr int BUTTON_HEIGHT = 25;
    static constexpr int BUTTON_GAP = 20;

  public:
    explicit PrintWindow(const PrintDialogRequest& request)
        : Fl_Window(440, 150, toolkit_words().print_title), queues_(request.queues) {
        const ToolkitWords& words = toolkit_words();
        target_ = new Fl_Choice(110, 15, 310, 25, words.printer);
        // Replaced after adding, so that no character of a name is read as menu markup.
        for (const auto& queue : queues_) target_->replace(target_->add("-"), queue.c_str());
        target_->add(words.pdf_file);
        target_->value(0);
        target_->callback([](Fl_Widget*, void* w) { static_cast<PrintWindow*>(w)->follow(); },
                          this);
        file_ = new Fl_Input(110, 50, 270, 25, words.file);
        file_->value(request.pdf_file.c_str());
        browse_ = new Fl_Button(385, 50, 35, 25, "...");
        browse_->callback([](Fl_Widget*, void* w) { static_cast<PrintWindow*>(w)->browse(); },
                          this);
        Fl_Button* ok = new Fl_Return_Button(0, BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT, words.ok);
        ok->callback([](Fl_Widget* b, void*) {
            static_cast<PrintWindow*>(b->window())->confirmed_ = true;
            b->window()->hide();
        });
        auto* cancel = new Fl_Button(0, BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT, words.cancel);
        cancel->callback([](Fl_Widget* b, void*) { b->window()->hide(); });
        // Each as wide as its caption needs, the two centred.
        for (Fl_Button* b : {ok, cancel})
            b->size(std::max(BUTTON_WIDTH, button_width_for_caption(*b)), BUTTON_HEIGHT);
        const int left = (w() - ok->w() - BUTTON_GAP - cancel->w()) / 2;
        ok->position(left, BUTTON_Y);
        cancel->position(left + ok->w() + BUTTON_GAP, BUTTON_Y);
        end();
        set_modal();
        follow();
    }

    std::optional<PrintTarget> run() {
        show();
        while (shown()) Fl::wait();
        if (!confirmed_) return std::nullopt;
        const size_t chosen = static_cast<size_t>(target_->value());
        if (chosen < queues_.size()) return PrintTarget{queues_[chosen], ""};
        if (file_->size() == 0) return std::nullopt;
        return PrintTarget{"", file_->value()};
    }

  private:
    void follow() {
        const bool pdf = static_cast<size_t>(target_->value()) >= queues_.size();
        if (pdf) {
            file_->activate();
            browse_->activate();
        } else {
            file_->deactivate();
            browse_->deactivate();
        }
    }

    void browse() {
        Fl_File_Chooser chooser(file_->value(), "PDF (*.pdf)", Fl_File_Chooser::CREATE,
                                toolkit_words().pdf_file);
        prepare_chooser(chooser);
        if (const std::optional<std::string> chosen = run_chooser(chooser, nullptr))
            file_->value(chosen->c_str());
    }

    std::vector<std::string> queues_;
    Fl_Choice* target_;
    Fl_Input* file_;
    Fl_Button* browse_;
    bool confirmed_ = false;
};

class FltkDialogs : public DialogBackend {
  public:
    MessageResult message_box(const MessageBoxRequest& request) override {
        apply_toolkit_words();
        return show_message_box(request);
    }

    std::optional<std::string> file_dialog(const FileDialogRequest& request) override {
        apply_toolkit_words();
        const ToolkitWords& words = toolkit_words();
        const bool save = request.kind == FileDialogKind::save;
        const std::string filter = toolkit_filter(request.filter);
        const std::string folder = request.initial_folder.empty() ? "." : request.initial_folder;
        const std::string title = !request.title.empty() ? request.title
                                  : save                 ? words.save_title
                                                         : words.open_title;
        Fl_File_Chooser chooser(folder.c_str(), filter.empty() ? nullptr : filter.c_str(),
                                save ? Fl_File_Chooser::CREATE : Fl_File_Chooser::SINGLE,
                                title.c_str());
        prepare_chooser(chooser);
        std::string name = proposed_name(request.file_name);
        for (;;) {
            const std::optional<std::string> chosen = run_chooser(chooser, &name);
            if (!chosen || !std::filesystem::is_directory(*chosen)) return chosen;
            // A folder confirmed as the name opens, as in the system's own dialogs.
            chooser.directory(chosen->c_str());
            name.clear();
        }
    }

    std::optional<std::string> folder_dialog(const FolderDialogRequest& request) override {
        apply_toolkit_words();
        const std::string folder = request.initial_folder.empty() ? "." : request.initial_folder;
        const std::string title =
            request.title.empty() ? toolkit_words().folder_title : request.title;
        Fl_File_Chooser chooser(folder.c_str(), nullptr, Fl_File_Chooser::DIRECTORY, title.c_str());
        prepare_chooser(chooser);
        return run_chooser(chooser, nullptr);
    }

    std::optional<PrintTarget> print_dialog(const PrintDialogRequest& request) override {
        apply_toolkit_words();
        PrintWindow window(request);
        return window.run();
    }
};

}  // namespace

std::unique_ptr<DialogBackend> make_fltk_dialogs() {
    return std::make_unique<FltkDialogs>();
}
