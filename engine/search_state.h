// Search state that the search driver and the nodes keep and that the move ordering reads.
#pragma once

#include <cstdint>
#include <vector>

// Depth of the running iteration.
extern int32_t profondeur_iteration;
// Set while the search follows the previous iteration's principal variation.
extern uint8_t suivi_variante;
// The move the transposition table suggests for the node being expanded; 0 when none.
extern uint8_t coup_hash_depart, coup_hash_arrivee;
// The root moves in root-list order with their ordering scores for the next iteration. The
// root generation keeps them at least as long as the root list.
extern std::vector<uint8_t> racine_depart, racine_arrivee;
extern std::vector<int32_t> racine_scores;
// Nodes visited; 64 bits, since a long search passes 2^31 nodes.
extern uint64_t nb_noeuds;
