/*
 * Builds the progress window from a table of two controls, a text above a bar.
 */
#include "installer/prog_form.h"

#include <span>

#include "platform/basic_controls.h"
#include "platform/form_layout.h"
#include "platform/progress_bar.h"

namespace installer {

namespace {

constexpr ControlRow<TProgForm> kControls[] = {
    {"Label1", ControlKind::label, "", {20, 10, 313, 51}},
    {"ProgressBar1", ControlKind::progress_bar, "", {20, 70, 313, 16}},
};

}  // namespace

TProgForm::TProgForm() : Form("ProgForm", 353, 98) {
    declare_controls<TProgForm>(*this, std::span(kControls));
    auto& label = get<Label>("Label1");
    // The text keeps the table's 313 by 51 area and wraps inside it, so a long path does not run
    // across the window.
    label.set_auto_size(false);
    label.set_word_wrap(true);
    label.set_alignment(Alignment::centre);
    // Positions are therefore percentages.
    get<ProgressBar>("ProgressBar1").set_range(0, 100);
}

}  // namespace installer
