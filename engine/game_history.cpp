/*
 * Holds the record array of the game and copies the live state (board, clocks, names, computer's
 * colour) into or out of the record that coup_courant selects, so the caller sets that index
 * first.
 */
#include "engine/game_history.h"

#include <algorithm>

#include "engine/move_lists.h"
#include "engine/position.h"

std::array<TFichePartie, NB_FICHES> historique{};

bool memoriser_position() {
    if (coup_courant < 0 || coup_courant > DERNIERE_FICHE_PARTIE) return false;
    TFichePartie& fiche = historique[coup_courant];
    // Square 0 of damier is skipped: square q lands in cases[q - 1].
    std::copy(position.damier.begin() + 1, position.damier.end(), fiche.cases.begin());
    fiche.depart = case_depart;
    fiche.arrivee = case_arrivee;
    fiche.nb_prises = position.prises_max;
    fiche.temps_blanc = horloges.temps_blanc;
    fiche.temps_noir = horloges.temps_noir;
    fiche.ordinateur_noir = ordinateur_noir;
    copier_nom(fiche.nom_noir, nom_joueur_noir);
    copier_nom(fiche.nom_blanc, nom_joueur_blanc);
    return true;
}

bool restaurer_position() {
    if (coup_courant < 0 || coup_courant >= NB_FICHES) return false;
    const TFichePartie& fiche = historique[coup_courant];
    std::copy(fiche.cases.begin(), fiche.cases.end(), position.damier.begin() + 1);
    horloges.temps_blanc = fiche.temps_blanc;
    horloges.temps_noir = fiche.temps_noir;
    // Minutes and seconds are derived from the total: 125 seconds gives 2 and 5.
    horloges.minutes_blanc = fiche.temps_blanc / 60;
    horloges.secondes_blanc = fiche.temps_blanc % 60;
    horloges.minutes_noir = fiche.temps_noir / 60;
    horloges.secondes_noir = fiche.temps_noir % 60;
    ordinateur_noir = fiche.ordinateur_noir;
    copier_nom(nom_joueur_noir, fiche.nom_noir);
    copier_nom(nom_joueur_blanc, fiche.nom_blanc);
    return true;
}
