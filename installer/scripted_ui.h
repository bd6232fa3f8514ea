#pragma once
// The non-interactive user interface: answers come from an answer file, and every message
// box, question and answer, and every note, is written to a transcript, one line each with
// control characters escaped, in UTF-8 as the windows show them.
//
// Answer file, one answer a line, taken in order for each kind of question:
//   destination=C:\Apps\Tool   the destination typed in the destination dialog; the dialog's
//                              checks refuse it as they refuse a typed one, and the next
//                              destination is typed after a refusal (the dialog is cancelled
//                              when none is left)
//   group=Tool                 the program group typed there; a destination or group that the
//                              setup script's code page cannot spell is refused and stops
//                              the installation, which then fails
//   dialog=ok | cancel         how the destination dialog is closed, at each confirmation
//                              (ok when none is left)
//   box=ok | cancel | yes | no the button pressed in a box with two buttons (cancel or no
//                              when none is left, so no question loops for ever)
// Lines of any other kind are ignored. Without an answer the proposals are accepted. What is
// typed is text of this system, UTF-8 (or else Windows-1252), and reaches the installation in
// the setup script's encoding as what is typed into the window does.
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include "installer/user_interface.h"

namespace installer {

class ScriptedUserInterface : public UserInterface {
  public:
    // An empty answer path gives no answers; the transcript goes to the stream.
    ScriptedUserInterface(const std::filesystem::path& answers, std::ostream& transcript);

    BoxAnswer MessageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                         BoxButtons buttons) override;
    void SetScriptWords(const std::string& cancel, const std::string& warning) override;
    void ShowBackdrop(const Backdrop& backdrop) override;
    DestinationAnswer AskDestination(const DestinationQuestion& question) override;
    void ShowProgress(const std::string& caption, const std::string& text) override;
    void SetProgress(int percent) override;
    void CloseProgress() override;
    void Wait(int milliseconds) override;
    void Note(const std::string& text) override;

  private:
    // The next answer of that kind, or empty when none is left.
    std::string Next(const std::string& kind);

    std::map<std::string, std::deque<std::string>> answers_;
    std::ostream& transcript_;
};

}  // namespace installer
