#include "engine/move_generation.h"

#include <cstring>

#include "engine/killer_moves.h"
#include "engine/move_lists.h"
#include "engine/move_ordering.h"
#include "engine/piece_moves.h"

namespace {
struct EnregistreurListe {
    static void vider() { nb_coups[profondeur_noeud] = 0; }
    static void ajouter(uint8_t arrivee) { ajouter_prise(case_origine, arrivee, profondeur_noeud); }
};
using Recherche = RecherchePrises<EnregistreurListe>;

void ajouter_simple(uint8_t depart, uint8_t arrivee, uint8_t pli) {
    TCoup& coup = place_coup(pli, nb_coups[pli]++);
    coup.depart = depart;
    coup.arrivee = arrivee;
    coup.nb_prises = 0;
    coup.score = 0;
}

// One piece's captures; the recursions may leave its square empty.
void chercher_prises(uint8_t s, uint8_t code) {
    case_origine = s;
    if (code == PION_BLANC || code == PION_NOIR)
        Recherche::pion(s, 1);
    else
        Recherche::dame(s, SANS_DIRECTION, 1);
    damier[s] = code;
}

// Visits the side's pieces in scan order: White from square 72 down, Black from square 1 up,
// so that each side's pieces come from its own back rows forward.
template <class Visite>
void parcourir(bool noir, Visite visite) {
    if (noir) {
        for (int s = 1; s <= NB_CASES; ++s) {
            const uint8_t c = damier[s];
            if (c == PION_NOIR || c == DAME_NOIRE) visite(static_cast<uint8_t>(s), c);
        }
    } else {
        for (int s = NB_CASES; s >= 1; --s) {
            const uint8_t c = damier[s];
            if (c == PION_BLANC || c == DAME_BLANCHE) visite(static_cast<uint8_t>(s), c);
        }
    }
}
}  // namespace

void ajouter_prise(uint8_t depart, uint8_t arrivee, uint8_t pli) {
    TCoup& coup = place_coup(pli, nb_coups[pli]++);
    coup.depart = depart;
    coup.arrivee = arrivee;
    coup.nb_prises = prises_max;
    std::memcpy(coup.prises.data(), &chemin_prise[1], MAX_PRISES);
    coup.score = 0;
}

void prises_pion(uint8_t s, uint8_t, uint8_t k) {
    Recherche::pion(s, k);
}
void prises_dame(uint8_t s, uint8_t direction, uint8_t k) {
    Recherche::dame(s, direction, k);
}

uint32_t generer_coups(uint8_t side) {
    const uint8_t p = profondeur_noeud;
    const bool noir = side == NOIR;
    ouvrir_liste(p);
    prises_max = 0;
    chemin_prise[1] = 0;
    fixer_adversaires(noir ? PION_NOIR : PION_BLANC);

    parcourir(noir, chercher_prises);
    if (nb_coups[p] > 0) {
        ordonner_prises_generees(p);
        return nb_coups[p];
    }
    parcourir(noir, [p](uint8_t s, uint8_t code) {
        coups_simples_piece(s, code, [p, s](uint8_t t) { ajouter_simple(s, t, p); });
    });
    ordonner_coups_simples(p);
    return nb_coups[p];
}

uint32_t coups_legaux(int side) {
    profondeur_noeud = 1;
    init_listes();
    init_tueurs();
    init_refutations();
    return generer_coups(side == NOIR ? NOIR : BLANC);
}
