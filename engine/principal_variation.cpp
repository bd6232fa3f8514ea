#include "engine/principal_variation.h"

std::array<std::array<TCoup, NB_PLIS>, NB_PLIS> variante{};

namespace {
void vider_case(TCoup& c) {
    c.depart = 0;
    c.arrivee = 0;
}
}  // namespace

void maj_variante(const TCoup* coup, uint8_t p) {
    auto& ligne = variante[p];
    // Only the first captured square travels with the head; the rest of the slot stays.
    ligne[p].depart = coup->depart;
    ligne[p].arrivee = coup->arrivee;
    ligne[p].nb_prises = coup->nb_prises;
    ligne[p].prises[0] = coup->prises[0];
    if (p + 1 >= NB_PLIS) return;
    auto& fille = variante[p + 1];
    int i = p + 1;
    for (; i < NB_PLIS && fille[i].depart != 0; ++i) ligne[i] = fille[i];
    if (i < NB_PLIS) vider_case(ligne[i]);
    vider_case(fille[p + 1]);
}
