/*
 * Defines the shared settings with their start values, and the bounded name copy that the history
 * records use.
 */
#include "engine/game_settings.h"

#include <cstddef>

int32_t coup_courant = 0;
uint8_t trait = 0;
uint8_t case_depart = 0, case_arrivee = 0;
int32_t dernier_coup = 0;
THorloges horloges{};
TNom nom_joueur_blanc{}, nom_joueur_noir{};
uint8_t ordinateur_noir = 1;
// Budget, limit, minutes, level and language start with the values charger_partie falls back on
// when a file holds no settings.
int32_t temps_calcul = 160, temps_limite = 178;
int32_t minutes_autre = 3;
uint8_t code_niveau = 5;
uint8_t langue = 0;
int16_t taille_hash = 100;
int8_t decalage_hash = 2;
int32_t reflexion_adverse = 0;
uint8_t analyse_en_cours = 0;
int32_t limite_analyse = 0;
uint8_t bibliotheques_actives = 1;
uint8_t arret_calcul = 0;
uint8_t calcul_abandonne = 0;
int16_t dernier_score = 0;
uint8_t calcul_en_cours = 0;
uint8_t etat_match = 0;

void copier_nom(TNom& destination, const TNom& source) {
    std::size_t n = 0;
    // Testing the bound first keeps n at 19 or less, so the final zero always fits.
    while (n < TAILLE_NOM - 1 && source[n] != 0) {
        destination[n] = source[n];
        ++n;
    }
    destination[n] = 0;
}
