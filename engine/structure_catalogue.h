// The catalogue of structures, written for White as text:
//   term       := condition ':' [value] ['{' terms '}'] ['sinon' ('{' terms '}' | value)]
//   terms      := term (';' term)*
//   condition  := test (',' test)*
//   test       := ['!'] ('W' | 'B' | 'E') square+     white man, black man, empty; '!' excludes
//               | 'phase0' | 'phase01' | 'phase2+'
//               | ('Wt' | 'Bt') '|E' square            that side to move, or the square empty
// A term adds its value and tests its braced terms when its condition holds, otherwise adds
// its 'sinon' value or tests its 'sinon' terms. Values are scores for White.
#pragma once

#include <array>

struct TEntreeStructure {
    const char* entree;
    // The twin for the other colour when it is not the half-turn image of the entry.
    const char* jumeau;
};

constexpr int NB_ENTREES_STRUCTURE = 91;
extern const std::array<TEntreeStructure, NB_ENTREES_STRUCTURE> catalogue_structures;
