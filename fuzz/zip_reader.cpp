// The setup archive (disk.d01, or a setup source whose stream starts at byte 65536): the scan of
// its local headers and the extraction of every member it lists onto a stand-in drive.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "installer/installation.h"
#include "installer/stand_in_system.h"
#include "installer/zip_file.h"

namespace {

constexpr size_t kMembersTried = 16;

const std::filesystem::path& machine() {
    static const std::filesystem::path root = [] {
        fuzz::scratch_home();
        const std::filesystem::path r = fuzz::scratch_folder() / "machine";
        installer::SetStandInRoot(r);
        std::filesystem::create_directories(r / "C");
        std::filesystem::create_directories(fuzz::scratch_folder() / "package");
        return r;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& root = machine();
    const std::string archive =
        fuzz::write_file(fuzz::scratch_folder() / "package" / "disk.d01", {data, size});
    {
        installer::TZipFile reader(archive, nullptr);
        // A setup source is a program, whose bytes begin with "MZ".
        if (size >= 2 && data[0] == 'M' && data[1] == 'Z') {
            reader.StartOffset = installer::kArchiveStartOffset;
        }
        reader.BaseDir = "C:\\out\\";
        reader.OnNextDisk = [](int, std::string& name) { name.clear(); };
        reader.ScanHeaders();
        const size_t members = std::min(reader.Items().size(), kMembersTried);
        for (size_t i = 0; i < members; ++i) reader.ExtractItem(i);
        if (reader.ExtractItem(reader.Items().size())) std::abort();
    }
    std::error_code ignored;
    std::filesystem::remove_all(root / "C" / "out", ignored);
    return 0;
}
