/*
 * The flag recherche_en_cours decides whether a command runs at once or is queued behind a stop
 * request in arret_calcul.
 */
#include "game_window/engine_commands.h"

#include "engine/game_settings.h"
#include "engine/search_driver.h"

void commande_moteur(std::function<void()> commande) {
    if (!recherche_en_cours) {
        commande();
        return;
    }
    arret_calcul = 1;
    differer_commande(std::move(commande));
}

void abandonner_recherche() {
    arret_calcul = 1;
    calcul_abandonne = 1;
}
