// Position keys: two 32-bit halves built by Zobrist hashing over the occupied squares.
// Half 1 chooses a slot (transposition table, learned positions), half 2 proves the match.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/board.h"

// Each key table holds 365 keys; the key of content code c on square s is entry 72 × c + s,
// so only entries 73 to 360 ever enter a key.
constexpr int NB_CLES = 365;
constexpr int PAS_CLES = NB_CASES;
constexpr const char* FICHIER_CLES = "hashkey73.dat";
// The key file: key table 1 then key table 2, unsigned 32-bit little-endian, no header.
constexpr int TAILLE_FICHIER_CLES = 2 * NB_CLES * 4;

using TTableCles = std::array<uint32_t, NB_CLES>;

// [0] half 1 (the slot), [1] half 2 (the proof).
using TClePosition = std::array<uint32_t, 2>;

// tables_cles[0] feeds half 1, tables_cles[1] half 2.
extern std::array<TTableCles, 2> tables_cles;

constexpr int indice_cle(uint8_t code, int s) {
    return PAS_CLES * code + s;
}

void calculer_cle();

// Reads the key file at path into both key tables. Returns what is wrong with the file, naming
// it (missing, or shorter than its 2920 bytes), or "" once the tables are filled.
std::string lire_fichier_cles(const char* chemin);
