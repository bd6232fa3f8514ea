// The running state of a search: what the driver sets up at the root and the nodes share.
// Scores are kept from the root side's point of view throughout; per-ply tables are indexed by
// ply 1 to 34.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/move_lists.h"

struct TCalcul {
    // The side the search chooses a move for, its opponent, and the content codes of both.
    uint8_t cote_racine = BLANC, cote_adverse = NOIR;
    uint8_t code_pion_racine = PION_BLANC, code_dame_racine = DAME_BLANCHE;
    uint8_t code_pion_adverse = PION_NOIR, code_dame_adverse = DAME_NOIRE;

    // Depth of the running iteration.
    int32_t profondeur_iteration = 0;
    // Nodes visited; 64 bits, since a long search passes 2^31 nodes.
    uint64_t nb_noeuds = 0;
    // Max nodes since the last poll of the clock and the window.
    int32_t compteur_controle = 0;

    // Indexes into the root list: the move the search returns, and the best of this iteration.
    uint32_t indice_meilleur = 0, indice_meilleur_iteration = 0;
    uint8_t echecs_fenetre = 0;
    int32_t eval_racine = 0;
    int16_t score_coup_joue = 0;
    // The root moves in root-list order with their ordering scores for the next iteration. The
    // root generation keeps them at least as long as the root list.
    std::vector<uint8_t> racine_depart, racine_arrivee;
    std::vector<int32_t> racine_scores;

    // Set while the search follows the previous iteration's principal variation.
    uint8_t suivi_variante = 0;
    // The move the transposition table suggests for the node being expanded; 0 when none.
    uint8_t coup_hash_depart = 0, coup_hash_arrivee = 0;
    // Entry p: plies with captures on the path down to ply p.
    std::array<uint8_t, NB_PLIS> extensions_prises{};
    // Advanced-man flag of the move last made by a max node and by a min node.
    int32_t pion_avance_max = 0, pion_avance_min = 0;
};

extern TCalcul calcul;
