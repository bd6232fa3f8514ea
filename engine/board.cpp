/*
 * Builds the square-name table, each name ending in a zero byte, and provides the exit taken on a
 * fatal error.
 */
#include "engine/board.h"

#include <cstdio>
#include <cstdlib>

namespace {
constexpr std::array<std::array<char, 3>, TAILLE_DAMIER> calculer_noms() {
    std::array<std::array<char, 3>, TAILLE_DAMIER> noms{};
    noms[0] = {'0', 0, 0};
    for (int s = 1; s < TAILLE_DAMIER; ++s)
        noms[s] = {static_cast<char>('0' + s / 10), static_cast<char>('0' + s % 10), 0};
    return noms;
}
}  // namespace

const std::array<std::array<char, 3>, TAILLE_DAMIER> noms_cases = calculer_noms();

void erreur_fatale(std::string_view message) {
    // A string_view need not end in a zero byte, so the length is passed.
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    std::exit(1);
}
