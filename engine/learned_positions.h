// Learned positions: 64000 records found by the position key, each a verification half and a
// score for the side to move. Files ("tov.dat", the user's ".dal") hold the whole table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Record layout, the same in memory and in the files (little-endian).
struct TLecon {
    uint32_t cle_verif;  // half 2 of the learned position's key
    int16_t score;       // 0: nothing learned; at or beyond ±30000: decided, never overwritten
    uint8_t reserve[2];  // not interpreted, written back as read
};
static_assert(sizeof(TLecon) == 8);

constexpr int NB_LECONS = 64000;
constexpr const char* FICHIER_LECONS_DEPART = "tov.dat";
constexpr int16_t SCORE_LECON_DECIDE = 30000;

using TTableLecons = std::array<TLecon, NB_LECONS>;
extern TTableLecons table_lecons;

// The caller adds 1 to key half 1 when White is to move, and takes it off again afterwards.
uint32_t case_lecon(uint32_t moitie1);
// The record at the slot of cles_position when its verification half matches, else nullptr.
const TLecon* sonder_lecons();

void charger_lecons_depart();
void charger_lecons(const std::string& chemin);
// Learns cles_position with score (unless its slot holds a decided record), then writes the
// whole table to path.
void sauver_lecon(const std::string& chemin, int16_t score);

// Empties every record (start-up allocation and end of the program).
void vider_table_lecons();
