// Writes the learned-position table shipped with the game: empty, every record zero.
#include <cstdio>

#include "engine/file_writing.h"
#include "engine/learned_positions.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_learned_positions <output file>\n");
        return 2;
    }
    static const TTableLecons vide{};
    if (!ecrire_fichier_entier(argv[1], vide.data(), sizeof(vide))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
