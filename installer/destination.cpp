// Where the package goes: the system folders, the proposed destination, the existing program
// groups and the folder macros of the setup script.
#include <algorithm>
#include <system_error>

#include "installer/folders.h"
#include "installer/ins_file.h"
#include "installer/installation.h"
#include "installer/stand_in_system.h"

namespace installer {

void TForm1::ReadSystemFolders() {
    WindowsDir = WindowsFolder();
    SystemDir = SystemFolder();
    TempDir = TempFolder();
    ProgramsDir = GetShellFolder(0);
    ProgramFilesDir = GetShellFolder(15) + "\\";
    StartMenuDir = GetShellFolder(5);
    DesktopDir = GetShellFolder(1);
    SendToDir = GetShellFolder(4);
    StartupDir = GetShellFolder(6);
    CommonFilesDir = GetShellFolder(16);
}

std::string TForm1::ProposedDestination() const {
    std::string proposal = InstallData->ReadString("Application", "DefaultDir", "");
    const std::string drive = ProgramFilesDir.size() >= 2 && ProgramFilesDir[1] == ':'
                                  ? ProgramFilesDir.substr(0, 2)
                                  : "";
    static const std::string kProgramFiles = "<program files>\\";
    if (size_t at = LowerAscii(proposal).find(kProgramFiles); at != std::string::npos) {
        return proposal.replace(at, kProgramFiles.size(), ProgramFilesDir);
    }
    // A drive that the script names gives way to the program-files drive.
    if (proposal.find(":\\") != std::string::npos) {
        return drive + proposal.substr(proposal.find(':') + 1);
    }
    if (!proposal.empty() && proposal[0] == '\\') return drive + proposal;
    return drive + "\\" + proposal;
}

std::vector<std::string> TForm1::ExistingProgramGroups() const {
    std::vector<std::string> groups;
    auto folder = HostPath(ProgramsDir);
    std::error_code error;
    if (!folder) return groups;
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
        // In the script's code page, as the group typed or proposed; a folder whose name it
        // cannot spell is no group the installation could name.
        const std::string name = FileNamePart(WindowsPathOf(entry.path()));
        if (!name.empty() && name.find('.') == std::string::npos) groups.push_back(name);
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

void TForm1::ExpandFolderMacros(std::string& path) const {
    // Longer macros first: each of the first four also holds the drive macro "<\>".
    const std::pair<const char*, const std::string*> kFolderMacros[] = {
        {"<\\>\\<Application>", &DestDir},
        {"<\\>\\<Windows>\\<System>", &SystemDir},
        {"<\\>\\<Windows>", &WindowsDir},
        {"<\\>\\<Common files>", &CommonFilesDir},
    };
    for (const auto& [macro, folder] : kFolderMacros) {
        if (size_t at = path.find(macro); at != std::string::npos) {
            path.replace(at, std::char_traits<char>::length(macro), *folder);
        }
    }
    if (size_t at = path.find("<\\>"); at != std::string::npos) {
        path.erase(at, 3);
        if (size_t colon = DestDir.find(':'); colon != std::string::npos) {
            path.insert(0, DestDir.substr(0, colon + 1));
        }
    }
    static const std::string kSource = "<Source>";
    if (size_t at = path.find(kSource); at != std::string::npos) {
        path.replace(at, kSource.size(), SourceDir);
    }
}

}  // namespace installer
