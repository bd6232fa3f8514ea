#include "engine/search_data.h"

#include "engine/game_history.h"

uint8_t coups_calmes = 0;
int16_t extension_promotion = 0;
int32_t ajustement_racine = 0;
uint8_t nb_prises_coup = 0;

TDemiCoup demi_coup(int n) {
    if (n < 0 || n >= NB_FICHES) return {0, 0};
    return {historique[n].depart, historique[n].arrivee};
}
