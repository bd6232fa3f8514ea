// The registry store (registry.dat): a store that parses prints as text that parses to the
// same store, and the installer's registry reads and writes work on it as they find it.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "installer/registry.h"
#include "installer/registry_store.h"
#include "installer/stand_in_system.h"

namespace {

// The store lives in a machine of the scratch folder.
void set_up_machine() {
    static const bool done = [] {
        fuzz::scratch_home();
        std::filesystem::create_directories(fuzz::scratch_folder() / "machine");
        installer::SetStandInRoot(fuzz::scratch_folder() / "machine");
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    set_up_machine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string printed;
    try {
        printed = installer::RegistryTree::Parse(text).Text();
    } catch (const installer::RegistryError&) {
        return 0;
    }
    try {
        if (installer::RegistryTree::Parse(printed).Text() != printed) std::abort();
    } catch (const installer::RegistryError&) {
        std::abort();
    }

    // What the installer does with a store it finds: look a shell folder up, then create a key
    // and write a value, each a transaction on the file; the store it leaves holds the value.
    fuzz::write_file(installer::RegistryStorePath(), std::span(data, size));
    try {
        installer::GetShellFolder(0);
        installer::TRegistry registry;
        if (!registry.OpenKey("Software\\Firm\\Tool", true)) std::abort();
        registry.WriteString("Folder", "C:\\");
    } catch (const installer::RegistryError&) {
        return 0;
    }
    installer::TRegistry written;
    if (!written.OpenKeyReadOnly("Software\\Firm\\Tool") ||
        written.ReadString("Folder") != "C:\\") {
        std::abort();
    }
    return 0;
}
