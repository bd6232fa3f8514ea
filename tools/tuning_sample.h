// The sample the evaluation parameters are fitted to: quiet positions of the engine's own games,
// each labelled with the result its game had for the side to move.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/board.h"
#include "tools/parameter_sets.h"

enum TResultat : uint8_t { PERDU, NUL, GAGNE };

// A record of the sample file, 76 bytes, stored as it lies in memory.
struct TPositionEchantillon {
    TDamier cases;             // entry 0 holds BORD
    uint8_t trait;             // side to move
    uint8_t derniere_arrivee;  // where the move that led here ended (0 after none)
    uint8_t resultat;          // TResultat, for the side to move
};
static_assert(sizeof(TPositionEchantillon) == TAILLE_DAMIER + 3);

using TEchantillon = std::vector<TPositionEchantillon>;

struct TReglesEchantillon {
    int parties = 4000;
    int32_t budget = 3;  // both sides search to this fixed depth level (budget 3: 4 plies)
    // Openings: the start position and a number of random half-moves between these two, from
    // the seed premiere_graine + the game's number (far from the match benchmark's seeds).
    uint32_t premiere_graine = 1000000;
    int ouverture_min = 6;
    int ouverture_max = 12;
    int processus = 1;
};

// Plays the games, both sides with the given block, and keeps every position in which the side
// to move has no capture (the kind of position the search evaluates). A game that reaches the
// endgame databases ends with their result. The sample lists the games in order, so that it
// is the same for any number of processes. False when a worker failed.
bool jouer_echantillon(const TReglesEchantillon& regles, const TBlocParametres& bloc,
                       TEchantillon& e);

// Whole-file reading and writing; false when the file cannot be read or written, or is not a
// whole number of records holding legal codes.
bool ecrire_echantillon(const std::string& chemin, const TEchantillon& e);
bool lire_echantillon(const std::string& chemin, TEchantillon& e);
