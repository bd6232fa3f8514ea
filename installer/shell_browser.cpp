#include "installer/shell_browser.h"

#include "installer/folders.h"
#include "installer/stand_in_system.h"
#include "platform/dialogs.h"

namespace installer {

bool TShellBrowser::Execute() {
    const auto initial = InitialPath.empty() ? std::nullopt : HostPath(InitialPath);
    const std::optional<std::string> chosen =
        dialogs().folder_dialog({Caption, (initial ? *initial : StandInRoot()).string()});
    // A folder outside the machine has no name the installation could use.
    Folder = chosen ? WindowsPathOf(*chosen) : "";
    if (!Folder.empty() && Folder.back() == '\\') Folder.pop_back();
    DisplayName = Folder.size() > 2 ? FileNamePart(Folder) : Folder;
    return !Folder.empty();
}

}  // namespace installer
