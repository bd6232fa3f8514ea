// The game history: one record per half-move, the state after that half-move.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/board.h"
#include "engine/game_settings.h"

// One history record, 128 bytes laid out as in the game file (little-endian).
struct TFichePartie {
    uint8_t longueur;                     // record 0 of a game file only: low byte of the length
    std::array<uint8_t, NB_CASES> cases;  // squares 1 to 72
    uint8_t nb_prises;                    // pieces taken by the half-move
    uint8_t depart;
    uint8_t arrivee;
    int32_t temps_blanc;  // seconds used by White
    int32_t temps_noir;   // seconds used by Black
    TNom nom_blanc;
    TNom nom_noir;
    uint8_t ordinateur_noir;
    uint8_t longueur_haute;  // record 0 of a game file only: high byte of the length
    std::array<uint8_t, 2> reserve;
};
static_assert(sizeof(TFichePartie) == 128);
static_assert(offsetof(TFichePartie, cases) == 1 && offsetof(TFichePartie, nb_prises) == 73);
static_assert(offsetof(TFichePartie, temps_blanc) == 76 && offsetof(TFichePartie, nom_blanc) == 84);
static_assert(offsetof(TFichePartie, nom_noir) == 104 &&
              offsetof(TFichePartie, ordinateur_noir) == 124);
static_assert(std::endian::native == std::endian::little,
              "records are stored as they lie in memory");

constexpr int NB_FICHES = 510;
// Records 508 and 509 carry the settings in a game file, so a game ends at record 507.
constexpr int DERNIERE_FICHE_PARTIE = 507;

extern std::array<TFichePartie, NB_FICHES> historique;

// Fills record coup_courant from the current state. Returns false, recording nothing, when
// coup_courant lies beyond the last record a game may use.
bool memoriser_position();
// Sets the board, the clocks, the computer's colour and the names from record coup_courant.
// Returns false, changing nothing, when coup_courant lies outside the history.
bool restaurer_position();
