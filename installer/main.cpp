// The setup engine: installs the package whose setup source file is argument 1, described by
// install.dat beside this program; the drives live under KELVOR_ROOT. With a display and no
// answer file it shows its windows. Without them, the dialogs are answered from the file
// named by KELVOR_ANSWERS and every box is written to KELVOR_TRANSCRIPT (or to the standard
// error). The exit status tells how the run ended (installer::InstallOutcome): 0 finished,
// 1 failed, 2 cancelled by the user.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "installer/installation.h"
#include "installer/scripted_ui.h"
#include "installer/stand_in_system.h"
#include "installer/windowed_ui.h"
#include "platform/application.h"
#include "platform/window_placement.h"

namespace {

std::filesystem::path ProgramFolder(const char* argument0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(argument0);
    return self.parent_path();
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        installer::SetStandInRoot(installer::StandInRootFromEnvironment());
        installer::PrepareStandInMachine();
        application().title = installer::kApplicationTitle;
        const std::string answers = Environment("KELVOR_ANSWERS");
        const std::string transcript_path = Environment("KELVOR_TRANSCRIPT");
        std::ofstream transcript_file;
        if (!transcript_path.empty()) transcript_file.open(transcript_path, std::ios::app);
        std::ostream& transcript = transcript_path.empty() ? std::cerr : transcript_file;
        std::unique_ptr<installer::UserInterface> ui;
        if (answers.empty() && open_display()) {
            ui = std::make_unique<installer::WindowedUserInterface>();
        } else {
            ui = std::make_unique<installer::ScriptedUserInterface>(answers, transcript);
        }
        installer::TForm1 form(*ui, ProgramFolder(argv[0]));
        form.FormCreate(std::vector<std::string>(argv, argv + argc));
        return static_cast<int>(form.Outcome());
    } catch (const std::exception& failure) {
        std::cerr << "_Kelvor: " << failure.what() << '\n';
        return static_cast<int>(installer::InstallOutcome::failed);
    }
}
