// The running terms of the evaluation: sums over the men and kings that the search computes
// once at its root and then keeps move by move, so that a leaf never scans the board.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/evaluation_parameters.h"

constexpr int NB_ZONES = 5;
using TZones = std::array<uint8_t, NB_ZONES>;

// Everything a node saves before its first move and copies back after each one; "own" means
// the side the terms are kept for, which counts plus.
struct TTermesCourants {
    int32_t score_tables = 0;  // men tables and kings table
    int32_t score_tempo = 0;   // rows advanced by the men
    TZones zones_cote{};       // own men per zone
    TZones zones_adverse{};    // the other side's men per zone, each seen from its own side
    int8_t centre_cote = 0;    // centre weights of the own men
    int8_t centre_adverse = 0;
    int32_t bilan_materiel = 0;  // material won since the root: man 1, king 3
};

// Kings table of the running search, rebuilt by somme_tables; both colours read it at q.
extern TTableCases table_dames;
// Destination square of the last move made in the search (0 before any).
extern uint8_t derniere_arrivee;
// Content code of the piece that the root move being searched moves; outlives the search.
extern uint8_t piece_racine;

// Constant tables, written as seen by Black like the men tables: rows advanced, zone (1 and 2
// the wings of the own half, 3 and 4 those of the other half, 0 the centre and the far row),
// centre weight. table_chasse is the kings table of a lone king against three or more.
extern const TTableCases rangs;
extern const TTableCases zone_case;
extern const TTableCases poids_centre;
extern const TTableCases table_chasse;

// Entry of a men table for a man of the given code on q: Black reads q, White the square
// turned by half a turn.
constexpr int indice_pion(uint8_t code, int q) {
    return code == PION_BLANC ? miroir(q) : q;
}

// The side (BLANC or NOIR) a piece code belongs to.
constexpr uint8_t cote_piece(uint8_t code) {
    return code <= DAME_BLANCHE ? BLANC : NOIR;
}

// Adds (sens +1) or takes away (sens -1) a man of the given code on q, for terms kept for side.
void compter_pion(TTermesCourants& t, uint8_t side, int sens, uint8_t code, int q);
// The same for a king; only the square-table sum counts kings.
void compter_dame(TTermesCourants& t, uint8_t side, int sens, uint8_t code, int q,
                  const TTableCases& dames);
// A man of the given code crowned on q: the square-table sum counts a king there from now on,
// while the tempo, zone and centre terms keep counting the man until they are recomputed.
void couronner(TTermesCourants& t, uint8_t side, uint8_t code_pion, int q,
               const TTableCases& dames);

// Fills a kings table for side from the counts in nb_pieces: the default one, the four-
// against-one variant, or table_chasse when side has a lone king against three or more.
void construire_table_dames(uint8_t side, TTableCases& dames);
// All running terms of damier for side, from scratch, with the given kings table.
TTermesCourants calculer_termes(uint8_t side, const TTableCases& dames);

// The from-scratch routines the search calls at its root. somme_tables also rebuilds
// table_dames; compter_zones writes the zone counters and centre sums of termes_courants.
int32_t somme_tables(uint8_t side);
int32_t calculer_tempo(uint8_t side);
void compter_zones(uint8_t side);
