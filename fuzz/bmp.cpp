// Bitmap files (image sets, backgrounds, thumbnails, an installer's logo): the strict reader.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "platform/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::write_file(fuzz::scratch_folder() / "image.bmp", {data, size});
    try {
        const Bitmap b = Bitmap::load_bmp(path);
        if (b.empty()) std::abort();
        volatile Colour corner = b.pixel(b.width() - 1, b.height() - 1);
        (void)corner;
    } catch (const BitmapError&) {
    }
    return 0;
}
