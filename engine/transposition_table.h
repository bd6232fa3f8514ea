// The transposition table: one flat array of entries, one per slot, found by key half 1.
// Entries carry their ply and iteration depth counted from the start of the game, so the table
// is never cleared between moves or games.
#pragma once

#include <cstdint>

// Size setting taille_hash counts units of 1310 entries (1572864 / 100 bytes each).
constexpr int32_t ENTREES_PAR_UNITE = 1310;
constexpr int64_t OCTETS_PAR_CENT_UNITES = 1572864;
constexpr int16_t TAILLE_HASH_DEFAUT = 100;

struct TEntreeHash {
    uint32_t cle_verif;  // half 2 of the stored position's key
    int16_t score;       // from the view of the root side of the search that stored it
    uint8_t depart;
    uint8_t arrivee;
    uint8_t drapeau;            // 0: empty slot
    uint8_t noeud_absolu;       // ply + coup_courant, low 8 bits
    uint8_t iteration_absolue;  // profondeur_iteration + coup_courant, 0 to 254
    uint8_t libre;
};
static_assert(sizeof(TEntreeHash) == 12);

// Flags: a base plus the root side (0 White, 1 Black) of the search that stored the entry.
constexpr uint8_t DRAPEAU_EXACT_MAX = 1;
constexpr uint8_t DRAPEAU_INFERIEUR_MAX = 3;  // lower bound: the max node failed high
constexpr uint8_t DRAPEAU_SUPERIEUR_MAX = 5;  // upper bound: the max node failed low
constexpr uint8_t DRAPEAU_DECISIF_MAX = 100;
constexpr uint8_t DRAPEAU_EXACT_MIN = 51;
constexpr uint8_t DRAPEAU_SUPERIEUR_MIN = 53;  // upper bound: the min node cut off low
constexpr uint8_t DRAPEAU_INFERIEUR_MIN = 55;  // lower bound: the min node failed high
constexpr uint8_t DRAPEAU_DECISIF_MIN = 150;

// Start-up: key tables from "hashkey73.dat", a reserve of taille_hash / 4 × 1572864 bytes (room
// for every menu size) and an empty learned-position table. A failed allocation writes "Erreur
// allocation Hash tables", a missing or short key file what is wrong with it, and the process
// ends with status 1.
void allouer_hash();
// Replaces the table by an empty one of taille_hash units. The key tables stay those of the key
// file, so learned positions and lessons saved afterwards keep their slots. While hash_en_usage
// is set the resize is only noted, and runs in appliquer_redimensionnement_differe.
void redimensionner_hash();
// Empties the entries in use.
void vider_hash();
void liberer_hash();

// Offers a node result at cles_position; the replacement rules may keep the present entry.
void stocker_hash(int16_t score, uint8_t ply, uint8_t drapeau, uint8_t depart, uint8_t arrivee);
// The entry of cles_position at this ply with at least the running depth left, or nullptr.
const TEntreeHash* sonder_hash(uint8_t ply);

// The table-size menu stays live while a search pumps messages. The search driver sets
// hash_en_usage for as long as reflechir runs and calls appliquer_redimensionnement_differe when
// it returns: that clears the flag and carries out a resize asked for meanwhile, so the table is
// never freed under a suspended search.
extern uint8_t hash_en_usage;
void appliquer_redimensionnement_differe();

// Entries in use: taille_hash × 1310, never more than the reserve holds (a size brought back by
// a game file is not trusted to fit).
uint32_t nb_entrees_hash();
// Entries the reserve holds.
uint32_t capacite_hash();
