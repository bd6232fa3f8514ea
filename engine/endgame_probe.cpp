/*
 * Picks a probe function by material through a table built at compile time. The piece counts of
 * the side to move and then of the other side are the four indices, so one lookup replaces a chain
 * of tests. The probe found receives the root side and the ply and supplies the score.
 */
#include "engine/endgame_probe.h"

#include <array>

#include "engine/board.h"
#include "engine/endgame_databases.h"

namespace {

using TSonde = int16_t (*)(int8_t, int8_t);

// Indexed by the side to move's men and kings, then the other side's men and kings (0 to 2).
using TTableSondes = std::array<std::array<std::array<std::array<TSonde, 3>, 3>, 3>, 3>;

constexpr TTableSondes construire_sondes() {
    // Combinations not filled in below stay null, which marks material without a database.
    TTableSondes t{};
    t[0][1][0][1] = sonder_dod;
    t[0][1][1][0] = sonder_dop;
    t[1][0][0][1] = sonder_pod;
    t[1][0][1][0] = sonder_pop;
    t[0][2][0][1] = sonder_ddod;
    t[0][1][0][2] = sonder_dodd;
    t[0][2][1][0] = sonder_ddop;
    t[1][0][0][2] = sonder_podd;
    t[2][0][0][1] = sonder_ppod;
    t[0][1][2][0] = sonder_dopp;
    t[2][0][1][0] = sonder_ppop;
    t[1][0][2][0] = sonder_popp;
    t[1][1][0][1] = sonder_pdod;
    t[0][1][1][1] = sonder_dopd;
    t[1][1][1][0] = sonder_pdop;
    t[1][0][1][1] = sonder_popd;
    return t;
}
constexpr TTableSondes sondes = construire_sondes();

}  // namespace

bool sonder_finale_materiel(uint8_t cote_au_trait, uint8_t racine, uint8_t ply, int16_t& score) {
    const bool blanc = cote_au_trait == BLANC;
    const int pions = nb_pieces[blanc ? PION_BLANC : PION_NOIR];
    const int dames = nb_pieces[blanc ? DAME_BLANCHE : DAME_NOIRE];
    const int pions_autre = nb_pieces[blanc ? PION_NOIR : PION_BLANC];
    const int dames_autre = nb_pieces[blanc ? DAME_NOIRE : DAME_BLANCHE];
    // The total alone would let through three pieces of one kind, and index 3 is outside the
    // table.
    if (pions + dames + pions_autre + dames_autre > 3 || pions > 2 || dames > 2 ||
        pions_autre > 2 || dames_autre > 2)
        return false;
    const TSonde sonde = sondes[pions][dames][pions_autre][dames_autre];
    // Reached with a lone piece or with pieces of one side only; score is left untouched.
    if (!sonde) return false;
    score = sonde(static_cast<int8_t>(racine), static_cast<int8_t>(ply));
    return true;
}
