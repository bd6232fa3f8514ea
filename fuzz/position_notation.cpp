// The position notation (tests, tools, benchmarks): the parser, then the move generator on
// whatever position it accepts.
#include <cstdlib>

#include "engine/board.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/perft.h"
#include "engine/position.h"
#include "engine/position_notation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool lists = (init_listes(), true);
    (void)lists;
    uint8_t side = BLANC;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!parse_position(text, position.damier, side).empty()) return 0;
    if (position.damier[0] != BORD || side > NOIR) std::abort();
    for (int s = 1; s <= NB_CASES; ++s)
        if (position.damier[s] > DAME_NOIRE) std::abort();
    const TDamier before = position.damier;
    listes.profondeur_noeud = 1;
    // Two plies while the tree stays small.
    if (perft(1, side, false) <= 100) perft(2, side, false);
    if (position.damier != before) std::abort();
    return 0;
}
