#include "engine/search_pump.h"

#include <algorithm>
#include <cassert>
#include <tuple>
#include <vector>

#include "engine/board_masks.h"
#include "engine/host.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/running_terms.h"

namespace {
// Keeps its capacity from one pump to the next, so the search allocates only while it grows.
std::vector<TCoup> listes_vivantes;

// Everything a handler could change that the search goes on with, besides the lists' moves.
using TEtatSuspendu = std::tuple<TPositionRecherche, TListes, TTableCases>;
auto etat_suspendu() {
    return std::tie(position, listes, table_dames);
}
}  // namespace

void pomper_messages_recherche(uint8_t plis_vivants) {
    const TEtatSuspendu copie = etat_suspendu();
    const uint32_t fin =
        plis_vivants ? listes.debut_liste[plis_vivants] + listes.nb_coups[plis_vivants] : 0;
    listes_vivantes.assign(bloc_coups, bloc_coups + fin);

    host().pump_messages();

    std::copy(listes_vivantes.begin(), listes_vivantes.end(), bloc_coups);
    etat_suspendu() = copie;
    assert(damier_coherent());
}
