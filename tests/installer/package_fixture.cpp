/*
 * Builds a throwaway machine under a temporary directory and runs the installer against it inside
 * the test process. Build turns a description and files into a package, Install plays the whole
 * setup with scripted answers and returns what the interface wrote, and Host, Read and Tree
 * inspect the resulting files. FormTest takes a shorter path: it writes the install script itself
 * and hands back a form for testing single steps. The paths set in SetUp underlie all of this, and
 * TearDown deletes the whole tree.
 */
#include "package_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "installer/installation.h"
#include "installer/registry_store.h"
#include "installer/scripted_ui.h"
#include "installer/stand_in_system.h"

namespace installer {

void PackageTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvor-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string and names the
    // real directory only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    machine_ = root_ / "machine";
    package_ = machine_ / "D" / "setup";
    home_ = root_ / "home";
    std::filesystem::create_directories(package_);
    // Every variable the setup engine reads to find a folder of the user's, for this process
    // and the programs it starts: whatever the machine running the tests sets, nothing reaches
    // the user's own menus, desktop, session start or stand-in machine.
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_DATA_HOME", (home_ / ".local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ / ".config").c_str(), 1);
    unsetenv("XDG_DESKTOP_DIR");
    setenv("KELVOR_ROOT", machine_.c_str(), 1);
    SetStandInRoot(machine_);
    PrepareStandInMachine();
}

void PackageTest::TearDown() {
    std::filesystem::remove_all(root_);
}

void PackageTest::Build(const std::string& description,
                        const std::map<std::string, std::string>& files) {
    const std::filesystem::path sources = root_ / "sources";
    std::filesystem::create_directories(sources);
    for (const auto& [name, bytes] : files) Write(sources / name, bytes);
    // Written last, so the description wins over an entry of files that is also called
    // package.ini.
    Write(sources / "package.ini", description);
    const std::string command = std::string("python3 '") + KELVOR_PACKAGE_BUILDER + "' '" +
                                (sources / "package.ini").string() + "' '" + package_.string() +
                                "'";
    // A failed assertion leaves only Build; the calling test carries on unless it checks for a
    // fatal failure.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::vector<std::string> PackageTest::Install(const std::string& answers) {
    std::filesystem::path answer_file;
    if (!answers.empty()) {
        answer_file = root_ / "answers.txt";
        Write(answer_file, answers);
    }
    std::ostringstream transcript;
    ScriptedUserInterface ui(answer_file, transcript);
    TForm1 form(ui, package_);
    form.FormCreate({"_Kelvor", (package_ / "setup.exe").string(), "ignored"});
    // Copied out here because the form is destroyed on return.
    outcome_ = form.Outcome();
    return Lines(transcript.str());
}

TForm1& FormTest::Form(const std::string& script) {
    Write(package_ / "install.dat", script);
    // Replaces the form of an earlier call, so references returned before become invalid.
    form_ = std::make_unique<TForm1>(ui_, package_);
    form_->ReadSystemFolders();
    form_->InstallData = std::make_unique<TInsFile>(package_ / "install.dat");
    return *form_;
}

std::vector<std::string> FormTest::Transcript() const {
    return Lines(transcript_.str());
}

std::vector<std::string> PackageTest::Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::filesystem::path PackageTest::Host(const std::string& windows_path) const {
    return *HostPath(windows_path);
}

std::map<std::string, std::string> PackageTest::Tree(const std::filesystem::path& folder) const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // With position 0, rfind can match only at the start, making this a prefix test that
        // leaves out the package itself.
        if (entry.path().string().rfind(package_.string(), 0) == 0) continue;
        if (entry.path() == RegistryStorePath()) continue;
        files[entry.path().lexically_relative(folder).string()] = Read(entry.path());
    }
    return files;
}

std::string PackageTest::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void PackageTest::Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the builder or installer reads them.
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace installer
