/*
 * Blocks the caller in a nested event loop that watches the form's visibility and a result set by
 * handlers.
 */
#include "platform/modal_form.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>

ModalResult ModalForm::show_modal() {
    // A result left from an earlier showing would end the loop at once.
    modal_result_ = ModalResult::none;
    window()->set_modal();
    show();
    while (modal_result_ == ModalResult::none && visible()) Fl::wait();
    hide();
    return modal_result_ == ModalResult::none ? ModalResult::cancel : modal_result_;
}

void ModalForm::set_default_button(Button& button) {
    static_cast<Fl_Button*>(button.widget())->shortcut(FL_Enter);
}

void ModalForm::set_cancel_button(Button& button) {
    static_cast<Fl_Button*>(button.widget())->shortcut(FL_Escape);
    // Replaces any handler the button already had.
    button.on_click = [this](Component&) { modal_result_ = ModalResult::cancel; };
}
