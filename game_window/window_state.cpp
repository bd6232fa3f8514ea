#include "game_window/window_state.h"

#include "board_view/display_state.h"
#include "engine/position.h"
#include "engine/search_driver.h"

uint8_t relance_ordinateur = 0;
uint8_t forcer_ordinateur = 0;
uint8_t sans_reflexion = 0;
uint8_t session_apprentissage = 0;
uint8_t fin_programme = 0;
uint8_t saisie_position = 0;
int16_t piece_a_placer = 0;
uint8_t adversaire_ordinateur = 1;

uint8_t trait_final = 0;
int16_t piece_en_main = 0;
uint8_t saisie_etapes = 0;
uint32_t nb_coups_legaux = 0;
uint8_t rejouer_lecon = 0;
int32_t resultat_partie = 0;

int32_t classement_blanc = 0, classement_noir = 0;
int32_t indice_joueur_blanc = 0, indice_joueur_noir = 0;

int32_t debut_tour_blanc = 0, debut_tour_noir = 0;
int32_t temps_tour = 0;
int32_t cumul_blanc = 0, cumul_noir = 0;

std::string chemin_travail;

uint8_t marque_depart = 0, marque_arrivee = 0;
std::array<int32_t, NB_FICHES> materiel_par_coup{};

const TDamier& damier_de_la_partie() {
    return recherche_en_cours ? damier_affiche : position.damier;
}
