// State of the running search that the driver sets up and the nodes share. Scores are kept
// from the root side's point of view throughout; per-ply tables are indexed by ply 1 to 34.
#pragma once

#include <array>
#include <cstdint>

#include "engine/move_lists.h"
#include "engine/scores.h"

constexpr int PLY_FEUILLE = 32;  // deeper nodes are evaluated, never expanded

extern uint8_t cote_racine, cote_adverse;
extern uint8_t code_pion_racine, code_dame_racine, code_pion_adverse, code_dame_adverse;

// Max nodes since the last poll of the clock and the window.
extern int32_t compteur_controle;
// Indexes into the root list: the move the search returns, and the best of this iteration.
extern uint32_t indice_meilleur, indice_meilleur_iteration;
extern uint8_t echecs_fenetre;
extern int32_t eval_racine;
extern int16_t score_coup_joue;

// Entry p: plies with captures on the path down to ply p.
extern std::array<uint8_t, NB_PLIS> extensions_prises;
// Consecutive capture-free plies on the path.
extern uint8_t coups_calmes;
extern int16_t extension_promotion;
// Root-move depth correction: -1 or -2 make the horizon of a root move come earlier.
extern int32_t ajustement_racine;
// Advanced-man flag of the move last made by a max node and by a min node.
extern int32_t pion_avance_max, pion_avance_min;
// Capture count of the list of the node being expanded.
extern uint8_t nb_prises_coup;

// From and to squares of half-move n of the game record; (0, 0) outside the record.
struct TDemiCoup {
    uint8_t depart, arrivee;
    bool operator==(const TDemiCoup&) const = default;
};
TDemiCoup demi_coup(int n);
