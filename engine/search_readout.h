// The search read-out in the game window: depth, nodes, time, score, move number and the
// principal variation.
#pragma once

#include <string>

// Rewrites the read-out. Outside pondering it also refreshes temps_ecoule and shows the clock.
void afficher_reflexion(int score);

// Appends a line at the end of the read-out.
void ajouter_ligne_calcul(const std::string& texte);
