#include "engine/search_state.h"

int32_t profondeur_iteration = 0;
uint8_t suivi_variante = 0;
uint8_t coup_hash_depart = 0, coup_hash_arrivee = 0;
std::vector<uint8_t> racine_depart, racine_arrivee;
std::vector<int32_t> racine_scores;
uint64_t nb_noeuds = 0;
