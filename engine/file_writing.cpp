#include "engine/file_writing.h"

#include <cstdio>

bool ecrire_fichier_entier(const std::string& chemin, const void* donnees, std::size_t taille) {
    const std::string temporaire = chemin + ".tmp";
    std::FILE* f = std::fopen(temporaire.c_str(), "wb");
    if (!f) return false;
    const bool ecrit = std::fwrite(donnees, 1, taille, f) == taille && std::fflush(f) == 0;
    if (std::fclose(f) != 0 || !ecrit || std::rename(temporaire.c_str(), chemin.c_str()) != 0) {
        std::remove(temporaire.c_str());
        return false;
    }
    return true;
}
