#include "engine/search_data.h"

#include "engine/game_history.h"

uint8_t cote_racine = BLANC, cote_adverse = NOIR;
uint8_t code_pion_racine = PION_BLANC, code_dame_racine = DAME_BLANCHE;
uint8_t code_pion_adverse = PION_NOIR, code_dame_adverse = DAME_NOIRE;
int32_t compteur_controle = 0;
uint32_t indice_meilleur = 0, indice_meilleur_iteration = 0;
uint8_t echecs_fenetre = 0;
int32_t eval_racine = 0;
int16_t score_coup_joue = 0;
std::array<uint8_t, NB_PLIS> extensions_prises{};
uint8_t coups_calmes = 0;
int16_t extension_promotion = 0;
int32_t ajustement_racine = 0;
int32_t pion_avance_max = 0, pion_avance_min = 0;
uint8_t nb_prises_coup = 0;

TDemiCoup demi_coup(int n) {
    if (n < 0 || n >= NB_FICHES) return {0, 0};
    return {historique[n].depart, historique[n].arrivee};
}
