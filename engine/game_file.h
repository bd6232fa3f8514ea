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
