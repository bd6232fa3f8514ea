// The move list: one line per move number, White's half-move then Black's.
#include <cstdio>
#include <string>

#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_lists.h"
#include "game_window/form1.h"

namespace {

std::string demi_coup(uint8_t depart, bool prise, uint8_t arrivee) {
    return std::string(noms_cases[depart].data()) + (prise ? "x" : "-") +
           noms_cases[arrivee].data();
}

}  // namespace

void ecrire_coup(TForm1& form, uint8_t arrivee) {
    ListBox& liste = form.liste("ListBox1");
    if (dernier_coup <= 1) liste.clear();
    char numero[16];
    int k;
    std::string texte;
    if (coup_courant % 2 == 1) {
        k = coup_courant / 2;
        std::snprintf(numero, sizeof numero, "%2d.", k + 1);
        texte = numero + demi_coup(case_depart, prises_max > 0, arrivee) + " ";
    } else {
        k = coup_courant / 2 - 1;
        const TFichePartie& blanc = historique[coup_courant - 1];
        std::snprintf(numero, sizeof numero, "%2d.", coup_courant / 2);
        texte = numero + demi_coup(blanc.depart, blanc.nb_prises != 0, blanc.arrivee) + " " +
                demi_coup(case_depart, prises_max > 0, arrivee);
    }
    if (liste.count() > k)
        liste.set_line(k, texte);
    else
        liste.add(texte);
    while (liste.count() > k + 1) liste.remove(liste.count() - 1);
    liste.set_item_index(k);
}
