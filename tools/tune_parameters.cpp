// Tunes the evaluation parameters by play and writes them as tools/tuned_parameters.cpp, the
// source of the defaults the build writes into Parametres/defaut_tov.par. The build never runs
// it; a run repeats exactly (fixed seeds, fixed-depth games, a deterministic fit).
//
//   tune_parameters [--from <parameter file>] sample <games> <sample file> [processes]
//                   [data folder]
//   tune_parameters [--from <parameter file>] fit <sample file> <source file> [parameter file]
//
// The shipped block came from
//   tune_parameters sample 3000 sample.bin 4
//   tune_parameters fit sample.bin tools/tuned_parameters.cpp
// (538567 positions; the number of processes does not change the sample). Against the hand-set
// block, bench/match -j 4 400 scored it 57.2 % +- 3.6 % at depth 4 and 57.0 % +- 3.6 % at depth 6
// (95 % error bars); against the block the same fit made of the first 600 games (the defaults
// before), 55.8 % +- 3.8 % at depth 4 and 60.1 % +- 3.5 % at depth 6. Without the pull towards the
// starting tables, the fit of 600 games scored 43.0 % +- 5.1 % against the hand-set block (200
// games at depth 4): the entries followed the noise.
//
// Inputs and method:
// 1. sample: the engine plays <games> games against itself at a fixed depth of 4 plies with the
//    hand-set block (reference_parameters.cpp), or the block of --from, each from the start
//    position and 6 to 12 random half-moves drawn from seed 1000000 + the game's number. Every
//    position in which the side to move has no capture is kept with the result of its game for that
//    side; a game ends when it reaches the endgame databases (with their result), when a side
//    cannot move, or drawn after 300 half-moves.
// 2. fit: starting from the hand-set block (or that of --from), the engine's own evaluation of each
//    position, through a logistic curve whose slope is fitted first, should predict its result
//    (least squares). Coordinate descent moves one byte at a time by steps of one while the loss
//    falls, each men-table entry pulled back towards its starting value by 1e-7 per sample position
//    times the square of its move (so that an entry few positions read does not follow their
//    noise): the three phase thresholds (kept in decreasing order), the eight tempo weights and
//    every men-table entry a man can read (entries 1 to 66; table 7's entries 33 to 71 are the
//    scalars' bytes in the file and follow them). Passes repeat until one gains less than a
//    ten-thousandth. Then the first structure's 14 squares are chosen among the positions of phases
//    0 and 1: starting from the squares each colour's men hold most often, one square at a time
//    moves to wherever the gain of a Newton step on the structure's own tables and tempo weights
//    would be largest (in at least 2 % of those positions); tables 4 and 5 start as copies of 0 and
//    1 and the passes run again. The second structure follows in the same way among the positions
//    the first does not cover, with tables 6 and 7.
// 3. The block is verified by play with bench/match against the hand-set one: fit writes it
//    as a parameter file too when given one, for the match to load.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/engine_setup.h"
#include "engine/file_writing.h"
#include "tools/tuning_fit.h"
#include "tools/tuning_sample.h"

namespace {

template <typename T, std::size_t N>
std::string liste(const std::array<T, N>& valeurs) {
    std::string s = "{";
    for (std::size_t i = 0; i < N; ++i) s += (i ? ", " : "") + std::to_string(valeurs[i]);
    return s + "}";
}

std::string source(const TBlocParametres& b, const std::string& origine) {
    std::string s =
        "// The default evaluation parameters, written by tune_parameters " + origine +
        ".\n// Men tables row by row as seen by the man's owner (entry 0 first, unread); table "
        "7's entries\n// 33 to 71 hold the scalars' bytes, as in the file.\n"
        "#include \"tools/parameter_sets.h\"\n\n// clang-format off\n"
        "TBlocParametres parametres_accordes() {\n    TBlocParametres b;\n    b.tables = {{\n";
    for (const TTableCases& t : b.tables) {
        s += "        {" + std::to_string(t[0]) + ",\n";
        for (int r = 0; r < NB_LIGNES; ++r) {
            s += "         ";
            for (int c = 0; c < NB_CASES / NB_LIGNES; ++c) {
                char v[8];
                std::snprintf(v, sizeof v, "%3d,", t[1 + r * NB_CASES / NB_LIGNES + c]);
                s += v;
            }
            s += r + 1 < NB_LIGNES ? "\n" : "},\n";
        }
    }
    s += "    }};\n";
    s += "    b.seuils = " + liste(b.seuils) + ";\n";
    s += "    b.structure_a = " + liste(b.structure_a) + ";\n";
    s += "    b.structure_b = " + liste(b.structure_b) + ";\n";
    s += "    b.tempo = " + liste(b.tempo) + ";\n";
    s += "    return b;\n}\n// clang-format on\n";
    return s;
}

int echantillonner(int argc, char** argv, const TBlocParametres& depart) {
    TReglesEchantillon regles;
    regles.parties = std::atoi(argv[2]);
    regles.processus = argc > 4 ? std::atoi(argv[4]) : 1;
    if (regles.parties < 1 || regles.processus < 1) return 2;
    demarrer_moteur(dossier_donnees(argc > 5 ? argv[5] : nullptr));
    TEchantillon e;
    if (!jouer_echantillon(regles, depart, e) || !ecrire_echantillon(argv[3], e)) {
        std::fprintf(stderr, "tune_parameters: the sample could not be made or written\n");
        return 1;
    }
    std::printf("%zu positions from %d games\n", e.size(), regles.parties);
    return 0;
}

int ajuster(int argc, char** argv, const TBlocParametres& depart) {
    TEchantillon e;
    if (!lire_echantillon(argv[2], e) || e.empty()) {
        std::fprintf(stderr, "tune_parameters: cannot read the sample %s\n", argv[2]);
        return 1;
    }
    TAjustement ajustement(e, depart);
    ajustement.accorder({}, [](const std::string& ligne) {
        std::printf("%s\n", ligne.c_str());
        std::fflush(stdout);
    });
    const std::string texte =
        source(ajustement.bloc(), "from " + std::to_string(e.size()) + " sample positions");
    if (!ecrire_fichier_entier(argv[3], texte.data(), texte.size())) {
        std::fprintf(stderr, "tune_parameters: cannot write %s\n", argv[3]);
        return 1;
    }
    if (argc == 5 && !ecrire_parametres(argv[4], ajustement.bloc())) {
        std::fprintf(stderr, "tune_parameters: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    TBlocParametres depart = parametres_reference();
    if (argc > 2 && std::strcmp(argv[1], "--from") == 0) {
        if (!lire_parametres(argv[2], depart)) {
            std::fprintf(stderr, "tune_parameters: cannot read %s\n", argv[2]);
            return 1;
        }
        argc -= 2;
        argv += 2;
    }
    if (argc >= 4 && argc <= 6 && std::strcmp(argv[1], "sample") == 0)
        return echantillonner(argc, argv, depart);
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "fit") == 0)
        return ajuster(argc, argv, depart);
    std::fprintf(stderr,
                 "usage: tune_parameters [--from <parameter file>] sample <games> <sample file> "
                 "[processes] [data folder]\n"
                 "       tune_parameters [--from <parameter file>] fit <sample file> <source file> "
                 "[parameter file]\n");
    return 2;
}
