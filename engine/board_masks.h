// The squares of damier as bit masks, one per content code, kept beside it so that a side's
// pieces, its men that can capture and its men's simple moves come from a few shifts instead
// of a scan of the 72 squares. damier stays the board of record; the masks follow it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"

// Each pair of rows takes 13 bits: its 12 squares in square order, then one bit that stands
// for no square. Square s is bit s - 1 + (s - 1) / 12, so a step is the same shift on every
// row (7 up-left, 6 up-right, 6 down-left, 7 down-right) and a step off the left or the right
// edge lands on a bit of no square, which no mask of squares holds. 77 bits are used, in two
// words: kept in general registers word by word, where a 128-bit integer would go through
// vector registers and stall on reading at once the halves that a move wrote one by one.
struct TMasque {
    uint64_t bas = 0;   // bits 0 to 63
    uint64_t haut = 0;  // bits 64 to 127

    static constexpr TMasque bit(int b) {
        return b < 64 ? TMasque{uint64_t{1} << b, 0} : TMasque{0, uint64_t{1} << (b - 64)};
    }
    constexpr explicit operator bool() const { return (bas | haut) != 0; }
    friend constexpr TMasque operator&(TMasque a, TMasque b) {
        return {a.bas & b.bas, a.haut & b.haut};
    }
    friend constexpr TMasque operator|(TMasque a, TMasque b) {
        return {a.bas | b.bas, a.haut | b.haut};
    }
    friend constexpr TMasque operator^(TMasque a, TMasque b) {
        return {a.bas ^ b.bas, a.haut ^ b.haut};
    }
    constexpr TMasque operator~() const { return {~bas, ~haut}; }
    constexpr TMasque& operator&=(TMasque b) { return *this = *this & b; }
    constexpr TMasque& operator|=(TMasque b) { return *this = *this | b; }
    constexpr TMasque& operator^=(TMasque b) { return *this = *this ^ b; }
    friend constexpr bool operator==(TMasque, TMasque) = default;
    // Shifts by 1 to 63 bits.
    constexpr TMasque operator<<(int n) const { return {bas << n, haut << n | bas >> (64 - n)}; }
    constexpr TMasque operator>>(int n) const { return {bas >> n | haut << (64 - n), haut >> n}; }
};

constexpr int bit_de_case(int s) {
    return s - 1 + (s - 1) / 12;
}

// masque_case[s]: the mask of square s alone; entry 0, the border, holds no square.
inline constexpr std::array<TMasque, TAILLE_DAMIER> masque_case = [] {
    std::array<TMasque, TAILLE_DAMIER> m{};
    for (int s = 1; s <= NB_CASES; ++s) m[s] = TMasque::bit(bit_de_case(s));
    return m;
}();

// case_du_bit[b]: the square of bit b, 0 for a bit of no square.
inline constexpr std::array<uint8_t, 128> case_du_bit = [] {
    std::array<uint8_t, 128> c{};
    for (int s = 1; s <= NB_CASES; ++s) c[bit_de_case(s)] = static_cast<uint8_t>(s);
    return c;
}();

inline constexpr TMasque PLATEAU = [] {
    TMasque m;
    for (int s = 1; s <= NB_CASES; ++s) m |= masque_case[s];
    return m;
}();

// One mask per content code, VIDE included.
using TMasquesDamier = std::array<TMasque, 5>;

// The squares one step, and two steps, from those of m in direction D (the directions of
// voisins). The result may hold bits of no square: combine it with a mask of squares. Two steps
// through a bit of no square may land on a square: a jump pairs them with the step onto the
// piece it takes, which is always a square.
template <int D>
constexpr TMasque pas(TMasque m) {
    constexpr int decalage[NB_DIRECTIONS] = {7, 6, 6, 7};
    return D < 2 ? m >> decalage[D] : m << decalage[D];
}
template <int D>
constexpr TMasque saut(TMasque m) {
    return pas<D>(pas<D>(m));
}

