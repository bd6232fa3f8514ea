#include "engine/move_generation.h"

#include <cassert>
#include <cstring>
#include <vector>

#include "engine/board_masks.h"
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

// Counts the captures instead of listing them. With `unique`, a route that takes the same
// pieces as an earlier one of the same piece to the same square counts once.
struct EnregistreurCompte {
    struct TRoute {
        uint8_t depart, arrivee;
        TMasque prises;
    };
    static inline uint32_t compte = 0;
    static inline bool unique = false;
    static inline std::vector<TRoute> routes;  // keeps its capacity from one count to the next

    static void vider() {
        compte = 0;
        routes.clear();
    }
    static void ajouter(uint8_t arrivee) {
        if (unique && prises_max >= 2) {
            TMasque prises = 0;
            for (int k = 1; k <= prises_max; ++k) prises |= bit_case(chemin_prise[k]);
            for (const TRoute& r : routes)
                if (r.depart == case_origine && r.arrivee == arrivee && r.prises == prises) return;
            routes.push_back({case_origine, arrivee, prises});
        }
        ++compte;
    }
};

// The generator does not check the board, so any square may hold a piece of the side; a piece
// has at most 21 simple moves (a king on the long diagonal: 11 squares along it, 10 along the
// other diagonal), so a legal position has at most 30 x 21 = 630.
constexpr int MAX_COUPS_SIMPLES_PIECE = 21;

// One piece's captures; the recursions may leave its square empty.
template <class Enregistreur>
[[gnu::noinline]] void chercher_prises(uint8_t s) {
    const uint8_t code = damier[s];
    case_origine = s;
    if (code == PION_BLANC || code == PION_NOIR)
        RecherchePrises<Enregistreur>::pion(s, 1);
    else
        RecherchePrises<Enregistreur>::dame(s, SANS_DIRECTION, 1);
    damier[s] = code;
}

// What the generator needs of the masks for one side. The side's pieces are visited in scan
// order, White from square 72 down and Black from square 1 up, so that each side's pieces come
// from its own back rows forward.
template <bool NOIR>
struct Cote {
    static constexpr uint8_t PION = NOIR ? PION_NOIR : PION_BLANC;
    static constexpr uint8_t DAME = NOIR ? DAME_NOIRE : DAME_BLANCHE;
    static constexpr int AVANT_GAUCHE = NOIR ? 2 : 0;  // a man's two steps, left first
    static constexpr int AVANT_DROITE = AVANT_GAUCHE + 1;

    template <class F>
    static void pour_chaque(TMasque m, F f) {
        pour_chaque_case<NOIR>(m, f);
    }

    // The kings, and the men that have a first jump: an opponent's piece next to them with a
    // free square behind it.
    static TMasque a_visiter_pour_prendre() {
        const TMasquesDamier& m = masques_damier;
        const TMasque adverses =
            m[NOIR ? PION_BLANC : PION_NOIR] | m[NOIR ? DAME_BLANCHE : DAME_NOIRE];
        const TMasque vides = m[VIDE];
        const TMasque preneurs =
            (pas<3>(adverses) & saut<3>(vides)) | (pas<2>(adverses) & saut<2>(vides)) |
            (pas<1>(adverses) & saut<1>(vides)) | (pas<0>(adverses) & saut<0>(vides));
        return m[DAME] | (m[PION] & preneurs);
    }

    template <class Enregistreur>
    static void chercher_toutes_prises() {
        pour_chaque(a_visiter_pour_prendre(), chercher_prises<Enregistreur>);
    }

    // The men whose step to the left, and to the right, is free.
    static TMasque vers_gauche() {
        return masques_damier[PION] & pas<3 - AVANT_GAUCHE>(masques_damier[VIDE]);
    }
    static TMasque vers_droite() {
        return masques_damier[PION] & pas<3 - AVANT_DROITE>(masques_damier[VIDE]);
    }

    // Simple moves in the order of coups_simples_piece, piece after piece in scan order.
    static uint32_t lister_coups_simples(uint8_t p) {
        const TMasque dames = masques_damier[DAME];
        const TMasque gauche = vers_gauche(), droite = vers_droite();
        const uint32_t nb_pieces_cote = nb_cases(masques_damier[PION] | dames);
        if (uint64_t{debut_liste[p]} + nb_pieces_cote * MAX_COUPS_SIMPLES_PIECE > CAPACITE_BLOC)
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
        pour_chaque(gauche | droite | dames, [&](uint8_t s) {
            const TMasque b = bit_case(s);
            if (dames & b) {
                coups_simples_piece(s, DAME, [s, &ajouter](uint8_t t) { ajouter(s, t); });
                return;
            }
            if (gauche & b) ajouter(s, voisins[AVANT_GAUCHE][s]);
            if (droite & b) ajouter(s, voisins[AVANT_DROITE][s]);
        });
        return n;
    }

    static uint32_t compter_coups_simples() {
        uint32_t n = nb_cases(vers_gauche()) + nb_cases(vers_droite());
        pour_chaque(masques_damier[DAME],
                    [&n](uint8_t s) { coups_simples_piece(s, DAME, [&n](uint8_t) { ++n; }); });
        return n;
    }

    static uint32_t generer(uint8_t p) {
        chercher_toutes_prises<EnregistreurListe>();
        if (nb_coups[p] > 0) {
            ordonner_prises_generees(p);
            return nb_coups[p];
        }
        nb_coups[p] = lister_coups_simples(p);
        ordonner_coups_simples(p);
        return nb_coups[p];
    }

    static uint32_t compter(bool unique) {
        EnregistreurCompte::unique = unique;
        EnregistreurCompte::vider();
        chercher_toutes_prises<EnregistreurCompte>();
        return prises_max > 0 ? EnregistreurCompte::compte : compter_coups_simples();
    }
};

void commencer(uint8_t side) {
    prises_max = 0;
    chemin_prise[1] = 0;
    fixer_adversaires(side == NOIR ? PION_NOIR : PION_BLANC);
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

uint32_t generer_coups_noeud(uint8_t side) {
    assert(masques_a_jour());
    const uint8_t p = profondeur_noeud;
    ouvrir_liste(p);
    commencer(side);
    return side == NOIR ? Cote<true>::generer(p) : Cote<false>::generer(p);
}

uint32_t generer_coups(uint8_t side) {
    calculer_masques();
    return generer_coups_noeud(side);
}

uint32_t compter_coups(uint8_t side, bool unique) {
    assert(masques_a_jour());
    commencer(side);
    return side == NOIR ? Cote<true>::compter(unique) : Cote<false>::compter(unique);
}

uint32_t coups_legaux(int side) {
    profondeur_noeud = 1;
    init_listes();
    init_tueurs();
    init_refutations();
    return generer_coups(side == NOIR ? NOIR : BLANC);
}
