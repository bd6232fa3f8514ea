// Evaluation parameter files (.par, defaut_tov.par): the load, then searches whose evaluation
// reads every table, threshold, structure square and tempo weight the file gave.
#include "engine/evaluation_parameters.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::bring_up_engine();
    const std::string path = fuzz::write_file(fuzz::scratch_folder() / "essai.par", {data, size});
    charger_parametres(path);
    for (std::string_view position : fuzz::kProbePositions) fuzz::search_position(position, 3);
    return 0;
}
