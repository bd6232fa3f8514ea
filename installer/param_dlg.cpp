/*
 * Runs the dialog that asks for the destination folder and the program group. The edit boxes hold
 * UTF-8, while Destination and SetDestination convert from and to the script's encoding, so
 * Encoding and the refusal texts must be set before the dialog is used. OK checks the spelling of
 * both boxes, then the destination, and closes the dialog only when both checks pass. Browse and
 * the list box merely fill the edit boxes, so whatever they put there goes through the same
 * checks.
 */
#include "installer/param_dlg.h"

#include <FL/Fl_Button.H>

#include <span>
#include <vector>

#include "installer/destination_check.h"
#include "installer/folders.h"
#include "platform/application.h"
#include "platform/button_row.h"
#include "platform/containers.h"
#include "platform/dialogs.h"
#include "platform/form_layout.h"
#include "platform/list_box.h"

namespace installer {

namespace {

// In tab order where they take the focus.
constexpr ControlRow<TParamDlg> kControls[] = {
    {"OKBtn", ControlKind::button, "", {199, 232, 75, 25}, "", &TParamDlg::OKBtnClick},
    {"CancelBtn", ControlKind::button, "", {279, 232, 75, 25}},
    {"Edit1", ControlKind::edit, "", {8, 28, 345, 21}},
    {"BtnBrowse", ControlKind::button, "", {276, 54, 75, 25}, "", &TParamDlg::BtnBrowseClick},
    {"Edit2", ControlKind::edit, "", {8, 98, 233, 21}},
    {"ListBox1", ControlKind::list_box, "", {8, 122, 233, 97}, "", &TParamDlg::ListBox1Click},
    {"Label1", ControlKind::label, "", {8, 10, 0, 13}},
    {"Label2", ControlKind::label, "", {8, 80, 0, 13}},
    {"Bevel1", ControlKind::panel, "", {4, 224, 353, 2}},
};

}  // namespace

// Drops each "&" and keeps the character after it: "&Browse..." gives "Browse..." and "A&&B" gives
// "A&B". A lone "&" at the end has nothing to mark and stays.
std::string WithoutAccessKey(const std::string& caption) {
    std::string text;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
}

// The controls must be declared first, since the calls below look them up by name.
TParamDlg::TParamDlg() : ModalForm("ParamDlg", 364, 261) {
    declare_controls<TParamDlg>(*this, std::span(kControls));
    get<Panel>("Bevel1").set_bevel(Bevel::lowered);
    set_default_button(get<Button>("OKBtn"));
    set_cancel_button(get<Button>("CancelBtn"));
}

void TParamDlg::FitButtonsToCaptions() {
    // Buttons listed together share a row and move together; BtnBrowse stands alone, so its width
    // leaves the other two in place.
    for (const std::vector<const char*>& names :
         {std::vector<const char*>{"OKBtn", "CancelBtn"}, std::vector<const char*>{"BtnBrowse"}}) {
        std::vector<Button*> buttons;
        std::vector<Fl_Button*> row;
        for (const char* name : names) {
            buttons.push_back(&get<Button>(name));
            row.push_back(static_cast<Fl_Button*>(buttons.back()->widget()));
        }
        // For a shift and a growth of 10, CancelBtn goes from left 279, width 75 to left 269,
        // width 85, which keeps its right edge at 354. A shift of 10 without growth only moves
        // OKBtn from 199 to 189.
        widen_to_captions(row, [&](size_t index, int shift, int grow) {
            const Bounds place = buttons[index]->bounds();
            buttons[index]->set_bounds(
                {place.left - shift, place.top, place.width + grow, place.height});
        });
    }
}

void TParamDlg::FormShow() {
    application().set_hourglass(false);
}

std::string TParamDlg::Destination() const {
    return ScriptText(get<Edit>("Edit1").text(), Encoding);
}

void TParamDlg::SetDestination(const std::string& destination) {
    get<Edit>("Edit1").set_text(ShownText(destination, Encoding));
}

void TParamDlg::OKBtnClick(Component&) {
    // A name that the script cannot spell stays as typed, for the user to mend.
    for (const char* name : {"Edit1", "Edit2"}) {
        Edit& edit = get<Edit>(name);
        // This has to come before Destination(), whose conversion turns a character without a code
        // into "?" and would hide the problem from the later check.
        const bool spelled =
            CheckSpelling(edit.text(), Encoding, UnspellableText, [this](const std::string& text) {
                message_box(DisplayText(text), DisplayText(CaptionWarning), MessageIcon::warning);
            });
        if (!spelled) {
            // The first refused box gets the focus and ends the click, so the user sees one
            // warning at a time.
            edit.set_focus();
            return;
        }
    }
    std::string destination = Destination();
    // On a refusal the callback warns and puts the proposal back in place of what was typed; as no
    // modal result is set, the dialog stays open.
    const bool accepted = CheckDestination(
        destination, InitialDest, NoDestText, DriveErrorText, [this](const std::string& text) {
            message_box(DisplayText(text), DisplayText(CaptionWarning), MessageIcon::warning);
            SetDestination(InitialDest);
            get<Edit>("Edit1").set_focus();
        });
    if (accepted) set_modal_result(ModalResult::ok);
}

// Opens the browser on the existing part of the typed path and appends the rest to the folder
// chosen. If only "C:\Apps" exists, "C:\Apps\New" is cut to "C:\Apps\", "\New" is kept aside, and
// choosing "D:\Tools" gives "D:\Tools\New".
void TParamDlg::BtnBrowseClick(Component&) {
    const std::string typed = Destination();
    // The longest leading part of the text that is a folder, ending at a ":" or "\"; what the
    // folder does not hold yet stays below the folder chosen.
    std::string text = typed;
    while (!text.empty() && !FolderExists(text)) {
        // The search starts at the last character but one, so a separator at the end is passed
        // over and each round shortens the text. Without this "C:\Apps\" would be found again and
        // again.
        const size_t separator =
            text.size() < 2 ? std::string::npos : text.find_last_of(":\\", text.size() - 2);
        text = separator == std::string::npos ? "" : text.substr(0, separator + 1);
    }
    std::string cut_off;
    if (text.empty() && !typed.empty()) {
        // No folder at all: the browser opens on the machine and the whole text, from its
        // first "\" on, goes below the folder chosen.
        const size_t first = typed.find('\\');
        // With no existing folder, "Q:\Games" leaves "\Games", and a bare "Games" gets the "\" it
        // needs for joining.
        cut_off = first == std::string::npos ? "\\" + typed : typed.substr(first);
    } else if (text.size() < typed.size()) {
        // The text is not empty here, so the subtraction cannot wrap; starting one character early
        // keeps the separator at the front of the rest.
        cut_off = typed.substr(text.size() - 1);
    }
    if (!text.empty() && text.back() == '\\') text.pop_back();
    ShellBrowser1.InitialPath = text;
    // A cancelled browser leaves the typed destination as it was.
    if (ShellBrowser1.Execute()) {
        SetDestination(ShellBrowser1.Folder + cut_off);
    }
}

void TParamDlg::ListBox1Click(Component&) {
    const auto& list = get<ListBox>("ListBox1");
    // A negative index means that no line is selected, and the typed group then stays.
    if (list.item_index() >= 0) get<Edit>("Edit2").set_text(list.line(list.item_index()));
}

}  // namespace installer
