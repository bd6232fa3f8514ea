#include "game_window/move_list.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "game_window/form1.h"
#include "game_window/navigation.h"
#include "game_window/window_state.h"

namespace {

// White's place on line 0 of a game that Black began. It is as wide as a half-move and does not
// begin with a blank, so that the text reader finds no half-move there and Black's in its place.
constexpr const char* PLACE_VIDE = "…    ";

std::string demi_coup(const TFichePartie& f) {
    return std::string(noms_cases[f.depart].data()) + (f.nb_prises != 0 ? "x" : "-") +
           noms_cases[f.arrivee].data();
}

// 1 when Black made the game's first half-move: every half-move then stands one place further
// on in the list, after White's empty place on line 0.
int32_t decalage() {
    return trait_apres(0, BLANC) == NOIR ? 1 : 0;
}

bool demi_coup_blanc(int32_t h) {
    return (h + decalage()) % 2 == 1;
}

int32_t nb_lignes(int32_t n) {
    return n < 1 ? 0 : ligne_du_demi_coup(n) + 1;
}

// Line k as half-moves 1 to n of the record fill it: "%2d.", White's half-move and, when n
// reaches it, Black's after one blank.
std::string ligne(int32_t k, int32_t n) {
    const int32_t blanc = 2 * k + 1 - decalage();
    char numero[16];
    std::snprintf(numero, sizeof numero, "%2d.", k + 1);
    std::string texte(numero);
    texte += blanc >= 1 ? demi_coup(historique[blanc]) : PLACE_VIDE;
    if (blanc + 1 <= n) texte.append(" ").append(demi_coup(historique[blanc + 1]));
    return texte;
}

}  // namespace

int32_t ligne_du_demi_coup(int32_t h) {
    return (h - 1 + decalage()) / 2;
}

int32_t lignes_completes(int32_t h) {
    return (h + decalage()) / 2;
}

int32_t demi_coup_de_la_ligne(int32_t ligne, int32_t h) {
    const int32_t avant = std::max(2 * ligne - decalage(), 0);
    return avant % 2 == h % 2 ? avant : avant + 1;
}

void ecrire_coup(TForm1& form) {
    ListBox& liste = form.ui.ListBox1;
    if (dernier_coup <= 1) liste.clear();
    const int32_t k = ligne_du_demi_coup(coup_courant);
    // A line that waits for Black's reply ends in a blank.
    const std::string texte = ligne(k, coup_courant) + (demi_coup_blanc(coup_courant) ? " " : "");
    if (liste.count() > k)
        liste.set_line(k, texte);
    else
        liste.add(texte);
    while (liste.count() > k + 1) liste.remove(liste.count() - 1);
    liste.set_item_index(k);
}

void reconstruire_liste(TForm1& form) {
    ListBox& coups = form.ui.ListBox1;
    coups.clear();
    for (int32_t k = 0; k < nb_lignes(dernier_coup); ++k) coups.add(ligne(k, dernier_coup));
    coups.set_item_index(coups.count() - 1);
}

std::vector<std::string> lignes_jusqu_au_coup(const ListBox& coups, int32_t n) {
    std::vector<std::string> lignes;
    for (int i = 0; i < std::min(nb_lignes(n), coups.count()); ++i) lignes.push_back(coups.line(i));
    // Black's reply to White's half-move n comes after n.
    if (!lignes.empty() && demi_coup_blanc(n)) {
        std::string& derniere = lignes.back();
        derniere.erase(std::min(derniere.size(), derniere.find(' ', derniere.find('.'))));
    }
    return lignes;
}

void noter_coup_joue(TForm1& form, const TCoup& coup) {
    trait = trait == BLANC ? NOIR : BLANC;
    fenetre.trait_final = trait;
    noter_demi_coup(form, coup);
}

void noter_demi_coup(TForm1& form, const TCoup& coup) {
    ++coup_courant;
    dernier_coup = coup_courant;
    case_depart = coup.depart;
    case_arrivee = coup.arrivee;
    position.prises_max = coup.nb_prises;
    memoriser_position();
    ecrire_coup(form);
}
