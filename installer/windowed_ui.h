#pragma once
// The installer's windows for a person at the screen: the backdrop over the whole screen, the
// destination dialog, the progress window and the message boxes, on the platform's forms.
#include <memory>

#include "installer/backdrop_form.h"
#include "installer/prog_form.h"
#include "installer/user_interface.h"
#include "platform/toolkit_words.h"

namespace installer {

class WindowedUserInterface : public UserInterface {
  public:
    WindowedUserInterface();
    ~WindowedUserInterface() override;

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

    BackdropForm& Backdrop() { return backdrop_; }
    TProgForm* Progress() { return progress_.get(); }

  private:
    BackdropForm backdrop_;
    std::unique_ptr<TProgForm> progress_;
    // The words of the toolkit's dialogs (the boxes' buttons, the folder browser) while the
    // installer runs, the script's among them, and those in force before.
    ToolkitWords words_;
    std::string cancel_, warning_;
    ToolkitWords words_before_;
};

}  // namespace installer
