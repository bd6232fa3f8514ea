// Position keys (hashkey73.dat): the read, then searches whose transposition table and learned
// positions are keyed by what the file gave.
#include "engine/position_keys.h"
#include "engine/transposition_table.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::bring_up_engine();
    const std::string path = fuzz::write_file(fuzz::scratch_folder() / "cles.dat", {data, size});
    if (!lire_fichier_cles(path.c_str()).empty()) return 0;
    vider_hash();
    for (std::string_view position : fuzz::kProbePositions) fuzz::search_position(position, 3);
    return 0;
}
