// Candidate moves for the next half-move, read from the opening lists of the side to move.
#pragma once

#include <array>
#include <cstdint>

constexpr int NB_CANDIDATS_MAX = 20;

struct TCoupsBibliotheque {
    int32_t nombre;
    std::array<int32_t, NB_CANDIDATS_MAX> depart, arrivee;
};
extern TCoupsBibliotheque coups_bibliotheque;

// Keeps the lines of the list of `trait` whose first half-moves are the game's half-moves 1 to
// coup_courant and collects the half-move that follows in each.
void chercher_coups_bibliotheque();
