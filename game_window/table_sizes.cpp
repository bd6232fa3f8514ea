/*
 * Ties the size items of the options menu to the engine's table settings, with the chosen item's
 * tag as index into TAILLES.
 */
#include "game_window/table_sizes.h"

#include "engine/game_settings.h"
#include "engine/transposition_table.h"
#include "game_window/form1.h"

namespace {

constexpr TTailleHash TAILLES[] = {
    {"N0Mo1", 10, -4}, {"N07Mo1", 50, 0},  {"N15Mo1", 100, 2},  {"N3Mo1", 200, 2},
    {"N5Mo1", 350, 2}, {"N10Mo1", 700, 4}, {"N15Mo2", 1000, 6}, {"N30Mo1", 2000, 8},
};

}  // namespace

std::span<const TTailleHash> tailles_hash() {
    return TAILLES;
}

void appliquer_taille_hash(TForm1& form) {
    for (const TTailleHash& t : TAILLES) form.menu_item(t.item).set_checked(false);
    redimensionner_hash();
}

void TForm1::choisir_taille_hash(Component& sender) {
    // The tag must lie from 0 to 7, in row order: tag 2 sets 100 and 2.
    const TTailleHash& t = TAILLES[sender.tag];
    taille_hash = t.taille_hash;
    decalage_hash = t.decalage_hash;
    appliquer_taille_hash(*this);
    menu_item(t.item).set_checked(true);
}
