// Learned positions (tov.dat, .dal): the load, then searches that meet the learned records.
// The input itself is a file that only a whole table's size makes loadable, and a refused one
// must leave the table as it was; it is then laid over an empty table of the right size and
// loaded. The zero position keys of the harness put every position on slots 0 and 1 with a
// verification half of 0, so the records there are met whatever their scores.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/learned_positions.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::bring_up_engine();
    vider_table_lecons();
    table_lecons[7].score = 1;
    charger_lecons(fuzz::write_file(fuzz::scratch_folder() / "essai.dal", {data, size}));
    if (size != sizeof(TTableLecons) && table_lecons[7].score != 1) std::abort();

    std::vector<uint8_t> table(sizeof(TTableLecons), 0);
    std::copy_n(data, std::min(size, table.size()), table.begin());
    charger_lecons(fuzz::write_file(fuzz::scratch_folder() / "table.dal", table));
    if (std::memcmp(table_lecons.data(), table.data(), table.size()) != 0) std::abort();
    for (std::string_view position : fuzz::kProbePositions) fuzz::search_position(position, 3);
    return 0;
}
