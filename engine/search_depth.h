// The nominal depth of the running iteration, set by the search driver before each iteration.
#pragma once

#include <cstdint>

extern int32_t profondeur_iteration;
