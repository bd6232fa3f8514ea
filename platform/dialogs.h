// Message boxes, the open and save dialogs, the folder browser and the print dialog, behind one
// service with two backends: the toolkit's windows for people, and a scripted one for tests that
// takes its answers from a queue and keeps a transcript of everything it was shown.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/printer.h"

enum class MessageIcon { none, error, warning, information, question };
enum class MessageButtons { ok, ok_cancel, yes_no, yes_no_cancel };
enum class MessageResult { ok, cancel, yes, no };

struct MessageBoxRequest {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::none;
    MessageButtons buttons = MessageButtons::ok;
    bool operator==(const MessageBoxRequest&) const = default;
};

enum class FileDialogKind { open, save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::open;
    std::string title;
    std::string filter;  // "description|mask|description|mask"
    std::string default_extension;
    std::string initial_folder;
    std::string file_name;
    bool operator==(const FileDialogRequest&) const = default;
};

struct FolderDialogRequest {
    std::string title;
    std::string initial_folder;
    bool operator==(const FolderDialogRequest&) const = default;
};

// The print dialog offers the print server's queues and a PDF file, whose name it proposes.
struct PrintDialogRequest {
    std::vector<std::string> queues;
    std::string pdf_file;
    bool operator==(const PrintDialogRequest&) const = default;
};

class DialogBackend {
  public:
    virtual ~DialogBackend() = default;
    virtual MessageResult message_box(const MessageBoxRequest& request) = 0;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> file_dialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> folder_dialog(const FolderDialogRequest& request) = 0;
    // The chosen target, or nothing when the user cancels.
    virtual std::optional<PrintTarget> print_dialog(const PrintDialogRequest& request) = 0;
};

// The backend in use: the toolkit's unless a test has put in another one.
DialogBackend& dialogs();
// Takes the backend in; returns the one it replaces.
std::unique_ptr<DialogBackend> set_dialog_backend(std::unique_ptr<DialogBackend> backend);
std::unique_ptr<DialogBackend> make_fltk_dialogs();

// Told when a box or dialog of the service opens (true) and when it closes again (false): the
// command that shows it waits for the user meanwhile. An empty watcher is told nothing.
void set_dialog_watcher(std::function<void(bool open)> watcher);
// Whether a box or dialog of the service is open.
bool dialog_open();

MessageResult message_box(const std::string& text, const std::string& title,
                          MessageIcon icon = MessageIcon::none,
                          MessageButtons buttons = MessageButtons::ok);

// A dialog object the way the windows keep one: each command sets its filter, default
// extension, folder and file name, then runs it. After a confirmed run `file_name` holds the
// full path, with the default extension added when the typed name had none, and the chosen
// file's folder is the current folder, as the game's lesson listing expects. A folder given as
// the file's name is no choice: the run counts as cancelled.
class FileDialog {
  public:
    explicit FileDialog(FileDialogKind kind) : kind_(kind) {}

    std::string title;
    std::string filter;
    std::string default_extension;
    std::string initial_folder;
    std::string file_name;

    bool execute();

  private:
    FileDialogKind kind_;
};

// The print dialog as the windows keep one: `pdf_file` is the PDF file it proposes; after a
// confirmed run `target` holds the choice, a PDF file's name made absolute.
class PrintDialog {
  public:
    std::string pdf_file;
    PrintTarget target;

    bool execute();
};

class ScriptedDialogs : public DialogBackend {
  public:
    using Answer =
        std::variant<MessageResult, std::optional<std::string>, std::optional<PrintTarget>>;
    using Shown =
        std::variant<MessageBoxRequest, FileDialogRequest, FolderDialogRequest, PrintDialogRequest>;

    // Answers are taken in order; a chosen file also answers a folder browser. A box with no
    // answer waiting gets its first button (OK or Yes); a file, folder or print dialog with
    // none is cancelled.
    void answer(MessageResult result) { answers_.emplace_back(result); }
    void choose_file(const std::string& path) { answers_.emplace_back(std::optional(path)); }
    void cancel_file() { answers_.emplace_back(std::optional<std::string>()); }
    void choose_print_target(const PrintTarget& target) {
        answers_.emplace_back(std::optional(target));
    }
    void cancel_print() { answers_.emplace_back(std::optional<PrintTarget>()); }

    const std::vector<Shown>& transcript() const { return transcript_; }
    size_t unanswered() const { return answers_.size(); }

    MessageResult message_box(const MessageBoxRequest& request) override;
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override;
    std::optional<std::string> folder_dialog(const FolderDialogRequest& request) override;
    std::optional<PrintTarget> print_dialog(const PrintDialogRequest& request) override;

  private:
    template <class T>
    T next_answer(const char* dialog);

    std::deque<Answer> answers_;
    std::vector<Shown> transcript_;
};
