// Endgame databases (the sixteen .bic files): the input is one file's bytes, read under every
// name so that each table of its size loads it; then probes and a search of positions of two
// and three pieces placed by the input, men on any square included (a game file may put them
// there).
#include <unistd.h>

#include <cstdlib>

#include "engine/board.h"
#include "engine/endgame_databases.h"
#include "engine/game_settings.h"
#include "engine/position.h"
#include "engine/search_driver.h"
#include "fuzz/fuzz_support.h"

namespace {

const std::filesystem::path& tables_folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path f = fuzz::scratch_folder() / "finales";
        std::filesystem::create_directories(f);
        fuzz::write_file(f / "table", {});
        for (const TDescriptionFinale& d : descriptions_finales)
            std::filesystem::create_hard_link(f / "table", f / d.fichier);
        return f;
    }();
    return folder;
}

// Up to three pieces from the input's first bytes: a square and a piece code for each.
void place_pieces(const uint8_t* data, size_t size) {
    position.damier.fill(VIDE);
    position.damier[0] = BORD;
    for (size_t k = 0; k + 1 < size && k < 6; k += 2) {
        const int square = data[k] % NB_CASES + 1;
        if (position.damier[square] == VIDE)
            position.damier[square] = static_cast<uint8_t>(data[k + 1] % 4 + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::bring_up_engine();
    fuzz::write_file(tables_folder() / "table", {data, size});
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(tables_folder());
    reinitialiser_finales();
    charger_finales();
    finales_chargees = 1;
    std::filesystem::current_path(before);

    place_pieces(data, size);
    for (uint8_t side : {BLANC, NOIR}) {
        if (const auto v = valeur_finale(side)) score_finale(*v, 3);
        for (int8_t ply = 1; ply <= 4; ++ply) sonder_finale(side, ply);
    }
    const uint8_t side = size ? data[size - 1] & 1 : BLANC;
    trait = side;
    coup_courant = 0;
    horloges = {};
    temps_calcul = 2;
    reflechir(side);
    return 0;
}
