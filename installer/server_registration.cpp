/*
 * Registers the libraries named in SharedFileList by loading each accepted one into this process
 * and calling its entry. RegisterActiveXFiles walks the list, LibraryInDestination turns a Windows
 * path into a resolved host path or refuses it, and RegisterServerDll runs what was accepted.
 * LogChange is reached only after a successful registration, so refused and failed libraries are
 * passed over and the loop goes on.
 */
#include "installer/server_registration.h"

#include <dlfcn.h>

#include <cstdint>
#include <optional>
#include <system_error>

#include "installer/installation.h"
#include "installer/message_text.h"
#include "installer/stand_in_system.h"

namespace installer {

namespace {

constexpr int kRegistrationPause = 300;  // milliseconds, so the step can be read

// Loading a library runs its code: only a regular file of the installation's own folder, not
// a link to one elsewhere, is loaded.
std::optional<std::filesystem::path> LibraryInDestination(const std::string& path,
                                                          const std::string& destination) {
    const auto library = HostPath(path);
    const auto folder = HostPath(destination);
    std::error_code error;
    if (!library || !folder ||
        std::filesystem::symlink_status(*library, error).type() !=
            std::filesystem::file_type::regular) {
        return std::nullopt;
    }
    // The test above looks only at the last component, so links in parent folders are resolved
    // here, on both sides, before the two paths are compared.
    const std::filesystem::path real_library = std::filesystem::canonical(*library, error);
    if (error) return std::nullopt;
    const std::filesystem::path real_folder = std::filesystem::canonical(*folder, error);
    if (error) return std::nullopt;
    // For the folder /r/C/App, /r/C/App/a.dll gives "a.dll" and is kept, while /r/C/Other/a.dll
    // gives "../Other/a.dll" and is refused.
    const std::filesystem::path inside = real_library.lexically_relative(real_folder);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    return real_library;
}

}  // namespace

bool RegisterServerDll(const std::filesystem::path& library) {
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    using Entry = int32_t (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "DllRegisterServer"));
    // A missing export leaves entry null, which counts as not registered. The call has to finish
    // before dlclose, which may unmap the code.
    const bool registered = entry && entry() == 0;
    dlclose(handle);
    return registered;
}

void TForm1::RegisterActiveXFiles() {
    if (SharedFileList.empty()) return;
    ui_.ShowProgress(CaptionProgression, MessageText(*InstallData, "RegisterActiveX"));
    ui_.Wait(kRegistrationPause);
    for (size_t n = 0; n < SharedFileList.size(); ++n) {
        const std::string& path = SharedFileList[n];
        if (path.empty()) continue;
        const auto library = LibraryInDestination(path, DestDir);
        // The key is the position in the list, so passed-over entries leave gaps: when the second
        // of three fails, the keys are 0 and 2.
        if (library && RegisterServerDll(*library)) LogChange("ActiveX", std::to_string(n), path);
    }
}

}  // namespace installer
