#include "engine/make_move.h"

#include "engine/board.h"
#include "engine/board_masks.h"
#include "engine/game_phase.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/position_keys.h"
#include "engine/running_terms.h"
#include "engine/search_data.h"
#include "engine/search_state.h"

namespace {

// Adds or removes piece `code` on square s in both key halves (XOR is its own inverse).
void basculer_cle(uint8_t code, int s) {
    position.cles_position[0] ^= tables_cles[0][indice_cle(code, s)];
    position.cles_position[1] ^= tables_cles[1][indice_cle(code, s)];
}

bool est_pion(uint8_t code) {
    return code == PION_BLANC || code == PION_NOIR;
}
// +1 for a piece of the root side, -1 for the opponent's.
int signe(uint8_t code) {
    return cote_piece(code) == calcul.cote_racine ? 1 : -1;
}

void retirer_prise(int q) {
    const uint8_t code = position.damier[q];
    basculer_cle(code, q);
    TTermesCourants& t = position.termes_courants;
    if (est_pion(code)) {
        compter_pion(t, calcul.cote_racine, -1, code, q);
        t.bilan_materiel -= signe(code);
    } else {
        compter_dame(t, calcul.cote_racine, -1, code, q, table_dames);
        t.bilan_materiel -= 3 * signe(code);
    }
    --position.nb_pieces[code];
    basculer_masques(code, q);
    position.damier[q] = VIDE;
}

bool arrive_promotion(uint8_t code, int t) {
    return piece_a_l_arrivee(code, t) != code;
}

// The crowned piece keeps counting as the man that arrived in the tempo, zone and centre terms
// until the next search recounts them.
void couronner(uint8_t code, int t) {
    const bool blanc = code == PION_BLANC;
    const uint8_t dame = blanc ? DAME_BLANCHE : DAME_NOIRE;
    TTermesCourants& termes = position.termes_courants;
    --position.nb_pieces[code];
    // The ranges go with the colour of the man although the balance counts for the root side.
    const int32_t b = termes.bilan_materiel;
    const bool bilan_ok = blanc ? b >= 0 && b <= 4 : b >= -4 && b <= 0;
    if (position.nb_pieces[dame] == 0 && bilan_ok &&
        listes.profondeur_noeud - calcul.extensions_prises[listes.profondeur_noeud] -
                position.ajustement_racine >
            calcul.profondeur_iteration - 2)
        position.extension_promotion = 2;
    termes.score_tables +=
        signe(code) * (table_dames[t] - table_pions_active[indice_pion(code, t)]);
    position.damier[t] = dame;
    termes.bilan_materiel += 2 * signe(code);
    ++position.nb_pieces[dame];
}

}  // namespace

void jouer_coup(uint32_t index) {
    const TCoup& coup = liste_coups[listes.profondeur_noeud][index];
    const int f = coup.depart, t = coup.arrivee;
    const uint8_t code = position.damier[f];
    basculer_cle(code, f);
    if (est_pion(code)) {
        compter_pion(position.termes_courants, calcul.cote_racine, -1, code, f);
        compter_pion(position.termes_courants, calcul.cote_racine, 1, code, t);
    } else {
        compter_dame(position.termes_courants, calcul.cote_racine, -1, code, f, table_dames);
        compter_dame(position.termes_courants, calcul.cote_racine, 1, code, t, table_dames);
    }
    basculer_masques(code, f);
    position.damier[f] = VIDE;
    // The jumped pieces leave after the piece has left its square and before it lands.
    for (int k = 0; k < position.nb_prises_coup; ++k) retirer_prise(coup.prises[k]);
    position.damier[t] = code;
    position.damier[0] = BORD;
    if (arrive_promotion(code, t)) couronner(code, t);
    basculer_cle(position.damier[t], t);
    basculer_masques(position.damier[t], t);
    derniere_arrivee = static_cast<uint8_t>(t);
}
