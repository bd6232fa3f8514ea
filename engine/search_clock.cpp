/*
 * Storage for the search's time values, in seconds; the clock reading itself comes from the host.
 */
#include "engine/search_clock.h"

#include "engine/host.h"

int32_t base_horloge = 0;
int32_t temps_avant_coup = 0;
int32_t temps_ecoule = 0;
int32_t temps_cible = 0;
int32_t temps_max_coup = 0;
int32_t temps_max_total = 0;

int32_t heure_secondes() {
    return host().clock_seconds();
}
