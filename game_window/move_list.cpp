#include "game_window/move_list.h"

#include <cstdio>
#include <string>

#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "game_window/form1.h"
#include "game_window/window_state.h"

namespace {

std::string demi_coup(uint8_t depart, bool prise, uint8_t arrivee) {
    return std::string(noms_cases[depart].data()) + (prise ? "x" : "-") +
           noms_cases[arrivee].data();
}

std::string demi_coup(const TFichePartie& f) {
    return demi_coup(f.depart, f.nb_prises != 0, f.arrivee);
}

// "%2d." and White's half-move; Black's follows after one blank when it is given.
std::string ligne(int numero, const std::string& blanc, const std::string* noir = nullptr) {
    char debut[16];
    std::snprintf(debut, sizeof debut, "%2d.", numero);
    return debut + blanc + (noir ? " " + *noir : "");
}

}  // namespace

void ecrire_coup(TForm1& form, uint8_t arrivee) {
    ListBox& liste = form.ui.ListBox1;
    if (dernier_coup <= 1) liste.clear();
    const std::string celui_ci = demi_coup(case_depart, position.prises_max > 0, arrivee);
    int k;
    std::string texte;
    if (coup_courant % 2 == 1) {
        k = coup_courant / 2;
        texte = ligne(k + 1, celui_ci) + " ";
    } else {
        k = coup_courant / 2 - 1;
        texte = ligne(coup_courant / 2, demi_coup(historique[coup_courant - 1]), &celui_ci);
    }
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
    for (int j = 2; j <= dernier_coup; j += 2) {
        const std::string noir = demi_coup(historique[j]);
        coups.add(ligne(j / 2, demi_coup(historique[j - 1]), &noir));
    }
    if (dernier_coup % 2 == 1)
        coups.add(ligne((dernier_coup + 1) / 2, demi_coup(historique[dernier_coup])));
    coups.set_item_index(coups.count() - 1);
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
    ecrire_coup(form, coup.arrivee);
}
