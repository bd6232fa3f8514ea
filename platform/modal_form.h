// A form shown as a modal dialog: it stays above the other windows and the message loop runs
// until a handler ends it with a result or the user closes its window, which cancels it.
#pragma once

#include "platform/basic_controls.h"
#include "platform/form.h"

enum class ModalResult { none, ok, cancel };

class ModalForm : public Form {
  public:
    using Form::Form;

    ModalResult show_modal();
    ModalResult modal_result() const { return modal_result_; }
    // Any result but none ends show_modal.
    void set_modal_result(ModalResult result) { modal_result_ = result; }

    // Enter presses the default button wherever the focus is; Escape presses the cancel
    // button, which ends the dialog with cancel.
    void set_default_button(Button& button);
    void set_cancel_button(Button& button);

  private:
    ModalResult modal_result_ = ModalResult::none;
};
