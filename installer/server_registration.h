#pragma once
// Shared components that register themselves: a library whose export "DllRegisterServer"
// returns 0 when it has registered.
#include <filesystem>

namespace installer {

// Loads the library, calls its registration entry and unloads it; true only when the entry
// exists and returned 0.
bool RegisterServerDll(const std::filesystem::path& library);

}  // namespace installer
