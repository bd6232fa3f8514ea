// The application object: the forms it knows, the message pump, the hourglass cursor, and the
// one way every handler runs, so that an exception a handler throws is shown in the error box
// and the program goes on.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

class Form;

class Application {
  public:
    std::string title;

    // Runs a handler; an exception it throws is shown in a box titled with the application's
    // title, and the caller goes on.
    void run_handler(const std::function<void()>& handler);
    void show_exception(const std::exception& e);

    // Runs the handlers of every event that is waiting, then returns: long work calls it so the
    // windows stay alive, and handlers may run inside it while that work is suspended.
    void process_messages();
    // Waits up to `seconds` for the next event and runs its handlers, for loops that only idle.
    void wait_message(double seconds);
    // The message loop: runs until terminate() or until no form is shown.
    void run();
    void terminate() { terminated_ = true; }
    bool terminated() const { return terminated_; }

    // The picture the window system shows for every window shown from then on.
    const Bitmap& icon() const { return icon_; }
    void set_icon(const Bitmap& icon);

    // The help file of the help commands, relative to the current folder; help_contents opens
    // the help viewer at its start.
    std::string help_file;
    void help_contents() const;

    void set_hourglass(bool on);
    bool hourglass() const { return hourglass_; }

    // The first form created is the main form: closing it ends the program.
    Form* main_form() const { return forms_.empty() ? nullptr : forms_.front(); }
    Form* active_form() const { return active_; }
    const std::vector<Form*>& forms() const { return forms_; }
    // The first form created under that name, or null.
    Form* form_named(const std::string& name) const;

    // For forms: registration, and focus moving into a form (which fires its activation when
    // the active form changes; our own boxes and dialogs never count as forms).
    void add_form(Form& form);
    void remove_form(Form& form);
    void form_focused(Form& form);
    void form_hidden(Form& form);

  private:
    std::vector<Form*> forms_;
    Form* active_ = nullptr;
    Bitmap icon_;
    bool hourglass_ = false;
    bool terminated_ = false;
    bool watching_focus_ = false;
};

Application& application();
