// Learned positions (tov.dat, .dal): the load, then searches that meet the learned records.
// The zero position keys of the harness put every position on slots 0 and 1 with a
// verification half of 0, so the records there are met whatever their scores.
#include "engine/learned_positions.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::bring_up_engine();
    vider_table_lecons();
    const std::string path = fuzz::write_file(fuzz::scratch_folder() / "essai.dal", {data, size});
    charger_lecons(path);
    for (std::string_view position : fuzz::kProbePositions) fuzz::search_position(position, 3);
    return 0;
}
