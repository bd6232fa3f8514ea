// The evaluation weights a user may change (parametres_eval) and their file (.par).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/board.h"

constexpr int NB_TABLES_PIONS = 8;
constexpr int NB_SEUILS = 3;
constexpr int NB_CASES_STRUCTURE = 14;
constexpr int NB_POIDS_TEMPO = 8;

using TTableCases = std::array<uint8_t, TAILLE_DAMIER>;

// Men square tables, written as seen by Black (a white man on q reads entry 73 - q). Table k:
// 0 opening, 1 middle game, 2 pre-final, 3 final, 4 and 5 opening and middle game when the
// first structure is on the board, 6 and 7 the same for the second structure.
extern std::array<TTableCases, NB_TABLES_PIONS> tables_pions;
// Phase thresholds T1 > T2 > T3, compared as signed numbers with counts of men or pieces.
extern std::array<int8_t, NB_SEUILS> seuils_phase;
// Square numbers (1 to 72 when valid) of the two structures: entries 0-6 the first structure's
// and 7-13 the second's, white men in list a, black men in list b.
extern std::array<int8_t, NB_CASES_STRUCTURE> cases_structure_a, cases_structure_b;
// Tempo weight k belongs to men table k.
extern std::array<int8_t, NB_POIDS_TEMPO> poids_tempo;

// Parameter file layout. The scalars lie inside the bytes of table 7 (entries 33 to 71):
// stored files were written that way, so reading lets the scalars overwrite those entries
// and writing lets them overwrite what memory held there.
constexpr int TAILLE_FICHIER_PARAMETRES = 1166;
constexpr int OFFSET_SEUILS = 544;
constexpr int OFFSET_STRUCTURE_A = OFFSET_SEUILS + NB_SEUILS;
constexpr int OFFSET_STRUCTURE_B = OFFSET_STRUCTURE_A + NB_CASES_STRUCTURE;
constexpr int OFFSET_POIDS_TEMPO = OFFSET_STRUCTURE_B + NB_CASES_STRUCTURE;
// Bytes from here to the end are carried over from the last file loaded, never interpreted.
constexpr int OFFSET_QUEUE = NB_TABLES_PIONS * TAILLE_DAMIER;
// The table whose bytes the scalars share, and its entries that lie under them (33 to 71).
constexpr int TABLE_PARTAGEE = NB_TABLES_PIONS - 1;
constexpr int PREMIERE_ENTREE_PARTAGEE = OFFSET_SEUILS - TAILLE_DAMIER * TABLE_PARTAGEE;
constexpr int DERNIERE_ENTREE_PARTAGEE =
    OFFSET_POIDS_TEMPO + NB_POIDS_TEMPO - 1 - TAILLE_DAMIER * TABLE_PARTAGEE;

// Image of the last parameter file read (all zero before any).
extern std::array<uint8_t, TAILLE_FICHIER_PARAMETRES> tampon_parametres;

// Loads a parameter file; a shorter file keeps the image's previous bytes beyond its end.
// A file that cannot be opened or read is reported with the error box and changes nothing.
void charger_parametres(const std::string& chemin);
// Packs the block into the image and writes it whole, through a temporary file that replaces
// the old one only once it is complete; a failure is reported with the error box and leaves
// the image as it was.
void sauver_parametres(const std::string& chemin);
// Gives the shared entries of the table the scalars' bytes, as a save followed by a load does:
// once the scalars are edited, the engine plays with what a file of the block holds.
void partager_scalaires();
