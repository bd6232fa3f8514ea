/*
 * Looks up half-moves in the game record behind a bounds check.
 */
#include "engine/search_data.h"

#include "engine/game_history.h"

TDemiCoup demi_coup(int n) {
    if (n < 0 || n >= NB_FICHES) return {0, 0};
    return {historique[n].depart, historique[n].arrivee};
}
