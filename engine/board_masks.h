// The squares of damier as bit masks, one per content code, kept beside it so that a side's
// pieces, its men that can capture and its men's simple moves come from a few shifts instead
// of a scan of the 72 squares. damier stays the board of record; the masks follow it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"

// Bit s - 1 stands for square s: 72 squares need more than 64 bits.
__extension__ typedef unsigned __int128 TMasque;

// masques_damier[c]: the squares of damier that hold content code c, VIDE included.
using TMasquesDamier = std::array<TMasque, 5>;
extern TMasquesDamier masques_damier;

constexpr TMasque bit_case(int s) {
    return TMasque{1} << (s - 1);
}

namespace masques_detail {
template <class Choix>
constexpr TMasque cases_ou(Choix choix) {
    TMasque m = 0;
    for (int s = 1; s <= NB_CASES; ++s)
        if (choix(s)) m |= bit_case(s);
    return m;
}
}  // namespace masques_detail

constexpr TMasque PLATEAU = masques_detail::cases_ou([](int) { return true; });
// Rows 0, 2, ..., 10 (squares in columns 1 to 11) and the other rows (columns 0 to 10).
constexpr TMasque LIGNES_PAIRES =
    masques_detail::cases_ou([](int s) { return ligne_case(s) % 2 == 0; });
constexpr TMasque LIGNES_IMPAIRES = PLATEAU & ~LIGNES_PAIRES;
// The first and the last square of every row, whatever its column.
constexpr TMasque PREMIERES_DU_RANG = masques_detail::cases_ou([](int s) { return s % 6 == 1; });
constexpr TMasque DERNIERES_DU_RANG = masques_detail::cases_ou([](int s) { return s % 6 == 0; });

// The squares one step from the squares of m in direction D (the directions of voisins). In
// square numbers a step is 5, 6 or 7 by the parity of the row; the edge columns have no
// neighbour on their outer side.
template <int D>
constexpr TMasque pas(TMasque m) {
    constexpr TMasque gauche_possible = PLATEAU & ~(LIGNES_IMPAIRES & PREMIERES_DU_RANG);
    constexpr TMasque droite_possible = PLATEAU & ~(LIGNES_PAIRES & DERNIERES_DU_RANG);
    if constexpr (D == 0)
        return ((m & LIGNES_PAIRES) >> 6) | ((m & LIGNES_IMPAIRES & gauche_possible) >> 7);
    else if constexpr (D == 1)
        return ((m & LIGNES_PAIRES & droite_possible) >> 5) | ((m & LIGNES_IMPAIRES) >> 6);
    else if constexpr (D == 2)
        return (((m & LIGNES_PAIRES) << 6) | ((m & LIGNES_IMPAIRES & gauche_possible) << 5)) &
               PLATEAU;
    else
        return (((m & LIGNES_PAIRES & droite_possible) << 7) | ((m & LIGNES_IMPAIRES) << 6)) &
               PLATEAU;
}

// The squares two steps from the squares of m in direction D, where a man lands after a jump:
// 11 or 13 in square numbers whatever the row.
template <int D>
constexpr TMasque saut(TMasque m) {
    if constexpr (D == 0)
        return (m & ~PREMIERES_DU_RANG) >> 13;
    else if constexpr (D == 1)
        return (m & ~DERNIERES_DU_RANG) >> 11;
    else if constexpr (D == 2)
        return ((m & ~PREMIERES_DU_RANG) << 11) & PLATEAU;
    else
        return ((m & ~DERNIERES_DU_RANG) << 13) & PLATEAU;
}

// Puts a piece of content code `code` on the empty square s, or takes it away (both ways).
inline void basculer_masques(uint8_t code, int s) {
    masques_damier[VIDE] ^= bit_case(s);
    masques_damier[code] ^= bit_case(s);
}

// The masks of damier from scratch, for a board written square by square.
void calculer_masques();
// Whether the masks describe damier, for the assertions of a Debug build.
bool masques_a_jour();

inline uint32_t nb_cases(TMasque m) {
    return static_cast<uint32_t>(__builtin_popcountll(static_cast<uint64_t>(m)) +
                                 __builtin_popcountll(static_cast<uint64_t>(m >> 64)));
}

// Calls f(s) for each square s of m: from square 1 up, or from square 72 down.
template <bool CROISSANT, class F>
inline void pour_chaque_case(TMasque m, F f) {
    auto bas = static_cast<uint64_t>(m);
    auto haut = static_cast<uint64_t>(m >> 64);
    if constexpr (CROISSANT) {
        for (; bas; bas &= bas - 1) f(static_cast<uint8_t>(__builtin_ctzll(bas) + 1));
        for (; haut; haut &= haut - 1) f(static_cast<uint8_t>(__builtin_ctzll(haut) + 65));
    } else {
        for (; haut; haut &= ~(uint64_t{1} << (63 - __builtin_clzll(haut))))
            f(static_cast<uint8_t>(64 - __builtin_clzll(haut) + 64));
        for (; bas; bas &= ~(uint64_t{1} << (63 - __builtin_clzll(bas))))
            f(static_cast<uint8_t>(64 - __builtin_clzll(bas)));
    }
}
