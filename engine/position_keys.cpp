/*
 * Loads the two Zobrist tables from a binary file and rebuilds both key halves by XORing in one
 * entry per occupied square. The file is first read into a local buffer, so a failed read leaves
 * the tables as they were.
 */
#include "engine/position_keys.h"

#include "engine/position.h"

#include <cstdio>
#include <string>

std::array<TTableCles, 2> tables_cles{};

void calculer_cle() {
    position.cles_position = {0, 0};
    for (int s = 1; s <= NB_CASES; ++s)
        if (position.damier[s] != VIDE)
            for (int moitie = 0; moitie < 2; ++moitie)
                position.cles_position[moitie] ^=
                    tables_cles[moitie][indice_cle(position.damier[s], s)];
}

std::string lire_fichier_cles(const char* chemin) {
    std::FILE* f = std::fopen(chemin, "rb");
    if (!f) return "Fichier " + std::string(chemin) + " introuvable";
    std::array<uint8_t, TAILLE_FICHIER_CLES> octets{};
    const size_t lus = std::fread(octets.data(), 1, octets.size(), f);
    std::fclose(f);
    if (lus < octets.size()) {
        return "Fichier " + std::string(chemin) + " incomplet : " + std::to_string(lus) +
               " octets sur " + std::to_string(TAILLE_FICHIER_CLES);
    }
    // Entry i starts at byte 4 × i: i = 365 reads bytes 1460 to 1463 and fills tables_cles[1][0].
    for (int i = 0; i < 2 * NB_CLES; ++i) {
        const uint8_t* o = &octets[4 * i];
        tables_cles[i / NB_CLES][i % NB_CLES] =
            static_cast<uint32_t>(o[0]) | static_cast<uint32_t>(o[1]) << 8 |
            static_cast<uint32_t>(o[2]) << 16 | static_cast<uint32_t>(o[3]) << 24;
    }
    return {};
}
