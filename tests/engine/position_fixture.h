// Helpers shared by the engine tests: positions in the compact notation and moves as text.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/position_notation.h"

// Puts the position on damier and returns the side to move.
inline uint8_t poser(std::string_view text) {
    uint8_t side = BLANC;
    const std::string error = parse_position(text, position.damier, side);
    EXPECT_EQ(error, "") << text;
    return side;
}

// "7-1" for a simple move, "46x51(39,27,28,40)" for a capture with its pieces in jump order.
inline std::string texte_coup(const TCoup& coup) {
    std::string t = std::to_string(coup.depart);
    t += coup.nb_prises ? 'x' : '-';
    t += std::to_string(coup.arrivee);
    if (coup.nb_prises == 0) return t;
    t += '(';
    for (int i = 0; i < coup.nb_prises; ++i) {
        if (i) t += ',';
        t += std::to_string(coup.prises[i]);
    }
    return t + ')';
}

inline std::vector<std::string> texte_liste(const TCoup* liste, uint32_t n) {
    std::vector<std::string> t;
    for (uint32_t i = 0; i < n; ++i) t.push_back(texte_coup(liste[i]));
    return t;
}

// A GoogleTest name from the description of a case of a table.
struct NomDeCas {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string nom;
        for (const char* c = info.param.nom; *c; ++c)
            nom += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return nom;
    }
};
