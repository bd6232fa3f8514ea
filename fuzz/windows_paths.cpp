// Windows paths from a package or a game (folders of a setup script, typed destinations, the
// game's file names): the installer's mapping onto the stand-in drives, its folder helpers, and
// the game's resolution of a name on disk.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "installer/folders.h"
#include "installer/stand_in_system.h"
#include "platform/file_names.h"

namespace {

const std::filesystem::path& machine() {
    static const std::filesystem::path root = [] {
        fuzz::scratch_home();
        const std::filesystem::path r = fuzz::scratch_folder() / "machine";
        std::filesystem::create_directories(r);
        installer::SetStandInRoot(r);
        return installer::StandInRoot();
    }();
    return root;
}

bool inside(const std::filesystem::path& host, const std::filesystem::path& root) {
    const std::filesystem::path relative = host.lexically_normal().lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& root = machine();
    std::string path(reinterpret_cast<const char*>(data), size);
    path.resize(std::min(path.size(), path.find('\0')));

    if (installer::FolderPart(path) + installer::FileNamePart(path) != path) std::abort();
    if (const auto host = installer::HostPath(path)) {
        // The drives, or the user's folders that shell folders stand for (the menus, the
        // session start, the desktop), which are in the scratch home.
        if (!inside(*host, root) && !inside(*host, fuzz::scratch_home())) std::abort();
        const std::string back = installer::WindowsPathOf(*host);
        if (back.empty() || installer::HostPath(back) != host->lexically_normal()) std::abort();
    }
    std::filesystem::create_directories(root / "C");
    installer::MakeFolderPath(path);
    std::error_code ignored;
    std::filesystem::remove_all(root / "C", ignored);

    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(root);
    if (resolve_path(path).find('\\') != std::string::npos) std::abort();
    std::filesystem::current_path(before);
    return 0;
}
