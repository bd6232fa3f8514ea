/*
 * Holds the display state shared by painting and click handling, and recognises a click on a move
 * just played.
 */
#include "board_view/display_state.h"

#include "board_view/tile_positions.h"
#include "engine/game_settings.h"

TEtatAffichage affichage;

// position_ecran turns the clicked position back into a square, which relies on the mirror being
// its own inverse.
bool clic_sur_coup_joue(int x, int y) {
    const int position = position_du_clic_2d(x, y);
    return calcul_en_cours == 1 && position != 0 && affichage.arrivee_au_ramassage != 0 &&
           position_ecran(position, affichage.damier_inverse != 0) ==
               affichage.arrivee_au_ramassage;
}
