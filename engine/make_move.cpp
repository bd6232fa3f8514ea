#include "engine/make_move.h"

#include "engine/board.h"
#include "engine/evaluation.h"
#include "engine/move_generation.h"
#include "engine/position_keys.h"
#include "engine/search_data.h"
#include "engine/search_state.h"

namespace {

constexpr int NB_RANGEES_PROMOTION = 6;

void basculer_cle(uint8_t code, int s) {
    const int k = 72 * code + s;
    cles_position[0] ^= tables_cles[0][k];
    cles_position[1] ^= tables_cles[1][k];
}

bool est_pion(uint8_t code) {
    return code == PION_BLANC || code == PION_NOIR;
}
bool est_blanc(uint8_t code) {
    return code == PION_BLANC || code == DAME_BLANCHE;
}
// The men tables are written as seen by Black: a white man reads the mirrored square.
int indice_pion(uint8_t code, int s) {
    return code == PION_BLANC ? miroir(s) : s;
}
// +1 for a piece of the root side, -1 for the opponent's.
int signe(uint8_t code) {
    return est_blanc(code) == (cote_racine == BLANC) ? 1 : -1;
}

struct TCompteursCote {
    std::array<uint8_t, 5>& zones;
    int8_t& centre;
};
TCompteursCote compteurs_de(uint8_t code) {
    if (signe(code) > 0) return {zones_cote, centre_cote};
    return {zones_adverse, centre_adverse};
}

void deplacer_terme(uint8_t code, int f, int t) {
    const int sg = signe(code);
    if (!est_pion(code)) {
        score_tables += sg * (table_dames[t] - table_dames[f]);
        return;
    }
    const int a = indice_pion(code, f), b = indice_pion(code, t);
    score_tables += sg * (table_pions_active[b] - table_pions_active[a]);
    score_tempo += sg * (rangs[b] - rangs[a]);
    TCompteursCote c = compteurs_de(code);
    --c.zones[zone_case[a]];
    ++c.zones[zone_case[b]];
    c.centre = static_cast<int8_t>(c.centre + poids_centre[b] - poids_centre[a]);
}

void retirer_prise(int q) {
    const uint8_t code = damier[q];
    basculer_cle(code, q);
    const int sg = signe(code);
    if (est_pion(code)) {
        const int a = indice_pion(code, q);
        score_tables -= sg * table_pions_active[a];
        score_tempo -= sg * rangs[a];
        TCompteursCote c = compteurs_de(code);
        --c.zones[zone_case[a]];
        c.centre = static_cast<int8_t>(c.centre - poids_centre[a]);
        bilan_materiel -= sg;
    } else {
        score_tables -= sg * table_dames[q];
        bilan_materiel -= 3 * sg;
    }
    --nb_pieces[code];
    damier[q] = VIDE;
}

bool arrive_promotion(uint8_t code, int t) {
    if (code == PION_BLANC) return t <= NB_RANGEES_PROMOTION;
    if (code == PION_NOIR) return t > NB_CASES - NB_RANGEES_PROMOTION;
    return false;
}

void couronner(uint8_t code, int t) {
    const bool blanc = code == PION_BLANC;
    const uint8_t dame = blanc ? DAME_BLANCHE : DAME_NOIRE;
    const int sg = signe(code);
    --nb_pieces[code];
    // The ranges go with the colour of the man although bilan_materiel counts for the root side.
    const bool bilan_ok = blanc ? (bilan_materiel >= 0 && bilan_materiel <= 4)
                                : (bilan_materiel >= -4 && bilan_materiel <= 0);
    if (nb_pieces[dame] == 0 && bilan_ok &&
        profondeur_noeud - extensions_prises[profondeur_noeud] - ajustement_racine >
            profondeur_iteration - 2)
        extension_promotion = 2;
    score_tables += sg * (table_dames[t] - table_pions_active[indice_pion(code, t)]);
    damier[t] = dame;
    bilan_materiel += 2 * sg;
    ++nb_pieces[dame];
}

}  // namespace

void jouer_coup(int index) {
    const TCoup& coup = liste_coups[profondeur_noeud][index];
    const int f = coup.depart, t = coup.arrivee;
    const uint8_t code = damier[f];
    basculer_cle(code, f);
    deplacer_terme(code, f, t);
    damier[f] = VIDE;
    // The jumped pieces leave after the piece has left its square and before it lands.
    for (int k = 0; k < nb_prises_coup; ++k) retirer_prise(coup.prises[k]);
    damier[t] = code;
    damier[0] = BORD;
    if (arrive_promotion(code, t)) couronner(code, t);
    basculer_cle(damier[t], t);
    derniere_arrivee = static_cast<uint8_t>(t);
}
