#pragma once
// The folder browser of the destination dialog: the system's folder dialog, opened on a folder
// of the machine, giving back the folder chosen as a path of the machine.
#include <string>

namespace installer {

class TShellBrowser {
  public:
    // Runs the dialog; true when a folder of the machine was chosen.
    bool Execute();

    std::string InitialPath;  // folder selected when the dialog opens; empty: the machine
    std::string Caption;      // caption of the dialog window
    std::string Folder;       // the chosen folder after Execute, empty after a cancel
    std::string DisplayName;  // its name as the dialog shows it
};

}  // namespace installer
