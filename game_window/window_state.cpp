/*
 * Holds the shared window state and picks the displayed board while a search runs.
 */
#include "game_window/window_state.h"

#include "board_view/display_state.h"
#include "engine/position.h"
#include "engine/search_driver.h"

TEtatFenetre fenetre;

const TDamier& damier_de_la_partie() {
    return recherche_en_cours ? affichage.damier_affiche : position.damier;
}
