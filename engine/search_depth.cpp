/*
 * Storage for a shared iteration depth, zero until set.
 */
#include "engine/search_depth.h"

int32_t profondeur_iteration = 0;
