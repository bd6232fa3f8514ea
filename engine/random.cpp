/*
 * One shared Mersenne Twister; equal seeds give equal sequences.
 */
#include "engine/random.h"

#include <random>

namespace {
std::mt19937 generateur{1};
}

void semer_aleatoire(uint32_t graine) {
    generateur.seed(graine);
}

uint32_t nombre_aleatoire() {
    return generateur();
}
