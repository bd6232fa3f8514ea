// Shortcuts of the [Icons] list: desktop entries in the program group and in the locations
// each entry asks for, logged for the uninstaller.
//
// [Icons] value: name;target and arguments;icon file;icon index;working folder;show
// command;locations. Locations: 0 none, 1 Programs, 2 Start Menu, 3 SendTo, 4 Desktop, with
// 16 added for a start-up copy as well.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "installer/desktop_entry.h"
#include "installer/folders.h"
#include "installer/installation.h"
#include "installer/message_text.h"
#include "installer/plain_text.h"
#include "installer/process_start.h"
#include "installer/safe_write.h"
#include "installer/stand_in_system.h"

namespace installer {

namespace {

constexpr const char* kIcons = "Icons";
constexpr int kStartupCopy = 16;

// Fields 1 to 6 are the texts before the next ";" (empty when none is left).
std::array<std::string, 6> IconFields(const std::string& value) {
    std::array<std::string, 6> fields;
    size_t start = 0;
    for (std::string& field : fields) {
        size_t semicolon = value.find(';', start);
        if (semicolon == std::string::npos) break;
        field = value.substr(start, semicolon - start);
        start = semicolon + 1;
    }
    return fields;
}

// The decimal number after the last ";", 0 when it is none.
int Locations(const std::string& value) {
    int32_t locations;
    const size_t semicolon = value.rfind(';');
    if (semicolon == std::string::npos) return 0;
    const std::string text = value.substr(semicolon + 1);
    return !text.empty() && text[0] != '$' && ParseInteger(text, locations) ? locations : 0;
}

// A path in double quotes may hold blanks; otherwise the path ends at the first blank.
void SplitTarget(const std::string& text, std::string& path, std::string& arguments) {
    size_t end;
    if (!text.empty() && text[0] == '"') {
        end = text.find('"', 1);
        path = text.substr(0, end == std::string::npos ? std::string::npos : end + 1);
        if (end != std::string::npos && end + 1 < text.size() && text[end + 1] == ' ') {
            arguments = text.substr(end + 2);
        }
    } else {
        end = text.find(' ');
        path = text.substr(0, end);
        if (end != std::string::npos) arguments = text.substr(end + 1);
    }
    if (!path.empty() && path.front() == '"') path.erase(0, 1);
    if (!path.empty() && path.back() == '"') path.pop_back();
}

// A program (a native one, a script or a Windows one) runs itself; anything else is a
// document that the desktop opens with its own program.
bool IsProgram(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char start[4] = {};
    in.read(start, sizeof start);
    const std::string magic(start, static_cast<size_t>(in.gcount()));
    return magic ==
               "\x7F"
               "ELF" ||
           magic.rfind("#!", 0) == 0 || magic.rfind("MZ", 0) == 0;
}

// Packages carry no execute permission: a program a shortcut starts gets it wherever it may
// be read. Nothing is changed through a link, which may lead anywhere: false when the program
// is one, and is left as it is.
bool MakeExecutable(const std::filesystem::path& program) {
    const int descriptor = open(program.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return errno != ELOOP;
    struct stat info;
    if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) {
        const mode_t readable = info.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
        fchmod(descriptor, (info.st_mode | (readable >> 2)) & 07777);
    }
    close(descriptor);
    return true;
}

// An argument that names a file of the machine ("X:\...") names it as this system does, and
// any other is text of this system too.
std::string HostArgument(const std::string& word) {
    const bool windows_path =
        word.size() > 2 && word[1] == ':' && (word[2] == '\\' || word[2] == '/');
    const auto host = windows_path ? HostPath(word) : std::nullopt;
    return host ? host->string() : HostName(word);
}

// A group is a folder of the programs folder, or a sub-folder of one ("Firm\Tool"): each part
// names a folder, and none leads out of the programs folder or onto a drive.
bool IsGroupName(const std::string& name) {
    if (name.find(':') != std::string::npos || HasControlCharacter(name)) return false;
    size_t start = 0;
    while (true) {
        const size_t end = name.find_first_of("\\/", start);
        const std::string part = name.substr(start, end - start);
        if (!IsPlainName(part) || part.find_first_not_of(' ') == std::string::npos) return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

}  // namespace

bool TForm1::CreateShortcuts() {
    if (GroupName.empty() || ProgramsDir.empty()) return true;
    ui_.ShowProgress(CaptionProgression, MessageText(*InstallData, "CreatingLinks"));
    ui_.SetProgress(0);
    const std::vector<std::string> keys = InstallData->ReadSection(kIcons);
    if (keys.empty()) return true;

    const std::string group = ProgramsDir + "\\" + GroupName;
    if (IsGroupName(GroupName) && !FolderExists(group)) MakeFolderPath(group);
    if (!IsGroupName(GroupName) || !FolderExists(group)) {
        Box(FillMessage(MessageText(*InstallData, "FolderError"), {group}), CaptionWarning,
            BoxIcon::warning);
        return false;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        ui_.SetProgress(static_cast<int>((i + 1) * 100 / keys.size()));
        const std::string value = InstallData->ReadString(kIcons, keys[i], "");
        if (!CreateShortcut(value, group, 0)) continue;
        int locations = Locations(value);
        if (locations >= kStartupCopy) {
            CreateShortcut(value, StartupDir, 1);
            locations %= kStartupCopy;
        }
        const std::array<const std::string*, 4> folders = {&ProgramsDir, &StartMenuDir, &SendToDir,
                                                           &DesktopDir};
        if (locations >= 1 && locations <= 4) CreateShortcut(value, *folders[locations - 1], 2);
    }
    return true;
}

bool TForm1::CreateShortcut(const std::string& value, const std::string& folder, int number) {
    const std::array<std::string, 6> fields = IconFields(value);
    std::string path, arguments;
    SplitTarget(fields[1], path, arguments);
    ExpandFolderMacros(path);
    if (!arguments.empty()) ExpandFolderMacros(arguments);
    if (!FileExists(path)) return false;

    const std::string name = fields[0].empty() ? FileNamePart(path) : fields[0];
    // A shortcut to a file that is there but cannot be made (a path with no place on this
    // machine, a name that leaves nothing to name the file by or that the file system refuses,
    // an icon index that is no number) is refused; the user is told, the other shortcuts go on.
    auto refuse = [&] {
        Box(FillMessage(MessageText(*InstallData, "LinkError"), {name}), CaptionWarning,
            BoxIcon::warning);
        return false;
    };
    try {
        DesktopEntry entry;
        entry.name = HostName(name);
        const std::filesystem::path target = *HostPath(path);
        // A document opens with the desktop's opener, which takes the document alone.
        const bool program = IsProgram(target);
        if (program) {
            entry.command.push_back(target.string());
            for (const std::string& word : SplitCommandLine(arguments)) {
                entry.command.push_back(HostArgument(word));
            }
        } else {
            entry.command = {"xdg-open", target.string()};
        }

        std::string icon_file = fields[2];
        if (!icon_file.empty()) ExpandFolderMacros(icon_file);
        int32_t icon_index = 0;
        if (!fields[3].empty() && !ParseInteger(fields[3], icon_index)) return refuse();
        // A desktop entry names an icon file, never an icon inside it: the index only decides
        // whether the target itself gives the icon.
        if (icon_file.empty() && icon_index > 0) icon_file = path;
        if (!icon_file.empty()) {
            const auto icon = HostPath(icon_file);
            if (!icon) return refuse();
            entry.icon = icon->string();
        }
        std::string working_folder = fields[4];
        if (!working_folder.empty()) {
            ExpandFolderMacros(working_folder);
            const auto host_folder = HostPath(working_folder);
            if (!host_folder) return refuse();
            entry.working_folder = host_folder->string();
        }

        const std::string link_name = CleanLinkName(name);
        const std::string link = folder + "\\" + link_name + kShortcutExtension;
        const auto host_link = HostPath(link);
        const auto text = DesktopEntryText(entry);
        if (link_name.empty() || !host_link || !text) return refuse();
        std::filesystem::create_directories(host_link->parent_path());
        WriteFileReplacing(*host_link, *text);
        // Desktops start only the entries on the desktop that may be executed.
        fchmodat(AT_FDCWD, host_link->c_str(), 0755, AT_SYMLINK_NOFOLLOW);
        const bool made_executable = !program || MakeExecutable(target);
        // Said once for the entry, at its first shortcut.
        if (number == 0 && !made_executable) {
            ui_.Note("Shortcut " + name + ": " + path +
                     " is a symbolic link, which is left as it is");
        }
        if (number == 0 && !program && !arguments.empty()) {
            ui_.Note("Shortcut " + name + ": the document " + path +
                     " opens without the arguments " + arguments);
        }

        LogChange(kIcons, number > 0 ? name + std::to_string(number) : name, link);
        return true;
    } catch (const std::exception&) {
        return refuse();
    }
}

void TForm1::LogChange(const std::string& section, const std::string& key,
                       const std::string& value) {
    if (UninstallWanted && UninstallLog) UninstallLog->WriteString(section, key, value);
}

}  // namespace installer
