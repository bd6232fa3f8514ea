/*
 * Derives the evaluation's running sums from the board and supplies the steps that update them
 * when a piece is added, removed or crowned. calculer_termes feeds each man to compter_pion and
 * each king to compter_dame, so a full rebuild uses the same arithmetic as the move-by-move
 * updates. The kings table depends on the piece counts and has to be rebuilt by
 * construire_table_dames when they should be taken into account anew.
 */
#include "engine/running_terms.h"

#include "engine/game_phase.h"
#include "engine/position.h"

TTableCases table_dames{};
uint8_t derniere_arrivee = 0;
uint8_t piece_racine = 0;

namespace {
constexpr int PAR_LIGNE = 6;
using TLigne = std::array<uint8_t, PAR_LIGNE>;

// A table given row by row (rows 1 to 12, positions 1 to 6 from the left as numbered).
template <typename F>
constexpr TTableCases par_lignes(F ligne) {
    TTableCases t{};
    // Square 8 gives row 7 / 6 + 1 = 2 and index 7 % 6 = 1, the second entry of that row. Entry 0
    // stays 0.
    for (int q = 1; q <= NB_CASES; ++q) t[q] = ligne((q - 1) / PAR_LIGNE + 1)[(q - 1) % PAR_LIGNE];
    return t;
}

constexpr TTableCases calculer_rangs() {
    TTableCases t{};
    for (int q = 1; q <= NB_CASES; ++q) t[q] = static_cast<uint8_t>(ligne_case(q));
    return t;
}

constexpr TTableCases calculer_zones() {
    return par_lignes([](int r) -> TLigne {
        if (r <= 6) return {1, 1, 0, 0, 2, 2};
        if (r <= 11) return {3, 3, 0, 0, 4, 4};
        return {};
    });
}

constexpr TTableCases calculer_centre() {
    return par_lignes([](int r) -> TLigne {
        if (r == NB_LIGNES) return {};
        if (r % 2 == 1) return {0, 1, 3, 2, 0, 0};
        // Even rows hold the odd rows' weights in reverse order.
        return {0, 0, 2, 3, 1, 0};
    });
}

// The long diagonal from 6 to 67 is worth most, its corner 67 most of all; the edges nothing.
constexpr TTableCases calculer_chasse() {
    constexpr std::array<TLigne, NB_LIGNES> lignes{{
        {0, 0, 0, 0, 0, 25},
        {0, 0, 0, 0, 0, 25},
        {0, 10, 10, 10, 25, 0},
        {0, 10, 10, 15, 25, 0},
        {0, 10, 15, 25, 10, 0},
        {0, 10, 15, 25, 10, 0},
        {0, 10, 25, 15, 10, 0},
        {0, 10, 25, 15, 10, 0},
        {0, 25, 15, 10, 10, 0},
        {0, 25, 15, 10, 10, 0},
        {25, 0, 0, 0, 0, 0},
        {99, 0, 0, 0, 0, 0},
    }};
    return par_lignes([&](int r) { return lignes[r - 1]; });
}

int signe(uint8_t side, uint8_t code) {
    return cote_piece(code) == side ? 1 : -1;
}
}  // namespace

const TTableCases rangs = calculer_rangs();
const TTableCases zone_case = calculer_zones();
const TTableCases poids_centre = calculer_centre();
const TTableCases table_chasse = calculer_chasse();

// The two sums carry one sign for both sides, while zones and centre have a field per side and
// follow sens alone. Taking away an opponent's man gives s = -1 × -1 = +1: score_tables rises by
// its table entry and its zone count in zones_adverse drops by one.
void compter_pion(TTermesCourants& t, uint8_t side, int sens, uint8_t code, int q) {
    const int i = indice_pion(code, q);
    const int s = signe(side, code) * sens;
    t.score_tables += s * table_pions_active[i];
    t.score_tempo += s * rangs[i];
    const bool propre = cote_piece(code) == side;
    TZones& zones = propre ? t.zones_cote : t.zones_adverse;
    int8_t& centre = propre ? t.centre_cote : t.centre_adverse;
    // The counter is unsigned: taking away a man that was never added would turn 0 into 255.
    zones[zone_case[i]] = static_cast<uint8_t>(zones[zone_case[i]] + sens);
    centre = static_cast<int8_t>(centre + sens * poids_centre[i]);
}

void compter_dame(TTermesCourants& t, uint8_t side, int sens, uint8_t code, int q,
                  const TTableCases& dames) {
    t.score_tables += signe(side, code) * sens * dames[q];
}

// The man must already be counted on q, since its entry is swapped for the king's.
void couronner(TTermesCourants& t, uint8_t side, uint8_t code_pion, int q,
               const TTableCases& dames) {
    t.score_tables +=
        signe(side, code_pion) * (dames[q] - table_pions_active[indice_pion(code_pion, q)]);
}

// Reads nb_pieces, which must be up to date.
void construire_table_dames(uint8_t side, TTableCases& dames) {
    const int pb = position.nb_pieces[PION_BLANC], db = position.nb_pieces[DAME_BLANCHE];
    const int pn = position.nb_pieces[PION_NOIR], dn = position.nb_pieces[DAME_NOIRE];
    const int dames_cote = side == BLANC ? db : dn;
    const int dames_autre = side == BLANC ? dn : db;
    // One king against three with 4 men a side qualifies; a fifth man on either side does not.
    if (dames_cote == 1 && dames_autre > 2 && pb < 5 && pn < 5) {
        dames = table_chasse;
        return;
    }
    dames.fill(1);
    dames[0] = 0;
    // The double corners are where a king is least useful.
    for (int q : {1, 7, 66, 72}) dames[q] = 0;
    // The side with the lone king has already returned above with table_chasse, so this variant
    // serves the side with four kings. It overwrites the zeros just set on 1 and 7; 66 and 72 keep
    // theirs.
    if (pb == 0 && pn == 0 && ((db == 4 && dn == 1) || (db == 1 && dn == 4))) {
        dames[1] = dames[7] = 40;
        dames[14] = dames[20] = 10;
    }
}

// bilan_materiel comes back as 0, because the board alone does not tell what was won since the
// root.
TTermesCourants calculer_termes(uint8_t side, const TTableCases& dames) {
    TTermesCourants t;
    for (int q = 1; q <= NB_CASES; ++q) {
        const uint8_t code = position.damier[q];
        if (code == PION_BLANC || code == PION_NOIR) compter_pion(t, side, 1, code, q);
        if (code == DAME_BLANCHE || code == DAME_NOIRE) compter_dame(t, side, 1, code, q, dames);
    }
    return t;
}

int32_t somme_tables(uint8_t side) {
    construire_table_dames(side, table_dames);
    return calculer_termes(side, table_dames).score_tables;
}

// The tempo sum counts men alone, so the contents of table_dames do not affect the result.
int32_t calculer_tempo(uint8_t side) {
    return calculer_termes(side, table_dames).score_tempo;
}

void compter_zones(uint8_t side) {
    const TTermesCourants t = calculer_termes(side, table_dames);
    // Copied field by field, so that the two scores and bilan_materiel already in termes_courants
    // survive.
    position.termes_courants.zones_cote = t.zones_cote;
    position.termes_courants.zones_adverse = t.zones_adverse;
    position.termes_courants.centre_cote = t.centre_cote;
    position.termes_courants.centre_adverse = t.centre_adverse;
}
