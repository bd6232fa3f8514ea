// A shared component for the installer's tests, built twice: its registration entry returns
// REGISTRATION_RESULT and notes the path it was loaded from in the file that
// KELVOR_REGISTRATION_NOTES names, so a test sees which libraries were called.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int32_t DllRegisterServer() {
    Dl_info self;
    const char* notes = std::getenv("KELVOR_REGISTRATION_NOTES");
    if (notes && dladdr(reinterpret_cast<void*>(&DllRegisterServer), &self) != 0) {
        if (FILE* file = std::fopen(notes, "a")) {
            std::fprintf(file, "%s\n", self.dli_fname);
            std::fclose(file);
        }
    }
    return REGISTRATION_RESULT;
}
