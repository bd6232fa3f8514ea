// The two players' names: on the name labels, in the game state and in the game record.
#pragma once

#include <string>

class TForm1;

constexpr const char* NOM_ORDINATEUR = "Quorel";

// Shows both names (the 3D panels with " : ") and keeps them, at most 19 characters each, in
// nom_joueur_blanc, nom_joueur_noir and the record of the current half-move.
void nommer_joueurs(TForm1& form, const std::string& blanc, const std::string& noir);
// The side whose kept name is the computer's (BLANC or NOIR); -1 when neither or both are.
int camp_du_nom_ordinateur();
// Shows the names kept in nom_joueur_blanc and nom_joueur_noir, as a game read from a file
// brings them.
void montrer_noms_gardes(TForm1& form);
