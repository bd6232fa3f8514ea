#include "engine/apply_move.h"

namespace {
constexpr int DERNIERE_CASE_HAUT = 6;  // White men are crowned on squares 1 to 6
constexpr int PREMIERE_CASE_BAS = 67;  // Black men on squares 67 to 72
}  // namespace

void appliquer_coup(const TCoup& coup) {
    for (int i = 0; i < coup.nb_prises; ++i) damier[coup.prises[i]] = VIDE;
    uint8_t piece = damier[coup.depart];
    damier[coup.depart] = VIDE;  // first: a capture may end on its own start square
    if (piece == PION_BLANC && coup.arrivee <= DERNIERE_CASE_HAUT) piece = DAME_BLANCHE;
    if (piece == PION_NOIR && coup.arrivee >= PREMIERE_CASE_BAS) piece = DAME_NOIRE;
    damier[coup.arrivee] = piece;
}
