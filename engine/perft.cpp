/*
 * Counts leaves by recursion: each node lists its moves at ply p, plays them one by one and lets
 * the child fill the lists of ply p + 1. The board and masks saved before the loop are handed back
 * after each move, so every sibling starts from the same position.
 */
#include "engine/perft.h"

#include <bitset>

#include "engine/apply_move.h"
#include "engine/board_masks.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"

namespace {
std::bitset<TAILLE_DAMIER> captured_set(const TCoup& coup) {
    // A set forgets the order of the jumps: taking 20 then 31 equals taking 31 then 20.
    std::bitset<TAILLE_DAMIER> set;
    for (int i = 0; i < coup.nb_prises; ++i) set.set(coup.prises[i]);
    return set;
}

// Another route to the result of an earlier move of the list. A single capture has one route.
bool repeats_earlier(const TCoup* list, uint32_t i) {
    const TCoup& coup = list[i];
    if (coup.nb_prises < 2) return false;
    for (uint32_t j = 0; j < i; ++j)
        if (list[j].depart == coup.depart && list[j].arrivee == coup.arrivee &&
            captured_set(list[j]) == captured_set(coup))
            return true;
    return false;
}

// The moves of the last ply are counted, not played.
uint64_t perft_masks(int depth, uint8_t side, bool unique) {
    if (depth == 1) return compter_coups(side, unique);
    const uint8_t p = listes.profondeur_noeud;
    const uint32_t n = generer_coups_noeud(side);
    const TDamier board = position.damier;
    const TMasquesDamier masques = position.masques_damier;
    uint64_t leaves = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const TCoup* list = liste_coups[p];
        if (unique && repeats_earlier(list, i)) continue;
        appliquer_coup(list[i]);
        // The child must write its list at p + 1, or it would overwrite the one this loop is
        // reading.
        listes.profondeur_noeud = p + 1;
        leaves += perft_masks(depth - 1, side == NOIR ? BLANC : NOIR, unique);
        listes.profondeur_noeud = p;
        reprendre_coup(list[i], board, masques);
    }
    return leaves;
}
}  // namespace

uint64_t perft(int depth, uint8_t side, bool unique) {
    // The recursion ends at exactly 1, so zero or less must be answered here.
    if (depth <= 0) return 1;
    calculer_masques();
    return perft_masks(depth, side, unique);
}
