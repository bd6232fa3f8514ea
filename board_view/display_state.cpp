#include "board_view/display_state.h"

TDamier damier_affiche{BORD};
uint8_t damier_inverse = 0;
uint8_t numeros_affiches = 0;
uint8_t style_damier = 0;
int32_t clic_en_attente = 0, clic_x = 0, clic_y = 0;
