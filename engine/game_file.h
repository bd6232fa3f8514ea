// The game file (".dam", also "last72.dam"): the whole history, the current half-move and the
// side to move, with the game's settings stored inside records 508 and 509.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/game_history.h"

// 510 records, then coup_courant (4 bytes, little-endian), then trait (1 byte).
constexpr size_t TAILLE_FICHIER_PARTIE = NB_FICHES * sizeof(TFichePartie) + 4 + 1;
static_assert(TAILLE_FICHIER_PARTIE == 65285);

// The largest transposition-table size the window offers (in units of 1310 entries).
constexpr int16_t TAILLE_HASH_MAX = 2000;

// The free time control "Autre" of N minutes: a budget of 55 N and a limit of 60 N - 2 seconds.
constexpr int32_t BUDGET_PAR_MINUTE_AUTRE = 55;
constexpr int32_t LIMITE_PAR_MINUTE_AUTRE = 60;
// The time control multiplies the limit by the half-move number (up to the records of a game)
// before it divides, so the limit of the largest N still fits that product.
constexpr int32_t MINUTES_AUTRE_MAX = (INT32_MAX / NB_FICHES + 2) / LIMITE_PAR_MINUTE_AUTRE;
// The largest budget and limit any level gives: those of the largest "Autre".
constexpr int32_t TEMPS_CALCUL_MAX = BUDGET_PAR_MINUTE_AUTRE * MINUTES_AUTRE_MAX;
constexpr int32_t TEMPS_LIMITE_MAX = LIMITE_PAR_MINUTE_AUTRE * MINUTES_AUTRE_MAX - 2;
// A clock counts the seconds a side has used: 2^30 is 34 years, beyond any game, and leaves
// room for the seconds of a session to be added to a clock within 32 bits.
constexpr int32_t HORLOGE_MAX = 1 << 30;

// Writes the game to path through a temporary file renamed into place, so an existing file is
// either replaced whole or left as it was. Reports a failure with the error box and returns false.
bool sauver_partie(const std::string& chemin);

// Reads a game file. A file that cannot be opened or that fails its checks is reported with
// the error box and returns false with the game in memory unchanged.
bool charger_partie(const std::string& chemin);

// The game length dernier_coup in record 0, written just before a save: its low byte where every
// version reads it, its high byte in record 0's byte 125, which older versions never write and
// so leave at 0 in their files.
void noter_longueur_partie();
int32_t longueur_partie();
