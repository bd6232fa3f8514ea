#pragma once
// The destination dialog: the destination folder, with a browse button, and the program group,
// typed or picked from the existing groups. It never closes with an empty destination or one
// whose first character names no drive of the machine.
#include <string>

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
    // The texts of the refusals: their caption, no destination, a drive that does not exist.
    std::string CaptionWarning, NoDestText, DriveErrorText;
    TShellBrowser ShellBrowser1;

  private:
    void Refuse(const std::string& text);
};

// A caption whose "&" marks an access key, as the text to show: "&&" stands for "&".
std::string WithoutAccessKey(const std::string& caption);

}  // namespace installer
