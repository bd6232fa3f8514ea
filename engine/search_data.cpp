#include "engine/search_data.h"

#include "engine/history.h"

uint8_t cote_racine = 0, cote_adverse = 1;
uint8_t code_pion_racine = 1, code_dame_racine = 2, code_pion_adverse = 3, code_dame_adverse = 4;
int32_t compteur_controle = 0;
int indice_meilleur = 0, indice_meilleur_iteration = 0;
uint8_t echecs_fenetre = 0;
int32_t eval_racine = 0;
int16_t score_coup_joue = 0;
std::array<uint8_t, PLY_MAX + 1> extensions_prises{};
uint8_t coups_calmes = 0;
int32_t bilan_materiel = 0;
int16_t extension_promotion = 0;
int32_t ajustement_racine = 0;
int32_t pion_avance_max = 0, pion_avance_min = 0;
uint8_t nb_prises_coup = 0;

TDemiCoup demi_coup(int n) {
    if (n < 0 || n >= static_cast<int>(historique.size())) return {0, 0};
    return {historique[n].case_depart, historique[n].case_arrivee};
}
