// Shortcuts of a setup script's [Icons] (the input, with the program group of its
// [Application] DefaultGroup), made by an installation whose files are in place: every
// desktop entry lands in the folder it was made for, is UTF-8 whatever the script's code page,
// and its Exec line, read by the desktop-entry rules, names a file of the machine and writes
// back the same. Apart from that, words of the input (one a line) written as an Exec line read
// back as the same words.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "installer/desktop_entry.h"
#include "installer/ins_file.h"
#include "installer/installation.h"
#include "installer/plain_text.h"
#include "installer/scripted_ui.h"
#include "installer/stand_in_system.h"
#include "platform/text_encoding.h"

namespace {

const std::vector<std::string> kShell = {"sh", "-c", "exec \"$0\" \"$@\""};

struct Folders {
    std::filesystem::path machine, program, log;
};

const Folders& folders() {
    static const Folders f = [] {
        fuzz::scratch_home();
        Folders made{fuzz::scratch_folder() / "machine", fuzz::scratch_folder() / "program",
                     fuzz::scratch_folder() / "uninstal.dat"};
        std::filesystem::create_directories(made.program);
        installer::SetStandInRoot(made.machine);
        return made;
    }();
    return f;
}

void write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The installed files that shortcuts name (the seeds name them).
void lay_out_files() {
    for (const auto& [path, bytes] : std::initializer_list<std::pair<const char*, const char*>>{
             {"C:\\Apps\\Tool\\tool.exe", "#!/bin/sh\n"},
             {"C:\\Apps\\Tool\\doc\\readme.txt", "Read me\r\n"},
             {"C:\\Apps\\Tool\\50% off\\tool.exe", "MZ"},
             {"C:\\Apps\\Tool\\it's$go&(x).sh", "#!/bin/sh\n"},
             {"C:\\Apps\\Tool\\tool.ico", "icon"}}) {
        write(*installer::HostPath(path), bytes);
    }
}

// A string value of an entry as the desktop reads it; no value for an escape it does not know.
std::optional<std::string> unescaped(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            text += value[i];
            continue;
        }
        if (++i == value.size()) return std::nullopt;
        const std::string from = "sntr\\", to = " \n\t\r\\";
        const size_t known = from.find(value[i]);
        if (known == std::string::npos) return std::nullopt;
        text += to[known];
    }
    return text;
}

// The words of an Exec line by the desktop-entry rules: arguments apart at blanks, a quoted
// one with " ` $ \ escaped, a reserved character only inside quotes, and "%%" for a "%" (no
// other field code is written). No value when the line breaks a rule.
std::optional<std::vector<std::string>> exec_words(const std::string& value) {
    const auto line = unescaped(value);
    if (!line) return std::nullopt;
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line->size()) {
        std::string word;
        if ((*line)[i] == '"') {
            for (++i; i < line->size() && (*line)[i] != '"'; ++i) {
                if ((*line)[i] == '\\') {
                    if (++i == line->size() ||
                        std::string("\"`$\\").find((*line)[i]) == std::string::npos) {
                        return std::nullopt;
                    }
                }
                word += (*line)[i];
            }
            if (i++ == line->size()) return std::nullopt;
        } else {
            for (; i < line->size() && (*line)[i] != ' '; ++i) {
                if (std::string("\t\n\"'\\><~|&;$*?#()`").find((*line)[i]) != std::string::npos) {
                    return std::nullopt;
                }
                word += (*line)[i];
            }
        }
        std::string expanded;
        for (size_t c = 0; c < word.size(); ++c) {
            if (word[c] == '%' && (++c == word.size() || word[c] != '%')) return std::nullopt;
            expanded += word[c];
        }
        words.push_back(expanded);
        if (i < line->size() && (*line)[i++] != ' ') return std::nullopt;
        if (i == line->size() && (*line)[i - 1] == ' ') return std::nullopt;
    }
    return words;
}

// The words as the program gets them: after the shell that starts a program named with a "%".
std::vector<std::string> command_of(std::vector<std::string> words) {
    if (words.size() > kShell.size() && std::equal(kShell.begin(), kShell.end(), words.begin()) &&
        words[kShell.size()].find('%') != std::string::npos) {
        words.erase(words.begin(), words.begin() + static_cast<long>(kShell.size()));
    }
    return words;
}

bool inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::filesystem::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

void check_entry(const std::filesystem::path& file, const std::filesystem::path& machine) {
    std::ifstream read(file, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(read), {});
    if (!is_utf8(text)) std::abort();
    std::istringstream in(text);
    std::string exec;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Exec=", 0) == 0) exec = line.substr(5);
    }
    const auto words = exec_words(exec);
    if (!words || words->empty() || installer::ExecValue(*words) != exec) std::abort();
    const std::vector<std::string> command = command_of(*words);
    const std::filesystem::path program = command[0] == "xdg-open" && command.size() > 1
                                              ? std::filesystem::path(command[1])
                                              : std::filesystem::path(command[0]);
    std::error_code error;
    if (!inside(program, machine) || !std::filesystem::is_regular_file(program, error)) {
        std::abort();
    }
}

void check_words(const uint8_t* data, size_t size) {
    std::vector<std::string> words;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string word; std::getline(in, word);) words.push_back(word);
    const auto exec = installer::ExecValue(words);
    if (words.empty() || !exec) return;
    std::vector<std::string> expected = words;
    if (words[0].find('%') != std::string::npos)
        expected.insert(expected.begin(), kShell.begin(), kShell.end());
    if (exec_words(*exec) != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Folders& f = folders();
    std::error_code ignored;
    std::filesystem::remove_all(f.machine, ignored);
    std::filesystem::remove_all(fuzz::scratch_home(), ignored);
    std::filesystem::remove(f.log, ignored);
    installer::PrepareStandInMachine();
    lay_out_files();
    check_words(data, size);

    fuzz::write_file(f.program / "install.dat", std::span(data, size));
    std::ostringstream transcript;
    installer::ScriptedUserInterface ui("", transcript);
    installer::TForm1 form(ui, f.program);
    try {
        form.ReadSystemFolders();
        form.InstallData = std::make_unique<installer::TInsFile>(f.program / "install.dat");
    } catch (const std::exception&) {
        return 0;
    }
    installer::SetCodePage(installer::EncodingOf(*form.InstallData));
    form.AppName = "Tool";
    form.DestDir = "C:\\Apps\\Tool";
    form.GroupName = form.InstallData->ReadString("Application", "DefaultGroup", "Tool");
    form.UninstallWanted = true;
    form.UninstallLog = std::make_unique<installer::TInsFile>(f.log);
    form.CreateShortcuts();

    std::set<std::filesystem::path> own_folders;
    for (const std::string& folder :
         {form.ProgramsDir + "\\" + form.GroupName, form.ProgramsDir, form.StartMenuDir,
          form.SendToDir, form.DesktopDir, form.StartupDir}) {
        if (const auto host = installer::HostPath(folder)) own_folders.insert(*host);
    }
    for (const auto& top : {f.machine, fuzz::scratch_home()}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top, ignored)) {
            if (entry.path().extension() != installer::kShortcutExtension) continue;
            if (!own_folders.count(entry.path().parent_path())) std::abort();
            check_entry(entry.path(), f.machine);
        }
    }
    return 0;
}