// The masks of damier from scratch, for a board written square by square.
void calculer_masques();
// Whether the masks describe damier, for the assertions of a Debug build.
bool masques_a_jour();
// Whether damier keeps its border on square 0 and both the masks and nb_pieces describe it, for
// the assertions of a Debug build where a saved board is put back.
bool damier_coherent();

// rayons[d][s]: the squares from s to the edge in direction d, s left out.
using TRayons = std::array<std::array<TMasque, TAILLE_DAMIER>, NB_DIRECTIONS>;
inline constexpr TRayons rayons = [] {
    TRayons r{};
    for (int d = 0; d < NB_DIRECTIONS; ++d)
        for (int s = 1; s <= NB_CASES; ++s)
            for (int t = voisins[d][s]; t != 0; t = voisins[d][t]) r[d][s] |= masque_case[t];
    return r;
}();

// longueurs_rayons[d][s]: the number of squares of rayons[d][s].
inline constexpr std::array<std::array<uint8_t, TAILLE_DAMIER>, NB_DIRECTIONS> longueurs_rayons =
    [] {
        std::array<std::array<uint8_t, TAILLE_DAMIER>, NB_DIRECTIONS> l{};
        for (int d = 0; d < NB_DIRECTIONS; ++d)
            for (int s = 1; s <= NB_CASES; ++s)
                for (int t = voisins[d][s]; t != 0; t = voisins[d][t]) ++l[d][s];
        return l;
    }();

// A routine that counts squares in its inner loop is built twice where the processors the game
// is built for need not have a popcount instruction: once with it, once without, the faster
// one that the processor runs being picked when the program starts. The routines it inlines
// (nb_cases among them) take its instructions. GCC only: clang, which builds the sanitizer and
// fuzzing programs, leaves the entry point of such a routine out of the file that defines it.
#if defined(__x86_64__) && !defined(__POPCNT__) && !defined(__clang__)
#define AVEC_POPCOUNT [[gnu::target_clones("popcnt", "default")]]
#else
#define AVEC_POPCOUNT
#endif

// The squares of all the masks, a square in two of them counting twice.
template <class... Masques>
inline uint32_t nb_cases(Masques... masques) {
    return ((__builtin_popcountll(masques.bas) + __builtin_popcountll(masques.haut)) + ...);
}

// The lowest and the highest square of a mask of squares that is not empty.
inline uint8_t premiere_case(TMasque m) {
    return case_du_bit[m.bas ? __builtin_ctzll(m.bas) : __builtin_ctzll(m.haut) + 64];
}
inline uint8_t derniere_case(TMasque m) {
    return case_du_bit[m.haut ? 127 - __builtin_clzll(m.haut) : 63 - __builtin_clzll(m.bas)];
}

// The first square of `occupees` from s in direction D, 0 when the line is free to the edge.
// Directions 0 and 1 go towards square 1.
template <int D>
inline uint8_t premier_obstacle(uint8_t s, TMasque occupees) {
    const TMasque m = rayons[D][s] & occupees;
    if (!m) return 0;
    return D < 2 ? derniere_case(m) : premiere_case(m);
}

// Calls f(s) for each square s of a mask of squares: from square 1 up, or from square 72 down.
template <bool CROISSANT, class F>
inline void pour_chaque_case(TMasque m, F f) {
    uint64_t bas = m.bas, haut = m.haut;
    if constexpr (CROISSANT) {
        for (; bas; bas &= bas - 1) f(case_du_bit[__builtin_ctzll(bas)]);
        for (; haut; haut &= haut - 1) f(case_du_bit[__builtin_ctzll(haut) + 64]);
    } else {
        for (; haut; haut &= ~(uint64_t{1} << (63 - __builtin_clzll(haut))))
            f(case_du_bit[127 - __builtin_clzll(haut)]);
        for (; bas; bas &= ~(uint64_t{1} << (63 - __builtin_clzll(bas))))
            f(case_du_bit[63 - __builtin_clzll(bas)]);
    }
}
