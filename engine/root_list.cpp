/*
 * Keeps a private copy of the ply 1 move list with its count and capture size. A count of -1 means
 * no copy, so a saved list of 0 moves is still restored.
 */
#include "engine/root_list.h"

#include <algorithm>

#include "engine/move_generation.h"

namespace {
std::array<TCoup, MAX_COUPS> copie;
int nb_copie = -1;
uint8_t prises_copie = 0;
}  // namespace

void memoriser_liste_racine() {
    nb_copie = nb_coups[1];
    prises_copie = prises_max;
    std::copy_n(&liste_coups[1][0], nb_copie, copie.begin());
}

void oublier_liste_racine() {
    nb_copie = -1;
}

void restaurer_liste_racine() {
    if (nb_copie < 0) return;
    std::copy_n(copie.begin(), nb_copie, &liste_coups[1][0]);
    nb_coups[1] = static_cast<uint8_t>(nb_copie);
    prises_max = prises_copie;
}
