#include "installer/param_dlg.h"

#include <span>

#include "installer/folders.h"
#include "installer/message_text.h"
#include "installer/plain_text.h"
#include "installer/stand_in_system.h"
#include "platform/application.h"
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

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string WithoutAccessKey(const std::string& caption) {
    std::string text;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
}

TParamDlg::TParamDlg() : ModalForm("ParamDlg", 364, 261) {
    declare_controls<TParamDlg>(*this, std::span(kControls));
    get<Panel>("Bevel1").set_bevel(Bevel::lowered);
    set_default_button(get<Button>("OKBtn"));
    set_cancel_button(get<Button>("CancelBtn"));
}

void TParamDlg::FormShow() {
    application().set_hourglass(false);
}

void TParamDlg::Refuse(const std::string& text) {
    message_box(DisplayText(text), DisplayText(CaptionWarning), MessageIcon::warning);
    get<Edit>("Edit1").set_text(DisplayText(InitialDest));
    get<Edit>("Edit1").set_focus();
}

void TParamDlg::OKBtnClick(Component&) {
    bool refused = false;
    if (get<Edit>("Edit1").text().empty()) {
        Refuse(NoDestText);
        refused = true;
    }
    // The first character names the drive; one whose free space cannot be told is missing.
    const std::string destination = get<Edit>("Edit1").text();
    if (!destination.empty()) {
        const char drive = UpperAscii(destination[0]);
        if (!DriveFreeBytes(drive)) {
            Refuse(FillMessage(DriveErrorText, {std::string(1, drive) + ":"}));
            refused = true;
        }
    }
    if (!refused) set_modal_result(ModalResult::ok);
}

void TParamDlg::BtnBrowseClick(Component&) {
    const std::string typed = get<Edit>("Edit1").text();
    // The longest leading part of the text that is a folder, ending at a ":" or "\"; what the
    // folder does not hold yet stays below the folder chosen.
    std::string text = typed;
    while (!text.empty() && !FolderExists(text)) {
        const size_t separator =
            text.size() < 2 ? std::string::npos : text.find_last_of(":\\", text.size() - 2);
        text = separator == std::string::npos ? "" : text.substr(0, separator + 1);
    }
    std::string cut_off;
    if (text.empty() && !typed.empty()) {
        // No folder at all: the browser opens on the machine and the whole text, from its
        // first "\" on, goes below the folder chosen.
        const size_t first = typed.find('\\');
        cut_off = first == std::string::npos ? "\\" + typed : typed.substr(first);
    } else if (text.size() < typed.size()) {
        cut_off = typed.substr(text.size() - 1);
    }
    if (!text.empty() && text.back() == '\\') text.pop_back();
    ShellBrowser1.InitialPath = text;
    if (ShellBrowser1.Execute()) {
        get<Edit>("Edit1").set_text(ShellBrowser1.Folder + cut_off);
    }
}

void TParamDlg::ListBox1Click(Component&) {
    const auto& list = get<ListBox>("ListBox1");
    if (list.item_index() >= 0) get<Edit>("Edit2").set_text(list.line(list.item_index()));
}

}  // namespace installer
