// Texts the game window writes while it runs, in the six languages (0 French to 5 Italian).
#pragma once

#include <string>

class TForm1;

// The language of the checked language item (French when none is).
int langue_du_texte(const TForm1& form);

const char* texte_orientation(int langue, bool inverse);
const char* texte_couleur_ordinateur(int langue, bool noir);
const char* texte_entrainement(int langue);
// Who moves next, on the setup panel.
const char* texte_tour(int langue, bool ordinateur);
// Whether a caption is that text in any of the six languages: the setup panels tell their
// state by their caption, whatever language wrote it.
bool est_texte_tour_ordinateur(const std::string& caption);
bool est_texte_ordinateur_blanc(const std::string& caption);

// Help files; a language of -1 (no language item checked) takes the English ones.
const char* fichier_aide_documentation(int langue);
const char* fichier_aide_regles(int langue);
