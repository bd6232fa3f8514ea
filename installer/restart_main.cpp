// The restart of the stand-in machine (KELVOR_ROOT, as for the setup engine): carries out the
// renames of files that were in use during an installation, listed in C:\Windows\WININIT.INI.
// Each rename that fails is named on the standard error and the exit status is then 1.
#include <iostream>

#include "installer/restart_renames.h"
#include "installer/stand_in_system.h"

int main() {
    try {
        installer::SetStandInRoot(installer::StandInRootFromEnvironment());
        const auto failures = installer::ApplyRestartRenames();
        for (const auto& failure : failures) std::cerr << "kelvor_restart: " << failure << '\n';
        return failures.empty() ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << "kelvor_restart: " << failure.what() << '\n';
        return 1;
    }
}
