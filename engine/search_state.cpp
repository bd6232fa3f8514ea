#include "engine/search_state.h"

uint8_t profondeur_noeud = 0;
