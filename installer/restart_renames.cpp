#include "installer/restart_renames.h"

#include <filesystem>
#include <system_error>

#include "installer/ins_file.h"
#include "installer/stand_in_system.h"

namespace installer {

std::vector<std::string> ApplyRestartRenames() {
    std::vector<std::string> failures;
    const auto list = HostPath(WindowsFolder() + "\\WININIT.INI");
    std::error_code error;
    if (!list || !std::filesystem::is_regular_file(*list, error)) return failures;
    const TInsFile renames(*list);
    for (const std::string& line : renames.ReadSectionValues("Rename")) {
        const size_t equals = line.find('=');
        const std::string target = line.substr(0, equals);
        const std::string source = line.substr(equals + 1);
        const auto from = HostPath(source);
        const auto to = HostPath(target);
        if (from && SameTextIgnoringCase(target, "NUL")) {
            std::filesystem::remove(*from, error);
        } else if (from && to) {
            std::filesystem::rename(*from, *to, error);
        } else {
            failures.push_back("Cannot rename " + source + " to " + target);
            continue;
        }
        if (error) failures.push_back("Cannot rename " + source + " to " + target);
    }
    std::filesystem::rename(*list, list->parent_path() / "WININIT.BAK", error);
    if (error) failures.push_back("Cannot keep " + list->string() + " as WININIT.BAK");
    return failures;
}

}  // namespace installer
