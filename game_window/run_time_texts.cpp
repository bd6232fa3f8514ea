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
constexpr Textes ENTRAINEMENT = {"Entraînement", "Training",      "Training",
                                 "Treino",       "Entrenamiento", "Allenamento"};

int borne(int langue) {
    return langue >= 0 && langue < NB_LANGUES ? langue : 0;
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
