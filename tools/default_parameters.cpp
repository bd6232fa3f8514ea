// Writes the default evaluation parameters, Parametres/defaut_tov.par, that the game loads at
// start-up, with the engine's own writer. The values are those the tuning tool found
// (tuned_parameters.cpp); the build never runs the tuning.
//
//   default_parameters <output file> [reference]
//
// With "reference" it writes the hand-set block the tuning started from instead, which the
// match benchmark plays the defaults against.
#include <cstdio>
#include <cstring>

#include "tools/parameter_sets.h"

int main(int argc, char** argv) {
    const bool reference = argc == 3 && std::strcmp(argv[2], "reference") == 0;
    if (argc != 2 && !reference) {
        std::fprintf(stderr, "usage: default_parameters <output file> [reference]\n");
        return 2;
    }
    if (!ecrire_parametres(argv[1], reference ? parametres_reference() : parametres_accordes())) {
        std::fprintf(stderr, "default_parameters: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
