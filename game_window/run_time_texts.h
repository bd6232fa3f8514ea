// Texts the game window writes while it runs, in the six languages (0 French to 5 Italian).
#pragma once

class TForm1;

// The language of the checked language item (French when none is).
int langue_du_texte(const TForm1& form);

const char* texte_orientation(int langue, bool inverse);
const char* texte_couleur_ordinateur(int langue, bool noir);
const char* texte_entrainement(int langue);
