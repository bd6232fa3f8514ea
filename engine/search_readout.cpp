/*
 * Rebuilds the search panel from scratch on each refresh: it clears the host's lines, then appends
 * new ones, so call order is display order. Figures come from the shared search state, and the
 * moves from row 1 of the principal variation table. While the engine ponders on the opponent's
 * time, the clock stays untouched and the time and speed lines are left out.
 */
#include "engine/search_readout.h"

#include <cstdarg>
#include <cstdio>

#include "engine/board.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/principal_variation.h"
#include "engine/search_clock.h"
#include "engine/search_state.h"

namespace {

constexpr int DEMI_COUPS_AFFICHES = 32;  // 16 lines of the principal variation

__attribute__((format(printf, 1, 2))) std::string formater(const char* modele, ...) {
    char ligne[128];
    va_list arguments;
    va_start(arguments, modele);
    std::vsnprintf(ligne, sizeof ligne, modele, arguments);
    va_end(arguments);
    return ligne;
}

const char* separateur(const TCoup& coup) {
    return coup.nb_prises > 0 ? "x" : "-";
}

}  // namespace

void ajouter_ligne_calcul(const std::string& texte) {
    host().add_search_line(texte);
}

void afficher_reflexion(int score) {
    const bool sur_temps_adverse = reflexion_adverse != 0;
    if (!sur_temps_adverse) {
        temps_ecoule = heure_secondes() - base_horloge;
        host().show_clock(temps_ecoule);
    }
    host().clear_search_lines();
    ajouter_ligne_calcul(
        formater("Profondeur : %5d", static_cast<int>(calcul.profondeur_iteration)));
    ajouter_ligne_calcul(
        formater("Noeuds : %8llu", static_cast<unsigned long long>(calcul.nb_noeuds)));
    if (!sur_temps_adverse) {
        const int32_t t = temps_ecoule - temps_avant_coup;
        ajouter_ligne_calcul(formater("Temps : %6d s", static_cast<int>(t)));
        // Under one whole second there is no usable divisor, so a placeholder replaces the rate.
        ajouter_ligne_calcul(
            t == 0 ? std::string("Noeuds/s : //")
                   : formater("Noeuds/s : %8lld", static_cast<long long>(calcul.nb_noeuds) / t));
    }
    ajouter_ligne_calcul(formater("Score : %5d", score / 2));
    // Half-moves are paired into move numbers: coup_courant 0 and 1 give 1, 2 gives 2.
    ajouter_ligne_calcul(formater("Coups : %3d", static_cast<int>((coup_courant + 2) / 2)));

    const auto& ligne = variante[1];
    for (int i = 1; i <= DEMI_COUPS_AFFICHES && ligne[i].depart != 0; i += 2) {
        const TCoup& a = ligne[i];
        const TCoup& b = ligne[i + 1];
        // A variation of odd length ends with a lone move; stopping here keeps entries past the
        // zero terminator from being read.
        if (b.depart == 0) {
            ajouter_ligne_calcul(formater("%s %s %s", noms_cases[a.depart].data(), separateur(a),
                                          noms_cases[a.arrivee].data()));
            break;
        }
        ajouter_ligne_calcul(formater("%s %s %s , %s %s %s", noms_cases[a.depart].data(),
                                      separateur(a), noms_cases[a.arrivee].data(),
                                      noms_cases[b.depart].data(), separateur(b),
                                      noms_cases[b.arrivee].data()));
    }
}
