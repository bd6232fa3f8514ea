/*
 * Sends message boxes and dialogs to one replaceable backend and counts those open, so that a
 * watcher can be told. FileDialog and PrintDialog build a request from their fields, run it while
 * an OpenDialog counts it, and turn a confirmed answer into absolute paths; a cancelled run leaves
 * their fields as they were. ScriptedDialogs stands in for the windows, recording each request
 * before it looks for an answer. The backend, the watcher and the count are shared by the whole
 * process.
 */
#include "platform/dialogs.h"

#include <filesystem>
#include <stdexcept>

#include "platform/file_filter.h"
#include "platform/file_names.h"

namespace {

std::unique_ptr<DialogBackend>& backend() {
    static std::unique_ptr<DialogBackend> current;
    return current;
}

std::function<void(bool)>& watcher() {
    static std::function<void(bool)> current;
    return current;
}

int open_dialogs = 0;

// One box or dialog open for its lifetime; the watcher hears of the first to open and of the
// last to close, and a dialog that throws is not left counted.
class OpenDialog {
  public:
    OpenDialog() {
        if (open_dialogs++ == 0 && watcher()) watcher()(true);
    }
    ~OpenDialog() {
        if (--open_dialogs == 0 && watcher()) watcher()(false);
    }
    // A copy would lower the count on destruction without ever having raised it.
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;
};

}  // namespace

DialogBackend& dialogs() {
    if (!backend()) backend() = make_fltk_dialogs();
    return *backend();
}

std::unique_ptr<DialogBackend> set_dialog_backend(std::unique_ptr<DialogBackend> replacement) {
    // The swap leaves the old backend in the parameter, null if none was made yet. Putting null in
    // makes the next dialogs() call build the toolkit's backend again.
    std::swap(backend(), replacement);
    return replacement;
}

void set_dialog_watcher(std::function<void(bool)> replacement) {
    watcher() = std::move(replacement);
}

bool dialog_open() {
    return open_dialogs > 0;
}

MessageResult message_box(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) {
    const OpenDialog open;
    return dialogs().message_box({text, title, icon, buttons});
}

bool FileDialog::execute() {
    const FileDialogRequest request{kind_,          title,    filter, default_extension,
                                    initial_folder, file_name};
    // The lambda ends the OpenDialog's life before any path work, so the watcher hears of the
    // closing before the current folder changes.
    const std::optional<std::string> chosen = [&] {
        const OpenDialog open;
        return dialogs().file_dialog(request);
    }();
    if (!chosen) return false;
    // A folder is no file to read or write, with or without the default extension.
    if (std::filesystem::is_directory(resolve_path(*chosen))) return false;
    // Made absolute before the current folder moves below; a relative name would point elsewhere
    // afterwards.
    const std::filesystem::path path =
        std::filesystem::absolute(resolve_path(with_default_extension(*chosen, default_extension)));
    if (std::filesystem::is_directory(path)) return false;
    set_current_folder(path.parent_path().string());
    file_name = path.string();
    return true;
}

bool PrintDialog::execute() {
    std::optional<PrintTarget> chosen = [&] {
        const OpenDialog open;
        return dialogs().print_dialog({print_queues(), pdf_file});
    }();
    if (!chosen) return false;
    // An empty queue name marks the PDF target; for a queue, `pdf_file` stays as the backend gave
    // it.
    if (chosen->queue.empty())
        chosen->pdf_file =
            std::filesystem::absolute(resolve_path(with_default_extension(chosen->pdf_file, "pdf")))
                .string();
    target = *chosen;
    return true;
}

MessageResult ScriptedDialogs::message_box(const MessageBoxRequest& request) {
    transcript_.emplace_back(request);
    if (answers_.empty())
        return request.buttons == MessageButtons::ok || request.buttons == MessageButtons::ok_cancel
                   ? MessageResult::ok
                   : MessageResult::yes;
    const Answer next = answers_.front();
    // Taken off the queue before its kind is checked, so a mismatched answer is used up even
    // though the call throws.
    answers_.pop_front();
    if (!std::holds_alternative<MessageResult>(next))
        throw std::logic_error("scripted dialogs: a file was queued for the box \"" + request.text +
                               "\"");
    return std::get<MessageResult>(next);
}

// T selects the variant's alternative, so an empty file answer and an empty print answer stay
// distinct: cancel_file() does not cancel a print dialog, it makes it throw.
template <class T>
T ScriptedDialogs::next_answer(const char* dialog) {
    if (answers_.empty()) return T();
    const Answer next = answers_.front();
    answers_.pop_front();
    if (!std::holds_alternative<T>(next))
        throw std::logic_error(std::string("scripted dialogs: another answer was queued for a ") +
                               dialog);
    return std::get<T>(next);
}

std::optional<std::string> ScriptedDialogs::file_dialog(const FileDialogRequest& request) {
    transcript_.emplace_back(request);
    return next_answer<std::optional<std::string>>("file dialog");
}

std::optional<PrintTarget> ScriptedDialogs::print_dialog(const PrintDialogRequest& request) {
    transcript_.emplace_back(request);
    return next_answer<std::optional<PrintTarget>>("print dialog");
}

std::optional<std::string> ScriptedDialogs::folder_dialog(const FolderDialogRequest& request) {
    transcript_.emplace_back(request);
    return next_answer<std::optional<std::string>>("folder browser");
}
