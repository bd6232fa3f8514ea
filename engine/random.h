// The engine's pseudo-random generator (book choice, key refill). Seeded once from the clock
// at start-up; tests and benchmarks seed it with a fixed value to repeat a run.
#pragma once

#include <cstdint>

void semer_aleatoire(uint32_t graine);
uint32_t nombre_aleatoire();
