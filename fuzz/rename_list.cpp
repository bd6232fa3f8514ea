// The list of renames the next start carries out (WININIT.INI): whatever the list says, no
// file leaves the machine's drives and none comes in from outside them, neither through the
// user's own folders nor through a link inside the drives.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "fuzz/fuzz_support.h"
#include "installer/restart_renames.h"
#include "installer/stand_in_system.h"

namespace {

using Tree = std::map<std::string, std::string>;

const std::filesystem::path& machine() {
    static const std::filesystem::path root = [] {
        fuzz::scratch_home();
        installer::SetStandInRoot(fuzz::scratch_folder() / "machine");
        return installer::StandInRoot();
    }();
    return root;
}

const std::filesystem::path& outside() {
    static const std::filesystem::path folder = fuzz::scratch_folder() / "outside";
    return folder;
}

void write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every file below the folder, links not followed, with its bytes.
Tree tree(const std::filesystem::path& folder) {
    Tree files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        if (!entry.is_regular_file() || entry.is_symlink()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().lexically_relative(folder).string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// Files for the list to name (the seeds name them): in the drives, in the user's folders that
// stand for the desktop, the menus and the session start, and outside, reached by links.
void lay_out_files() {
    std::error_code ignored;
    for (const auto& folder : {machine(), fuzz::scratch_home(), outside()}) {
        std::filesystem::remove_all(folder, ignored);
    }
    for (const char* path :
         {"C:\\Apps\\tool.exe", "C:\\Apps\\tool.~ex", "C:\\Apps\\old.~dl", "D:\\setup\\disk.d01",
          "C:\\Windows\\Desktop\\mine.txt", "C:\\Windows\\Start Menu\\Programs\\Tool\\Tool.desktop",
          "C:\\Windows\\Start Menu\\Programs\\StartUp\\session.desktop"}) {
        write(*installer::HostPath(path), path);
    }
    std::filesystem::create_directories(*installer::HostPath(installer::WindowsFolder()));
    write(outside() / "secret.txt", "outside");
    std::filesystem::create_directory_symlink(outside(), machine() / "C" / "Apps" / "out");
    std::filesystem::create_symlink(outside() / "secret.txt", machine() / "C" / "Apps" / "link");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path list_file = [] {
        machine();
        lay_out_files();
        return *installer::HostPath(installer::RenameListPath());
    }();
    lay_out_files();
    const Tree home = tree(fuzz::scratch_home());
    const Tree out = tree(outside());
    const size_t in_machine = tree(machine()).size();
    fuzz::write_file(list_file, std::span(data, size));

    installer::ApplyRestartRenames();

    if (tree(fuzz::scratch_home()) != home || tree(outside()) != out) std::abort();
    // Renames inside the drives replace or delete files there, never add any.
    if (tree(machine()).size() > in_machine + 1) std::abort();
    return 0;
}
