// Game files (.dam, last72.dam): the checked load, then what the game does with what it read:
// every record restored, its legal moves, and the time budget from its settings and clocks.
#include <cstdlib>

#include "engine/game_file.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/search_clock.h"
#include "engine/time_budget.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::bring_up_engine();
    const std::string path = fuzz::write_file(fuzz::scratch_folder() / "partie.dam", {data, size});
    if (!charger_partie(path)) return 0;
    const int32_t courant = coup_courant;
    for (coup_courant = 0; coup_courant <= DERNIERE_FICHE_PARTIE; ++coup_courant) {
        if (!restaurer_position()) std::abort();  // every record of the game is one to show
    }
    coup_courant = courant;
    restaurer_position();
    coups_legaux(trait);
    for (uint8_t side : {BLANC, NOIR}) {
        temps_avant_coup = side == NOIR ? horloges.temps_noir : horloges.temps_blanc;
        for (uint8_t analyse : {0, 1}) {
            analyse_en_cours = analyse;
            fixer_budget_temps();
        }
    }
    analyse_en_cours = 0;
    return 0;
}
