/*
 * Keeps the list of registered forms and the active one, and pumps the toolkit's events. Focus
 * changes reach form_focused through the one watcher that add_form installs, and form_hidden picks
 * a successor when the active form goes; both end in on_activate, called under run_handler. The
 * list holds plain pointers in order of registration, so a form must go through remove_form before
 * it is destroyed.
 */
#include "platform/application.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <stdexcept>

#include "platform/bitmap_view.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/window_focus.h"

Application& application() {
    static Application instance;
    return instance;
}

void Application::run_handler(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& e) {
        show_exception(e);
    } catch (...) {
        // What was thrown may not derive from std::exception, so one is made up to give the box a
        // text.
        show_exception(std::runtime_error("Erreur inconnue"));
    }
}

void Application::show_exception(const std::exception& e) {
    try {
        message_box(e.what(), title, MessageIcon::error);
    } catch (...) {
        // A box that cannot be shown must not take the program down with it.
    }
}

void Application::process_messages() {
    Fl::check();
}

void Application::wait_message(double seconds) {
    Fl::wait(seconds);
}

// The flag is tested between waits, so a terminate() called in a handler takes effect once the
// current wait returns.
void Application::run() {
    while (!terminated_ && Fl::first_window()) Fl::wait();
}

void Application::set_icon(const Bitmap& icon) {
    icon_ = icon;
    const std::unique_ptr<Fl_RGB_Image> image = toolkit_image(icon);
    Fl_Window::default_icon(image.get());  // the toolkit keeps its own copy
}

void Application::set_hourglass(bool on) {
    hourglass_ = on;
    for (Form* form : forms_) form->apply_cursor();
}

void Application::add_form(Form& form) {
    forms_.push_back(&form);
    // The watcher serves the whole program; installing it once keeps a focus change from being
    // reported once per form.
    if (!watching_focus_) {
        watch_window_focus([](Fl_Window* window) {
            if (Form* form = Form::of(window)) application().form_focused(*form);
        });
        watching_focus_ = true;
    }
}

Form* Application::form_named(const std::string& name) const {
    const auto found =
        std::find_if(forms_.begin(), forms_.end(), [&](Form* f) { return f->name() == name; });
    return found == forms_.end() ? nullptr : *found;
}

void Application::remove_form(Form& form) {
    std::erase(forms_, &form);
    // Otherwise active_form() would return a pointer to a form that is gone.
    if (active_ == &form) active_ = nullptr;
}

void Application::form_focused(Form& form) {
    if (active_ == &form || !form.visible()) return;
    // Set before the handler runs, so that focus moving again within this form does not activate
    // it a second time.
    active_ = &form;
    run_handler([&form] {
        if (form.on_activate) form.on_activate(form);
    });
}

// Hiding the active form hands activation to the main form, or to another form on screen.
void Application::form_hidden(Form& form) {
    if (active_ != &form) return;
    // Cleared first, so active_form() is null when no other form is visible.
    active_ = nullptr;
    auto shown = std::find_if(forms_.begin(), forms_.end(), [](Form* f) { return f->visible(); });
    if (main_form() && main_form()->visible()) shown = forms_.begin();
    if (shown != forms_.end()) form_focused(**shown);
}
