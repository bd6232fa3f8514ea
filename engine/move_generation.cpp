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

// The generator does not check the board, so any square may hold a piece of the side; a piece
// has at most 21 simple moves (a king on the long diagonal: 11 squares along it, 10 along the
// other diagonal), so a legal position has at most 30 x 21 = 630.
constexpr int MAX_PIECES_COTE = NB_CASES;
constexpr int MAX_COUPS_SIMPLES_PIECE = 21;

// One piece's captures; the recursions may leave its square empty.
[[gnu::noinline]] void chercher_prises(uint8_t s, uint8_t code) {
    case_origine = s;
    if (code == PION_BLANC || code == PION_NOIR)
        Recherche::pion(s, 1);
    else
        Recherche::dame(s, SANS_DIRECTION, 1);
    damier[s] = code;
}

// Captures of every piece of the side, visited in scan order (White from square 72 down, Black
// from square 1 up, so that each side's pieces come from its own back rows forward); the pieces
// are noted in that order for the simple moves. Returns how many were noted.
template <bool noir>
int chercher_toutes_prises(uint8_t* pieces) {
    constexpr uint8_t pion = noir ? PION_NOIR : PION_BLANC;  // the king's code follows
    int nb = 0;
    for (int k = 1; k <= NB_CASES; ++k) {
        const uint8_t s = static_cast<uint8_t>(noir ? k : TAILLE_DAMIER - k);
        const uint8_t c = damier[s];
        if (static_cast<uint8_t>(c - pion) >= 2) continue;
        pieces[nb++] = s;
        if (c != pion || pion_peut_prendre(s)) chercher_prises(s, c);
    }
    return nb;
}

void lister_coups_simples(const uint8_t* pieces, int nb, uint8_t p) {
    if (uint64_t{debut_liste[p]} + nb * MAX_COUPS_SIMPLES_PIECE > CAPACITE_BLOC)
        erreur_fatale("Allocation mémoire");
    TCoup* const liste = liste_coups[p];
    uint32_t n = 0;
    auto ajouter = [liste, &n](uint8_t depart, uint8_t arrivee) {
        TCoup& coup = liste[n++];
        coup.depart = depart;
        coup.arrivee = arrivee;
        coup.nb_prises = 0;
        coup.score = 0;
    };
    for (int k = 0; k < nb; ++k) {
        const uint8_t s = pieces[k];
        coups_simples_piece(s, damier[s], [s, &ajouter](uint8_t t) { ajouter(s, t); });
    }
    nb_coups[p] = n;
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

    uint8_t pieces[MAX_PIECES_COTE];
    const int nb =
        noir ? chercher_toutes_prises<true>(pieces) : chercher_toutes_prises<false>(pieces);
    if (nb_coups[p] > 0) {
        ordonner_prises_generees(p);
        return nb_coups[p];
    }
    lister_coups_simples(pieces, nb, p);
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
