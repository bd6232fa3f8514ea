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

// The game analysis: the two legends of the analysis window's list, and one line per analysed
// half-move, for the analysis window or for the main window's list ListBox6.
const char* legende_attente_analyse(int langue);
const char* legende_score_analyse(int langue);
struct TLigneAnalyse {
    int numero;
    const char* joue_depart;
    const char* joue_arrivee;
    int score;
    const char* meilleur_depart;
    const char* meilleur_arrivee;
    int score_meilleur;
};
enum class ListeAnalyse { fenetre_analyse, ListBox6 };
std::string ligne_analyse(int langue, ListeAnalyse liste, bool noir, const TLigneAnalyse& ligne);

// Help files; a language of -1 (no language item checked) takes the English ones.
const char* fichier_aide_documentation(int langue);
const char* fichier_aide_regles(int langue);
