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
    // The whole record, so that a capture of the line keeps its own captured squares and the
    // ordering that follows the line recognises it.
    ligne[p] = *coup;
    if (p + 1 >= NB_PLIS) return;
    auto& fille = variante[p + 1];
    int i = p + 1;
    for (; i < NB_PLIS && fille[i].depart != 0; ++i) ligne[i] = fille[i];
    if (i < NB_PLIS) vider_case(ligne[i]);
    vider_case(fille[p + 1]);
}
