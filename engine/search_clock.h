// The search's clock, its time caps and its read-out in the game window.
#pragma once

#include <cstdint>

// Seconds, set by the search driver and tested by the nodes' polls.
extern int32_t base_horloge;      // heure_secondes() at the start, less the side's seconds used
extern int32_t temps_avant_coup;  // the side's seconds used before this move
extern int32_t temps_ecoule;      // the side's total during the search, refreshed by each poll
extern int32_t temps_cible;       // no new iteration once this move has used more (after depth 5)
extern int32_t temps_max_coup;    // cap on this move: a poll above it stops the search
extern int32_t temps_max_total;   // cap on the side's total: a poll above it stops the search

// Whole seconds of a clock that never jumps back (midnight, month end); only differences count.
int32_t heure_secondes();
