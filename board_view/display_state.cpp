#include "board_view/display_state.h"

TEtatAffichage affichage;
