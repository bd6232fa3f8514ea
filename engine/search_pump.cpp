#include "engine/search_pump.h"

#include <algorithm>
#include <vector>

#include "engine/host.h"
#include "engine/move_lists.h"
#include "engine/search_frame.h"

namespace {
// Keeps its capacity from one pump to the next, so the search allocates only while it grows.
std::vector<TCoup> listes_vivantes;
}  // namespace

void pomper_messages_recherche(uint8_t plis_vivants) {
    TSauvegardeNoeud etat;
    etat.sauver();
    const TTableCases dames = table_dames;
    const auto debuts = debut_liste;
    const auto nombres = nb_coups;
    const uint8_t ply = profondeur_noeud, prises = prises_max, prises_coup = nb_prises_coup;
    const uint32_t fin = plis_vivants ? debuts[plis_vivants] + nombres[plis_vivants] : 0;
    listes_vivantes.assign(bloc_coups, bloc_coups + fin);

    host().pump_messages();

    std::copy(listes_vivantes.begin(), listes_vivantes.end(), bloc_coups);
    debut_liste = debuts;
    nb_coups = nombres;
    etat.restaurer();
    table_dames = dames;
    profondeur_noeud = ply;
    prises_max = prises;
    nb_prises_coup = prises_coup;
}
