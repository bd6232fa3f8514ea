/*
 * Puts the installer's questions, progress and messages on the platform's forms. The captions it
 * sets on controls go through DisplayText, and the group name goes out through ShownText and back
 * through ScriptText. The backdrop lives as long as the object, the progress window from the first
 * ShowProgress to CloseProgress, and the destination dialog for one call. The toolkit's words are
 * swapped on construction and given back on destruction.
 */
#include "installer/windowed_ui.h"

#include <chrono>
#include <iostream>

#include "installer/message_text.h"
#include "installer/param_dlg.h"
#include "installer/plain_text.h"
#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/dialogs.h"
#include "platform/list_box.h"
#include "platform/progress_bar.h"
#include "platform/window_placement.h"

namespace installer {

namespace {

// Shows what changed at once, as the original windows repaint themselves.
void Repaint(Form& form) {
    form.repaint();
    application().process_messages();
}

// The toolkit's dialogs speak the installer's language: English, as its built-in texts, until
// the script gives its own words.
ToolkitWords InstallerWords() {
    ToolkitWords words;
    words.cancel = "Cancel";
    words.yes = "Yes";
    words.no = "No";
    words.warning_title = "Warning";
    return words;
}

}  // namespace

WindowedUserInterface::WindowedUserInterface()
    : words_(InstallerWords()), words_before_(toolkit_words()) {
    // The initialisers have already saved the toolkit's former words in words_before_; setting the
    // new ones earlier would save the installer's own words instead.
    remove_border(backdrop_);
    set_toolkit_words(words_);
}

WindowedUserInterface::~WindowedUserInterface() {
    // This runs before the members are destroyed, so the toolkit leaves words_ while cancel_ and
    // warning_, whose characters it refers to, still exist.
    set_toolkit_words(words_before_);
}

BoxAnswer WindowedUserInterface::MessageBox(const std::string& text, const std::string& caption,
                                            BoxIcon icon, BoxButtons buttons) {
    // ShowProgress turns the hourglass on. Closing the box does not bring it back; the next
    // ShowProgress does.
    application().set_hourglass(false);
    return dialogs().message_box({DisplayText(text), DisplayText(caption), icon, buttons});
}

void WindowedUserInterface::SetScriptWords(const std::string& cancel, const std::string& warning) {
    cancel_ = WithoutAccessKey(DisplayText(cancel));
    warning_ = DisplayText(warning);
    // c_str() is valid while its string lives unchanged, so the converted words stay in members. A
    // second call changes those strings, and the words must then be set again, as below.
    words_.cancel = cancel_.c_str();
    words_.warning_title = warning_.c_str();
    set_toolkit_words(words_);
}

void WindowedUserInterface::ShowBackdrop(const installer::Backdrop& backdrop) {
    backdrop_.Apply(backdrop);
    backdrop_.FormShow();
    backdrop_.show();
    Repaint(backdrop_);
}

DestinationAnswer WindowedUserInterface::AskDestination(const DestinationQuestion& question) {
    TParamDlg dialog;
    dialog.set_caption(DisplayText(question.caption));
    const std::pair<const char*, const std::string*> captions[] = {
        {"Label1", &question.destination_label},
        {"Label2", &question.group_label},
        {"BtnBrowse", &question.browse_button},
        {"OKBtn", &question.ok_button},
        {"CancelBtn", &question.cancel_button}};
    for (const auto& [name, caption] : captions) {
        // The result of find is used directly, so these five names must exist in the dialog's
        // layout.
        dialog.find(name)->set_caption(WithoutAccessKey(DisplayText(*caption)));
    }
    dialog.FitButtonsToCaptions();
    dialog.InitialDest = question.destination;
    dialog.CaptionWarning = question.warning_caption;
    dialog.NoDestText = question.no_destination_text;
    dialog.DriveErrorText = question.drive_error_text;
    dialog.UnspellableText = question.unspellable_text;
    dialog.Encoding = question.encoding;
    dialog.SetDestination(question.destination);
    dialog.get<Edit>("Edit2").set_text(ShownText(question.group, question.encoding));
    for (const std::string& group : question.groups) {
        dialog.get<ListBox>("ListBox1").add(ShownText(group, question.encoding));
    }
    for (const char* name : {"Label1", "Edit1", "BtnBrowse"}) {
        // A locked destination can't be edited or browsed for, but the group stays open to change.
        dialog.find(name)->set_enabled(!question.destination_locked);
    }
    centre_on_screen(dialog);
    dialog.FormShow();

    DestinationAnswer answer;
    answer.accepted = dialog.show_modal() == ModalResult::ok;
    // Both fields are filled in after a cancel too, so the caller must look at accepted first.
    answer.destination = dialog.Destination();
    answer.group = ScriptText(dialog.get<Edit>("Edit2").text(), question.encoding);
    return answer;
}

void WindowedUserInterface::ShowProgress(const std::string& caption, const std::string& text) {
    // Later calls reuse the window and change its texts; the bar keeps its position until
    // SetProgress.
    if (!progress_) {
        progress_ = std::make_unique<TProgForm>();
        centre_on_screen(*progress_);
        keep_above_others(*progress_);
    }
    progress_->set_caption(DisplayText(caption));
    progress_->get<Label>("Label1").set_caption(DisplayText(text));
    if (!progress_->visible()) progress_->show();
    application().set_hourglass(true);
    Repaint(*progress_);
}

void WindowedUserInterface::SetProgress(int percent) {
    if (!progress_) return;
    progress_->get<ProgressBar>("ProgressBar1").set_position(percent);
    Repaint(*progress_);
}

void WindowedUserInterface::CloseProgress() {
    progress_.reset();
}

void WindowedUserInterface::Note(const std::string& text) {
    std::cerr << "_Kelvor: " << EscapeControls(DisplayText(text)) << '\n';
}

void WindowedUserInterface::Wait(int milliseconds) {
    // The deadline is fixed once, so an event that wakes the loop does not lengthen the wait: in
    // Wait(500), an event after 200 ms leaves 0.3 seconds for the next wait_message. Zero or a
    // negative time returns at once.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (auto now = std::chrono::steady_clock::now(); now < end;
         now = std::chrono::steady_clock::now()) {
        application().wait_message(std::chrono::duration<double>(end - now).count());
    }
}

}  // namespace installer
