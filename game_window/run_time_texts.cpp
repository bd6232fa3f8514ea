/*
 * Supplies the captions, analysis lines and help file names that change with the language, from
 * tables indexed by the language number. It also works backwards: the setup commands learn whose
 * turn it is, or the computer's colour, by asking whether a panel's caption belongs to a given
 * table. Each table is therefore both the source of a caption and the key to recognise it.
 * Language numbers are brought into range before any lookup, with one fallback for texts and
 * another for help files.
 */
#include "game_window/run_time_texts.h"

#include <cstdio>

#include "game_window/form1.h"

namespace {

// The entries follow one order in each table: French, English, Dutch, Portuguese, Spanish,
// Italian. A table given fewer entries would still compile, its last ones being null pointers,
// which the lookups do not test for.
constexpr int NB_LANGUES = 6;
using Textes = const char* [NB_LANGUES];

constexpr Textes ORIENTATION_DROITE = {"Blancs:Bas->Haut",   "White:Down->Up",
                                       "Wit:Beneden->Boven", "Br.:Embaixo->Acima",
                                       "Bl.:Abajo->Arriba",  "Bl.:Bianco:Giù->Su"};
constexpr Textes ORIENTATION_INVERSE = {"Blancs:Haut->Bas",   "White:Up->Down",
                                        "Wit:Boven->Beneden", "Br.:Acima->Embaixo",
                                        "Bl.:Arriba->Abajo",  "Bl.:Bianco:Su->Giù"};
constexpr Textes ORDINATEUR_NOIR = {"Ordinateur noir",   "Computer black",   "Computer zwart",
                                    "Computador pretas", "Ordenador negras", "Calcolatore nero"};
// Change_couleur recognises these captions to know the computer's present colour, so no entry may
// also appear in ORDINATEUR_NOIR.
constexpr Textes ORDINATEUR_BLANC = {"Ordinateur blanc",  "Computer white",
                                     "Computer wit",      "Computador brancas",
                                     "Ordenador blancas", "Calcolatore blanco"};
constexpr Textes TOUR_JOUEUR = {"Joueur joue",  "Player's turn",  "Speler aan zet",
                                "Jogador joga", "Jugador juegue", "Tocca al giocatore"};
// Couleur_joue and Entrerpositionclick read the turn back from these texts. They must stay
// different from those of TOUR_JOUEUR, or the turn could no longer be told from the caption.
constexpr Textes TOUR_ORDINATEUR = {"Ordinateur joue", "Computer's turn",  "Computer aan zet",
                                    "Computador joga", "Ordenador juegue", "Tocca al calcolatore"};
constexpr Textes ENTRAINEMENT = {"Entraînement", "Training",      "Training",
                                 "Treino",       "Entrenamiento", "Allenamento"};

constexpr Textes AIDE_DOCUMENTATION = {"Quorel.hlp",   "Quorel_e.hlp",  "Quorel_nl.hlp",
                                       "Quorel_p.hlp", "Quorel_es.hlp", "Quorel_e.hlp"};
// Spanish and Italian both open the English rules, although Spanish has its own documentation file
// above.
constexpr Textes AIDE_REGLES = {"Rquorel_f.hlp", "Rquorel_e.hlp", "Rquorel_nl.hlp",
                                "Rquorel_p.hlp", "Rquorel_e.hlp", "Rquorel_e.hlp"};
constexpr int ANGLAIS = 1;

// The analysis has its own texts in French, Portuguese and (for the lines) Spanish; the other
// languages read the English ones.
constexpr Textes ATTENTE_ANALYSE = {
    "(ne pas prendre en compte le dernier coup et les premiers). Attendre quelques secondes - "
    "Analyse en cours",
    "(don't consider the last and the first moves). Wait a few second - Analysing",
    "(don't consider the last and the first moves). Wait a few second - Analysing",
    "(nao considerar a primeira nem a ultima linha). Espere alguns segundos- Analisando",
    "(don't consider the last and the first moves). Wait a few second - Analysing",
    "(don't consider the last and the first moves). Wait a few second - Analysing"};
constexpr Textes SCORE_ANALYSE = {
    "+100 gagne un pion ; -100 perd un pion ; * en début de ligne indique qu'il y avait un bien "
    "meilleur coup",
    "+100 wins a man ; -100 loses a man ; * at the begining means that there was a very better "
    "move",
    "+100 wins a man ; -100 loses a man ; * at the begining means that there was a very better "
    "move",
    "+100 ganha uma peça ; -100 perde uma peça ; * no começo significa que existia um lance "
    "melhor",
    "+100 wins a man ; -100 loses a man ; * at the begining means that there was a very better "
    "move",
    "+100 wins a man ; -100 loses a man ; * at the begining means that there was a very better "
    "move"};

// Every analysis format takes the same seven values in the same order: number, from, to, score,
// then best from, best to, best score. A translation may change the words but not the order or
// kind of the conversions.
constexpr const char* FENETRE_NOIR_EN =
    "%2d Black : played : %s-%s; score : %2d; best : %s-%s; score : %2d";
constexpr const char* FENETRE_BLANC_EN =
    "%2d White : played : %s-%s; score : %2d; best : %s-%s; score : %2d";
constexpr const char* LISTE_NOIR_EN = "%2d Black : %s-%s; score : %2d ; best : %s-%s; score : %2d";
constexpr const char* LISTE_BLANC_EN = "%2d White : %s-%s; score : %2d ; best : %s-%s; score : %2d";

constexpr Textes FENETRE_NOIR = {
    "%2d Noir : joué : %s-%s; score : %2d; meilleur : %s-%s; score : %2d",
    FENETRE_NOIR_EN,
    FENETRE_NOIR_EN,
    "%2d Pretas : jogou : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
    "%2d Negras : jogou : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d",
    FENETRE_NOIR_EN};
// The missing space before the colon is deliberate padding: "Blanc:" is as long as "Noir :", and
// "Brancas:" as "Pretas :", so the two colours' lines have prefixes of equal length.
constexpr Textes FENETRE_BLANC = {
    "%2d Blanc: joué : %s-%s; score : %2d; meilleur : %s-%s; score : %2d",
    FENETRE_BLANC_EN,
    FENETRE_BLANC_EN,
    "%2d Brancas: jogou : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
    "%2d Blancas: jogou : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d",
    FENETRE_BLANC_EN};
constexpr Textes LISTE_NOIR = {"%2d Noirs : %s-%s; score: %2d ; meilleur: %s-%s; score: %2d",
                               LISTE_NOIR_EN,
                               LISTE_NOIR_EN,
                               "%2d Pretas : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
                               "%2d Negras : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d",
                               LISTE_NOIR_EN};
constexpr Textes LISTE_BLANC = {"%2d Blancs: %s-%s; score: %2d ; meilleur: %s-%s; score: %2d",
                                LISTE_BLANC_EN,
                                LISTE_BLANC_EN,
                                "%2d Brancas: %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
                                "%2d Blancas: %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d",
                                LISTE_BLANC_EN};

// Any number outside 0 to 5 falls back to French: -1 and 6 both give 0, while 5 stays 5.
int borne(int langue) {
    return langue >= 0 && langue < NB_LANGUES ? langue : 0;
}

// Searches every language, not just the checked one, so a caption written before a language change
// is still recognised. The whole text must match exactly, case and accents included.
bool dans_une_langue(const Textes& textes, const std::string& caption) {
    for (const char* t : textes)
        if (caption == t) return true;
    return false;
}

// The help commands start from the English file, which stays when no language is checked.
int langue_de_l_aide(int langue) {
    // Differs from borne in its fallback: -1 gives 1, the English file, where the captions would
    // take French.
    return langue >= 0 && langue < NB_LANGUES ? langue : ANGLAIS;
}

}  // namespace

