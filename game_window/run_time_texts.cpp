#include "game_window/run_time_texts.h"

#include "game_window/form1.h"

namespace {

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
constexpr Textes ORDINATEUR_BLANC = {"Ordinateur blanc",  "Computer white",
                                     "Computer wit",      "Computador brancas",
                                     "Ordenador blancas", "Calcolatore blanco"};
constexpr Textes TOUR_JOUEUR = {"Joueur joue",  "Player's turn",  "Speler aan zet",
                                "Jogador joga", "Jugador juegue", "Tocca al giocatore"};
constexpr Textes TOUR_ORDINATEUR = {"Ordinateur joue", "Computer's turn",  "Computer aan zet",
                                    "Computador joga", "Ordenador juegue", "Tocca al calcolatore"};
constexpr Textes ENTRAINEMENT = {"Entraînement", "Training",      "Training",
                                 "Treino",       "Entrenamiento", "Allenamento"};

constexpr Textes AIDE_DOCUMENTATION = {"Quorel.hlp",   "Quorel_e.hlp",  "Quorel_nl.hlp",
                                       "Quorel_p.hlp", "Quorel_es.hlp", "Quorel_e.hlp"};
constexpr Textes AIDE_REGLES = {"Rquorel_f.hlp", "Rquorel_e.hlp", "Rquorel_nl.hlp",
                                "Rquorel_p.hlp", "Rquorel_e.hlp", "Rquorel_e.hlp"};
constexpr int ANGLAIS = 1;

int borne(int langue) {
    return langue >= 0 && langue < NB_LANGUES ? langue : 0;
}

bool dans_une_langue(const Textes& textes, const std::string& caption) {
    for (const char* t : textes)
        if (caption == t) return true;
    return false;
}

// The help commands start from the English file, which stays when no language is checked.
int langue_de_l_aide(int langue) {
    return langue >= 0 && langue < NB_LANGUES ? langue : ANGLAIS;
}

}  // namespace

int langue_du_texte(const TForm1& form) {
    return borne(form.langue_cochee());
}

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

bool est_texte_tour_ordinateur(const std::string& caption) {
    return dans_une_langue(TOUR_ORDINATEUR, caption);
}

bool est_texte_ordinateur_blanc(const std::string& caption) {
    return dans_une_langue(ORDINATEUR_BLANC, caption);
}

const char* fichier_aide_documentation(int langue) {
    return AIDE_DOCUMENTATION[langue_de_l_aide(langue)];
}

const char* fichier_aide_regles(int langue) {
    return AIDE_REGLES[langue_de_l_aide(langue)];
}
