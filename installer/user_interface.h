#pragma once
// What the installer asks of its windows: message boxes, the backdrop, the destination
// question, the next-volume question and the progress window. The non-interactive backend
// answers from a file and keeps a transcript; the windowed one draws the same calls.
#include <cstdint>
#include <string>
#include <vector>

#include "installer/plain_text.h"
#include "platform/dialogs.h"

namespace installer {

// The boxes are those of the platform's dialog service.
using BoxIcon = MessageIcon;
using BoxButtons = MessageButtons;
using BoxAnswer = MessageResult;

struct Backdrop {
    std::string title, comment1, copyright, comment2;
    std::string logo_name;   // the logo's file name (its kind by its extension); empty: built-in
    std::string logo_bytes;  // the logo file's contents
    uint32_t background_color = 0, title_color = 0, copyright_color = 0;  // 0x00BBGGRR
    bool paint_gradient = false;
    bool gradient_red = false, gradient_green = false, gradient_blue = false;
};

struct DestinationQuestion {
    std::string caption, destination_label, group_label, browse_button, ok_button, cancel_button;
    std::string destination;  // the proposal, also restored after a refused answer
    std::string group;
    std::vector<std::string> groups;  // the proposed group first, then the existing ones
    bool destination_locked = false;
    // What the dialog says when it refuses an answer: no destination, a drive that does not
    // exist ("%s" for the drive), a destination or group that the script's encoding cannot
    // spell ("%s" for it), and the caption of all three.
    std::string no_destination_text, drive_error_text, unspellable_text, warning_caption;
    // The encoding of the texts above and of the answer: the setup script's.
    ScriptEncoding encoding = ScriptEncoding::utf8;
};

struct DestinationAnswer {
    bool accepted = false;
    // Not accepted because an answer given without a person at the screen cannot be spelled in
    // the script's encoding: the installation fails, the user did not cancel it.
    bool unspellable = false;
    std::string destination, group;
};

class UserInterface {
  public:
    virtual ~UserInterface() = default;

    virtual BoxAnswer MessageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                                 BoxButtons buttons) = 0;
    // The words of the installer's language that the setup script gives, once it is read:
    // the caption of the Cancel buttons and the title of warnings.
    virtual void SetScriptWords(const std::string& cancel, const std::string& warning) = 0;
    virtual void ShowBackdrop(const Backdrop& backdrop) = 0;
    virtual DestinationAnswer AskDestination(const DestinationQuestion& question) = 0;

    virtual void ShowProgress(const std::string& caption, const std::string& text) = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void CloseProgress() = 0;
    // A pause that lets the user read the progress window.
    virtual void Wait(int milliseconds) = 0;
    // What the installation did otherwise than its script asked, for the record: no window
    // shows it.
    virtual void Note(const std::string& text) = 0;
};

}  // namespace installer
