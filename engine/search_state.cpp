/*
 * Holds the single TCalcul instance that the search code shares.
 */
#include "engine/search_state.h"

TCalcul calcul;
