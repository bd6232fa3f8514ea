// The driver's own copy of the root list, so that the index it returns always names a move of
// the list it searched, whatever ran inside its message pumping.
#pragma once

// Taken by the root node after each generation of the root list.
void memoriser_liste_racine();
void oublier_liste_racine();
// Puts the last copy back into liste_coups[1], nb_coups[1] and prises_max, if there is one.
void restaurer_liste_racine();
