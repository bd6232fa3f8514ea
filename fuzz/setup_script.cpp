// Setup scripts (install.dat): the whole installation run without a person, on a package the
// build makes, with the input as its script. Lines that name a final command are left out, so
// that no input starts a program, and the user's own folders (desktop, menus) are in the
// scratch folder. Whatever the script, files land only in the machine's drives and in those of
// the user's folders that shell folders stand for: the menus, the session start, the desktop.
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "installer/ins_file.h"
#include "installer/installation.h"
#include "installer/scripted_ui.h"
#include "installer/stand_in_system.h"

namespace {

struct Folders {
    std::filesystem::path machine, program, home;
};

const Folders& folders() {
    static const Folders f = [] {
        setenv("PATH", "/nonexistent", 1);
        Folders made{fuzz::scratch_folder() / "machine", fuzz::scratch_folder() / "program",
                     fuzz::scratch_home()};
        std::filesystem::create_directories(made.program);
        installer::SetStandInRoot(made.machine);
        return made;
    }();
    return f;
}

// The script's lines as the store splits them, without the CommandLine entries.
std::string without_command_line(const uint8_t* data, size_t size) {
    std::string script;
    std::string line;
    const auto keep = [&] {
        if (installer::LowerAscii(line.substr(0, 12)) != "commandline=") script += line + "\r\n";
        line.clear();
    };
    for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\r' || c == '\n') {
            keep();
        } else {
            line += c;
        }
    }
    keep();
    return script;
}

bool inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::filesystem::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

void check_where_files_landed(const Folders& f) {
    std::vector<std::filesystem::path> user_folders;
    for (int index : {0, 1, 5, 6}) {
        user_folders.push_back(*installer::HostPath(installer::DefaultShellFolder(index)));
    }
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(f.home, ignored)) {
        if (entry.is_directory()) continue;
        if (std::none_of(user_folders.begin(), user_folders.end(),
                         [&](const auto& folder) { return inside(entry.path(), folder); })) {
            std::abort();
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::scratch_folder())) {
        if (entry.path() != f.machine && entry.path() != f.program && entry.path() != f.home) {
            std::abort();
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(f.program)) {
        if (entry.path().filename() != "install.dat") std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Folders& f = folders();
    std::error_code ignored;
    std::filesystem::remove_all(f.machine, ignored);
    std::filesystem::remove_all(f.home, ignored);
    installer::PrepareStandInMachine();
    const std::string script = without_command_line(data, size);
    fuzz::write_file(f.program / "install.dat",
                     {reinterpret_cast<const uint8_t*>(script.data()), script.size()});

    std::ostringstream transcript;
    installer::ScriptedUserInterface ui("", transcript);
    installer::TForm1 form(ui, f.program);
    form.FormCreate({"_Kelvor", (std::filesystem::path(FUZZ_PACKAGE_DIR) / "setup.exe").string()});
    check_where_files_landed(f);
    return 0;
}
