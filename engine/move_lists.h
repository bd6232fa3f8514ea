// The per-ply move lists and the counters that go with them.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "engine/board.h"

constexpr int NB_PLIS = 35;  // plies 1 to 34; entry 0 is never used
constexpr int PLI_MAX = NB_PLIS - 1;

// Record capacity of bloc_coups. A ply holds at most 630 simple moves (30 pieces, a king having
// at most 11 + 10 squares on its two diagonals), but the number of maximal capture routes has no
// small bound: kings meet thousands (7560 routes taking 17 pieces in one position found). The
// lists of all plies are stacked in one block, each starting where its parent's ends; the block
// is reserved as address space and backed by memory only where it is written, so it can be this
// large, and a list never moves while deeper plies are generated.
constexpr uint32_t CAPACITE_BLOC = 1u << 24;
// Move counts and indices, bounded by the block, are handed on as int.
static_assert(CAPACITE_BLOC <= INT32_MAX);

// Index codes of the computer's choice. They lie inside the range of real indices of a large
// root list, so a caller that can meet such a list must carry its status apart from the index.
constexpr uint8_t COUP_UNIQUE = 254;
constexpr uint8_t AUCUN_COUP = 100;

// The block that holds the lists, allocated by the first init_listes.
extern TCoup* bloc_coups;

// The counters of the lists; the message pump saves them whole.
struct TListes {
    // Offset in bloc_coups of the list of each ply; a ply's list starts where its parent's ends.
    std::array<uint32_t, NB_PLIS> debut_liste{};
    // Number of moves in the list of each ply.
    std::array<uint32_t, NB_PLIS> nb_coups{};
    // The ply whose list generer_coups fills (the root is ply 1).
    uint8_t profondeur_noeud = 1;
};
extern TListes listes;

// liste_coups[p][i]: move i of ply p. liste_coups[1] is the root list the game window reads.
struct TListesCoups {
    TCoup* operator[](int p) const {
        assert(p >= 1 && p < NB_PLIS);
        return bloc_coups + listes.debut_liste[p];
    }
};
inline constexpr TListesCoups liste_coups{};

// Clears the counters; the first call also reserves the block ("Allocation mémoire" on failure).
void init_listes();
// Gives the block back; the next init_listes reserves it again.
void liberer_listes();

// Starts an empty list for ply p right after the list of ply p - 1.
inline void ouvrir_liste(int p) {
    assert(p >= 1 && p < NB_PLIS);
    listes.debut_liste[p] = p > 1 ? listes.debut_liste[p - 1] + listes.nb_coups[p - 1] : 0;
    listes.nb_coups[p] = 0;
}

// Record i of ply p's list, ending the process if it would lie beyond the block.
inline TCoup& place_coup(int p, uint32_t i) {
    assert(p >= 1 && p < NB_PLIS);
    const uint64_t k = uint64_t{listes.debut_liste[p]} + i;
    if (k >= CAPACITE_BLOC) [[unlikely]]
        erreur_fatale("Allocation mémoire");
    return bloc_coups[k];
}
