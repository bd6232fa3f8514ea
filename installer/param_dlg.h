#pragma once
// The destination dialog: the destination folder, with a browse button, and the program group,
// typed or picked from the existing groups. It never closes with an empty destination, one
// whose first character names no drive of the machine, or a destination or group that the
// script's encoding cannot spell.
#include <string>

#include "installer/plain_text.h"
#include "installer/shell_browser.h"
#include "platform/modal_form.h"

namespace installer {

class TParamDlg : public ModalForm {
  public:
    TParamDlg();

    void FormShow();
    void OKBtnClick(Component& sender);
    void BtnBrowseClick(Component& sender);
    void ListBox1Click(Component& sender);

    // The proposed destination, put back after a refused answer.
    std::string InitialDest;
    // The texts of the refusals: their caption, no destination, a drive that does not exist, a
    // name that the script's encoding cannot spell.
    std::string CaptionWarning, NoDestText, DriveErrorText, UnspellableText;
    // The setup script's encoding: the edit boxes show UTF-8, and the proposal, the folders
    // looked at and the answer are in the script's encoding.
    ScriptEncoding Encoding = ScriptEncoding::utf8;
    TShellBrowser ShellBrowser1;

    // Once the script's captions are set: a button too narrow for its caption widens to the
    // left, as do the buttons of its row on its left.
    void FitButtonsToCaptions();

    // The destination typed, and a destination to show, in the script's encoding.
    std::string Destination() const;
    void SetDestination(const std::string& destination);
};

// A caption whose "&" marks an access key, as the text to show: "&&" stands for "&".
std::string WithoutAccessKey(const std::string& caption);

}  // namespace installer
