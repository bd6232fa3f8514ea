/*
 * Sets up positions and plays engine games on the engine's global state: the board, trait,
 * coup_courant, the clocks and the move lists. One of the poser_ functions must run first, since
 * jouer_partie goes on from whatever position stands there. Both the random opening and the game
 * advance through jouer_demi_coup. As the state is shared, two games cannot run at once in one
 * process.
 */
#include "tools/self_play.h"

#include <random>
#include <string>

#include "engine/apply_move.h"
#include "engine/board.h"
#include "engine/endgame_databases.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/position_notation.h"
#include "engine/search_clock.h"
#include "engine/search_driver.h"
#include "engine/transposition_table.h"

namespace {

// The limit that the timed levels set with a budget: a little above it.
int32_t limite_pour(int32_t budget) {
    // Budget 3 gives 1000000, out of the way of a fixed depth; budget 300 gives 300 + 30 + 2 =
    // 332.
    return budget <= BUDGET_PROFONDEUR_MAX ? 1000000 : budget + budget / 10 + 2;
}

// The position is recorded last, once the side to move and the move count are those of the new
// position, as in poser_damier.
void jouer_demi_coup(const TCoup& coup) {
    appliquer_coup(coup);
    case_depart = coup.depart;
    case_arrivee = coup.arrivee;
    ++coup_courant;
    trait = trait == BLANC ? NOIR : BLANC;
    memoriser_position();
}

}  // namespace

// Every game starts from a fresh engine, so that it plays the same whatever came before it.
void poser_damier(const TDamier& plateau, uint8_t side) {
    reinitialiser_moteur();
    position.damier = plateau;
    trait = side;
    coup_courant = 0;
    horloges = {};
    case_depart = case_arrivee = 0;
    memoriser_position();
}

namespace {

// The result for White of a position the databases hold, or -1.
double resultat_finale() {
    compter_pieces();
    const auto v = valeur_finale(trait);
    if (!v) return -1;
    // The databases' value is for the side to move, so it is turned round for Black: a win for
    // Black to move gives 1.0, then 0.0 for White.
    const double pour_trait = *v == 0 ? 0.5 : *v > 0 ? 1.0 : 0.0;
    return trait == BLANC ? pour_trait : 1.0 - pour_trait;
}

}  // namespace

// The maximum must not be below the minimum; 6 and 12 give 6 + (0 to 6). Raw generator output is
// used because the standard distributions may differ between libraries. If a side runs out of
// moves, the opening stops short there.
void poser_ouverture(uint32_t graine, int demi_coups_min, int demi_coups_max) {
    std::mt19937 hasard(graine);
    const int longueur =
        demi_coups_min + static_cast<int>(hasard() % (demi_coups_max - demi_coups_min + 1));
    poser_damier(position_depart(), BLANC);
    for (int k = 0; k < longueur; ++k) {
        const uint32_t n = coups_legaux(trait);
        if (n == 0) return;
        jouer_demi_coup(liste_coups[1][hasard() % n]);
    }
}

bool poser_position(std::string_view position) {
    TDamier d;
    uint8_t side = BLANC;
    // An empty message means success. On an error the engine is not reset and the current game
    // stays in place.
    if (!parse_position(position, d, side).empty()) return false;
    poser_damier(d, side);
    return true;
}

TIssuePartie jouer_partie(const TJoueur& blanc, const TJoueur& noir, const TReglesPartie& regles,
                          const TObservateur& observateur) {
    HorlogeArretee horloge_arretee;
    Host* const hote = &host();
    const int32_t debut = coup_courant;
    // Each side's last score, which its next search starts from.
    int16_t scores[2] = {0, 0};
    // Stands when the loop runs out of half-moves: a draw.
    double resultat = 0.5;
    while (coup_courant - debut < regles.demi_coups_max) {
        if (regles.arbitrer_par_finales) {
            if (const double r = resultat_finale(); r >= 0) {
                resultat = r;
                break;
            }
        }
        if (observateur) observateur();
        const TJoueur& j = trait == BLANC ? blanc : noir;
        j.parametres.installer();
        temps_calcul = j.budget;
        temps_limite = limite_pour(j.budget);
        dernier_score = scores[trait];
        // Each side searches with its own table: the other side's deeper entries would help.
        vider_hash();
        const bool profondeur_fixe = j.budget <= BUDGET_PROFONDEUR_MAX;
        // horloge_arretee lives only in this call, so the caller's host is put back after each
        // search, before any way out of the loop.
        set_host(profondeur_fixe ? &horloge_arretee : hote);
        const int32_t depart = heure_secondes();
        const TChoixCoup choix = reflechir(trait);
        int32_t& utilise = trait == BLANC ? horloges.temps_blanc : horloges.temps_noir;
        utilise += heure_secondes() - depart;
        set_host(hote);
        scores[trait] = dernier_score;
        // A side without a move loses, so White to move gives 0.0.
        if (!choix.a_jouer()) {
            resultat = trait == BLANC ? 0.0 : 1.0;
            break;
        }
        arret_calcul = 0;
        // The index points into the list as the search left it; generating moves in between would
        // make it name another move.
        jouer_demi_coup(liste_coups[1][choix.indice]);
    }
    return {resultat, coup_courant - debut};
}