// The result is a valid index into each table, even when the form reports no checked language.
int langue_du_texte(const TForm1& form) {
    return borne(form.langue_cochee());
}

// The pointer leads to a string literal, so it stays valid for the whole run and the caller must
// not free it.
const char* texte_orientation(int langue, bool inverse) {
    return (inverse ? ORIENTATION_INVERSE : ORIENTATION_DROITE)[borne(langue)];
}

const char* texte_couleur_ordinateur(int langue, bool noir) {
    return (noir ? ORDINATEUR_NOIR : ORDINATEUR_BLANC)[borne(langue)];
}

const char* texte_entrainement(int langue) {
    return ENTRAINEMENT[borne(langue)];
}

const char* texte_tour(int langue, bool ordinateur) {
    return (ordinateur ? TOUR_ORDINATEUR : TOUR_JOUEUR)[borne(langue)];
}

// A caption found in no language counts as the player's turn. With "Joueur joue" this gives false,
// so Couleur_joue switches to texte_tour(0, true), "Ordinateur joue"; the next click finds that
// text here and switches back.
bool est_texte_tour_ordinateur(const std::string& caption) {
    return dans_une_langue(TOUR_ORDINATEUR, caption);
}

// False means black or any unknown text. From "Computer white" Change_couleur gets true and makes
// the computer black; from anything else it makes it white.
bool est_texte_ordinateur_blanc(const std::string& caption) {
    return dans_une_langue(ORDINATEUR_BLANC, caption);
}

const char* legende_attente_analyse(int langue) {
    return ATTENTE_ANALYSE[borne(langue)];
}

const char* legende_score_analyse(int langue) {
    return SCORE_ANALYSE[borne(langue)];
}

// For example, language 1, the analysis window, Black, number 7, played 19-23 with score 10, best
// 18-23 with score 20 gives " 7 Black : played : 19-23; score : 10; best : 18-23; score : 20".
std::string ligne_analyse(int langue, ListeAnalyse liste, bool noir, const TLigneAnalyse& l) {
    const bool fenetre = liste == ListeAnalyse::fenetre_analyse;
    // The list kind and the colour choose one of four tables; the language then chooses the format
    // inside it.
    const Textes& formats =
        fenetre ? (noir ? FENETRE_NOIR : FENETRE_BLANC) : (noir ? LISTE_NOIR : LISTE_BLANC);
    char texte[192];
    // The format is picked at run time, so the compiler cannot be relied on to check these
    // arguments against it: a change here must be made in all four tables. A line longer than 191
    // bytes is cut, not written past the buffer.
    std::snprintf(texte, sizeof texte, formats[borne(langue)], l.numero, l.joue_depart,
                  l.joue_arrivee, l.score, l.meilleur_depart, l.meilleur_arrivee, l.score_meilleur);
    return texte;
}

// Language 5 gives the same file as language 1, and so does -1 through the help fallback.
const char* fichier_aide_documentation(int langue) {
    return AIDE_DOCUMENTATION[langue_de_l_aide(langue)];
}

// Language 4 gives "Rquorel_e.hlp" from its own table entry, not through the fallback.
const char* fichier_aide_regles(int langue) {
    return AIDE_REGLES[langue_de_l_aide(langue)];
}
