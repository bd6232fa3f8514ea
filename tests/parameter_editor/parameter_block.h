// The engine's parameter block as one value, to compare it whole before and after a command.
#pragma once

#include <cstdint>
#include <random>
#include <tuple>

#include "engine/evaluation_parameters.h"

inline auto bloc_parametres() {
    return std::tuple(tables_pions, seuils_phase, cases_structure_a, cases_structure_b,
                      poids_tempo);
}

// Every byte of the block at random, table entries 0 included.
inline void remplir_au_hasard(unsigned graine) {
    std::mt19937 gen(graine);
    auto octet = [&gen] { return static_cast<uint8_t>(gen()); };
    for (auto& table : tables_pions)
        for (uint8_t& b : table) b = octet();
    for (int8_t& b : seuils_phase) b = static_cast<int8_t>(octet());
    for (int8_t& b : cases_structure_a) b = static_cast<int8_t>(octet());
    for (int8_t& b : cases_structure_b) b = static_cast<int8_t>(octet());
    for (int8_t& b : poids_tempo) b = static_cast<int8_t>(octet());
}
