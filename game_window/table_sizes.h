// The transposition-table sizes of the options menu.
#pragma once

#include <cstdint>
#include <span>

class TForm1;

struct TTailleHash {
    const char* item;
    int16_t taille_hash;
    int8_t decalage_hash;  // a small table is used over fewer plies
};

// The eight sizes, smallest first. "25Mo" has always stood for a table of 30 MiB.
std::span<const TTailleHash> tailles_hash();

// Unchecks the eight items and has the engine build the table again for taille_hash. During a
// search the engine keeps the table it searches with and rebuilds it once the search returns.
void appliquer_taille_hash(TForm1& form);
