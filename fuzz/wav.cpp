// Wave files (son.wav, gagne.wav, Perdu.wav): the reader, strict about every size it is given.
#include <cstdlib>

#include "platform/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Wave> wave = parse_wave({data, size});
    if (!wave) return 0;
    const WaveFormat& f = wave->format;
    if (f.block_align() == 0 || wave->data.size() % f.block_align() != 0) std::abort();
    if (wave->data.size() > size) std::abort();
    return 0;
}
