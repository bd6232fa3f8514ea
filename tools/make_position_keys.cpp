// Writes the key file: 730 random 32-bit keys from a fixed seed, so every build makes the same
// bytes and learned positions made with them stay valid.
#include <array>
#include <cstdio>
#include <random>

#include "engine/file_writing.h"
#include "engine/position_keys.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_position_keys <output file>\n");
        return 2;
    }
    constexpr std::mt19937::result_type graine = 73;
    std::mt19937 aleatoire(graine);
    std::array<uint8_t, TAILLE_FICHIER_CLES> octets{};
    for (int i = 0; i < TAILLE_FICHIER_CLES; i += 4) {
        const uint32_t cle = aleatoire();
        for (int k = 0; k < 4; ++k) octets[i + k] = static_cast<uint8_t>(cle >> (8 * k));
    }
    if (!ecrire_fichier_entier(argv[1], octets.data(), octets.size())) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
