/*
 * Storage for the capture path and colour settings shared by the recursions.
 */
#include "engine/piece_moves.h"

std::array<uint8_t, MAX_PRISES + 3> chemin_prise{};
std::array<uint8_t, MAX_PRISES + 3> chemin_arrivee{};
uint8_t case_origine = 0;
uint8_t pion_adverse = PION_NOIR;
