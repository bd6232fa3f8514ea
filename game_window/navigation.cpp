// The five commands that move in the game record. Each runs some steps of one sequence, in the
// order of that sequence; the table of which is in each command. A rated match cannot be
// replayed: the commands do nothing while it runs, whichever way they are reached.
#include "game_window/navigation.h"

#include "board_view/display_state.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/position.h"
#include "engine/search_clock.h"
#include "game_window/clocks.h"
#include "game_window/engine_commands.h"
#include "game_window/form1.h"
#include "game_window/move_list.h"
#include "game_window/window_state.h"

namespace {

bool match_en_cours() {
    return etat_match == 1;
}

// Step 4: the last line complete at the current half-move (-1 clears it).
void selectionner_ligne(TForm1& form) {
    form.ui.ListBox1.set_item_index(lignes_completes(coup_courant) - 1);
}

// Step 5: the names shown go into the record reached, so the restore keeps them.
void porter_noms(TForm1& form) {
    form.ui.Edit2.set_text(form.ui.Nom_blanc.caption());
    form.ui.Edit3.set_text(form.ui.Nom_noir.caption());
    form.OKjoueurClick(form);
}

// Steps 6 and 7.
void montrer_fiche(TForm1& form) {
    restaurer_position();
    affichage.damier_affiche = position.damier;
    form.placer_pions();
}

// Step 8.
void reprendre_cumuls() {
    fenetre.cumul_blanc = horloges.temps_blanc;
    fenetre.cumul_noir = horloges.temps_noir;
}

// Step 10.
void annuler_saisie() {
    fenetre.piece_en_main = 0;
    fenetre.saisie_etapes = 0;
}

// Step 12; play goes on from the position reached.
void nouveau_tour(TForm1& form) {
    fenetre.debut_tour_noir = heure_secondes();
    fenetre.debut_tour_blanc = heure_secondes();
    reprendre_jeu(form);
}

// Steps 13 and 14.
void recompter(TForm1& form) {
    compter_pions(form);
    fenetre.sans_reflexion = 1;
}

uint8_t autre(uint8_t camp) {
    return camp == BLANC ? NOIR : BLANC;
}

// Steps 3 to 12 of one half-move back (-1) or forward (+1).
void un_demi_coup(TForm1& form, int sens) {
    coup_courant += sens;
    selectionner_ligne(form);
    porter_noms(form);
    montrer_fiche(form);
    reprendre_cumuls();
    trait = autre(trait);
    annuler_saisie();
    montrer_horloges(form);
    nouveau_tour(form);
}

}  // namespace

uint8_t trait_apres(int32_t h, uint8_t sinon) {
    if (dernier_coup < 1) return sinon;
    const TFichePartie& premier = historique[1];
    if (premier.arrivee < 1 || premier.arrivee > NB_CASES) return sinon;
    const uint8_t piece = premier.cases[premier.arrivee - 1];
    if (piece < PION_BLANC || piece > DAME_NOIRE) return sinon;
    const uint8_t camp = piece >= PION_NOIR ? NOIR : BLANC;
    return h % 2 == 0 ? camp : autre(camp);
}

// Steps 1, 3-15; at half-move 0 only 13-15.
void TForm1::reprise(Component&) {
    if (match_en_cours()) return;
    abandonner_recherche();
    commande_moteur([this] {
        if (coup_courant > 0) un_demi_coup(*this, -1);
        recompter(*this);
        calcul_en_cours = 0;
    });
}

// Steps 1-14; at the last recorded half-move only 13-14, and the computer's search or move
// goes on: nothing moves forward.
void TForm1::avancer(Component&) {
    if (match_en_cours()) return;
    if (coup_courant >= dernier_coup) {
        recompter(*this);
        return;
    }
    abandonner_recherche();
    commande_moteur([this] {
        if (coup_courant < dernier_coup) {
            etat_match = 0;
            un_demi_coup(*this, +1);
        }
        recompter(*this);
    });
}

// Steps 1-3, 10, 5-7, 9, 12-14, with both clocks shown at zero.
void TForm1::revenir_debut(Component&) {
    if (match_en_cours()) return;
    abandonner_recherche();
    commande_moteur([this] {
        etat_match = 0;
        coup_courant = 0;
        annuler_saisie();
        porter_noms(*this);
        montrer_fiche(*this);
        trait = trait_apres(0, trait);
        horloges.minutes_blanc = horloges.secondes_blanc = 0;
        horloges.minutes_noir = horloges.secondes_noir = 0;
        montrer_horloges(*this);
        nouveau_tour(*this);
        recompter(*this);
    });
}

// Steps 1-3, 5-7, 9-14. At the last recorded half-move, while the computer thinks or shows its
// move, there is nothing to reach: it goes on, and only the counts and pondering change.
void TForm1::Aller_fin(Component&) {
    if (match_en_cours()) return;
    if (coup_courant >= dernier_coup && calcul_en_cours == 1) {
        recompter(*this);
        return;
    }
    abandonner_recherche();
    commande_moteur([this] {
        etat_match = 0;
        coup_courant = dernier_coup;
        porter_noms(*this);
        montrer_fiche(*this);
        trait = trait_apres(dernier_coup, fenetre.trait_final);
        reprendre_cumuls();
        annuler_saisie();
        montrer_horloges(*this);
        nouveau_tour(*this);
        recompter(*this);
    });
}

// Steps 1, 3, 6, 7, the piece in hand of 10, and 11. The side to move stays, and so does the
// computer's turn: a search abandoned here starts again from the move reached.
void TForm1::revenir_n(Component&) {
    if (match_en_cours()) return;
    const int ligne = ui.ListBox1.item_index();
    if (ligne < 0) return;
    const bool tour_ordinateur = calcul_en_cours == 1 && !ui.Humaincontrehumain1.checked();
    abandonner_recherche();
    commande_moteur([this, ligne, tour_ordinateur] {
        if (tour_ordinateur) passer_main_ordinateur();
        const int32_t cible = demi_coup_de_la_ligne(ligne, coup_courant);
        // The list may hold a line beyond the record when the record was cut short.
        if (cible > dernier_coup) return;
        coup_courant = cible;
        montrer_fiche(*this);
        fenetre.piece_en_main = 0;
        montrer_horloges(*this);
    });
}
