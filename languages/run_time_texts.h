// Texts the game writes while it runs, in the six languages: the status panels of the position
// setup, the training word, the legends and lines of the game analysis, the help files. A site
// writes the text of the language whose menu item is checked (langue_du_texte); the caption
// sets compare the status panels' captions with these very texts when the language changes.
#pragma once

#include <array>
#include <span>
#include <string>

#include "languages/language.h"

// Status panels: the orientation of the board, whose turn it is, the computer's colour.
inline constexpr Textes ORIENTATION_DROITE = {"Blancs:Bas->Haut",   "White:Down->Up",
                                              "Wit:Beneden->Boven", "Br.:Embaixo->Acima",
                                              "Bl.:Abajo->Arriba",  "Bl.:Bianco:Giù->Su"};
inline constexpr Textes ORIENTATION_INVERSE = {"Blancs:Haut->Bas",   "White:Up->Down",
                                               "Wit:Boven->Beneden", "Br.:Acima->Embaixo",
                                               "Bl.:Arriba->Abajo",  "Bl.:Bianco:Su->Giù"};
inline constexpr Textes TOUR_JOUEUR = {"Joueur joue",  "Player's turn",  "Speler aan zet",
                                       "Jogador joga", "Jugador juegue", "Tocca al giocatore"};
inline constexpr Textes TOUR_ORDINATEUR = {"Ordinateur joue",  "Computer's turn",
                                           "Computer aan zet", "Computador joga",
                                           "Ordenador juegue", "Tocca al calcolatore"};
inline constexpr Textes ORDINATEUR_NOIR = {"Ordinateur noir",  "Computer black",
                                           "Computer zwart",   "Computador pretas",
                                           "Ordenador negras", "Calcolatore nero"};
inline constexpr Textes ORDINATEUR_BLANC = {"Ordinateur blanc",  "Computer white",
                                            "Computer wit",      "Computador brancas",
                                            "Ordenador blancas", "Calcolatore blanco"};

// The mode panel outside a rated match (a match shows "Match" in every language).
inline constexpr Textes ENTRAINEMENT = {"Entraînement", "Training",      "Training",
                                        "Treino",       "Entrenamiento", "Allenamento"};

// A status panel and the texts of its two states.
struct TPanneauEtat {
    const char* panneau;
    std::array<const Textes*, 2> etats;
};
inline constexpr std::array<TPanneauEtat, 3> PANNEAUX_ETAT = {{
    {"Bas_Haut", {&ORIENTATION_DROITE, &ORIENTATION_INVERSE}},
    {"Couleurjoue", {&TOUR_JOUEUR, &TOUR_ORDINATEUR}},
    {"Couleurordi", {&ORDINATEUR_NOIR, &ORDINATEUR_BLANC}},
}};

const char* texte_orientation(int langue, bool inverse);
const char* texte_tour(int langue, bool ordinateur);
const char* texte_couleur_ordinateur(int langue, bool noir);
// Whether a caption is that state's text in any language: the setup panels tell their state
// by their caption, whatever language wrote it.
bool est_texte_tour_ordinateur(const std::string& caption);
bool est_texte_ordinateur_blanc(const std::string& caption);

const char* texte_entrainement(int langue);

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

// Help files, bare names; a language of -1 (no language item checked) takes the English ones.
const char* fichier_aide_documentation(int langue);
const char* fichier_aide_regles(int langue);
