#include "engine/move_generation.h"

#include <array>
#include <cassert>
#include <cstring>
#include <vector>

#include "engine/board_masks.h"
#include "engine/killer_moves.h"
#include "engine/move_lists.h"
#include "engine/move_ordering.h"
#include "engine/piece_moves.h"
#include "engine/position.h"

namespace {
struct EnregistreurListe {
    static void vider() { listes.nb_coups[listes.profondeur_noeud] = 0; }
    static void ajouter(uint8_t arrivee) {
        ajouter_prise(case_origine, arrivee, listes.profondeur_noeud);
    }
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
        if (unique && position.prises_max >= 2) {
            TMasque prises;
            for (int k = 1; k <= position.prises_max; ++k) prises |= masque_case[chemin_prise[k]];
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
    const uint8_t code = position.damier[s];
    case_origine = s;
    if (code == PION_BLANC || code == PION_NOIR)
        RecherchePrises<Enregistreur>::pion(s, 1);
    else
        RecherchePrises<Enregistreur>::dame(s, SANS_DIRECTION, 1);
    position.damier[s] = code;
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

    // The side's first jumps on the board as it stands, found with the masks.
    struct TSauts {
        std::array<TMasque, NB_DIRECTIONS> pions{};  // men with a first jump, by direction
        TMasque depuis;            // squares from which a man would have a jump, any direction
        TMasque dames;             // kings with a first jump
        uint32_t cases_dames = 0;  // free squares of the kings' lines: their simple moves

        TMasque pieces() const { return pions[0] | pions[1] | pions[2] | pions[3] | dames; }

        // Whether every capture is a man's single jump: no man's landing square offers a
        // second jump. The board as it stands decides it: the piece just taken lies straight
        // back, with the man's own square, now free, beyond it, so neither can serve that jump.
        bool sauts_simples() const {
            return !dames && !((saut<0>(pions[0]) | saut<1>(pions[1]) | saut<2>(pions[2]) |
                                saut<3>(pions[3])) &
                               depuis);
        }
    };

    // Squares from which a man would have a jump in direction D: an opponent's piece next to
    // them there with a free square behind it.
    template <int D>
    static TMasque sauts_vers(TMasque adverses, TMasque vides) {
        return pas<3 - D>(adverses) & saut<3 - D>(vides);
    }

    // Along the line D of the king on s: counts its free squares up to the first piece, and
    // tells whether that piece is the opponent's with a free square behind it.
    template <int D>
    static bool ligne_dame(uint8_t s, TMasque adverses, TMasque vides, uint32_t& libres) {
        const uint8_t o = premier_obstacle<D>(s, PLATEAU & ~vides);
        libres += longueurs_rayons[D][s] - (o != 0 ? longueurs_rayons[D][o] + 1 : 0);
        return (adverses & masque_case[o]) && (vides & masque_case[voisins[D][o]]);
    }

    static TSauts sauts() {
        const TMasquesDamier& m = position.masques_damier;
        const TMasque a = m[NOIR ? PION_BLANC : PION_NOIR] | m[NOIR ? DAME_BLANCHE : DAME_NOIRE];
        const TMasque vides = m[VIDE];
        TSauts r;
        const TMasque vers[NB_DIRECTIONS] = {sauts_vers<0>(a, vides), sauts_vers<1>(a, vides),
                                             sauts_vers<2>(a, vides), sauts_vers<3>(a, vides)};
        for (int d = 0; d < NB_DIRECTIONS; ++d) {
            r.pions[d] = m[PION] & vers[d];
            r.depuis |= vers[d];
        }
        pour_chaque(m[DAME], [&](uint8_t s) {
            // Every line is looked along, for the count of the free squares.
            const int lignes_prenantes = ligne_dame<0>(s, a, vides, r.cases_dames) +
                                         ligne_dame<1>(s, a, vides, r.cases_dames) +
                                         ligne_dame<2>(s, a, vides, r.cases_dames) +
                                         ligne_dame<3>(s, a, vides, r.cases_dames);
            if (lignes_prenantes > 0) r.dames |= masque_case[s];
        });
        return r;
    }

    template <class Enregistreur>
    static void chercher_toutes_prises(TMasque pieces) {
        pour_chaque(pieces, chercher_prises<Enregistreur>);
    }

    // The men whose step to the left, and to the right, is free.
    static TMasque vers_gauche() {
        return position.masques_damier[PION] & pas<3 - AVANT_GAUCHE>(position.masques_damier[VIDE]);
    }
    static TMasque vers_droite() {
        return position.masques_damier[PION] & pas<3 - AVANT_DROITE>(position.masques_damier[VIDE]);
    }

    // Simple moves in the order of coups_simples_piece, piece after piece in scan order.
    static uint32_t lister_coups_simples(uint8_t p) {
        const TMasque dames = position.masques_damier[DAME];
        const TMasque gauche = vers_gauche(), droite = vers_droite();
        const uint32_t nb_pieces_cote = nb_cases(position.masques_damier[PION] | dames);
        if (uint64_t{listes.debut_liste[p]} + nb_pieces_cote * MAX_COUPS_SIMPLES_PIECE >
            CAPACITE_BLOC)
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
            const TMasque b = masque_case[s];
            if (dames & b) {
                coups_simples_piece(s, DAME, [s, &ajouter](uint8_t t) { ajouter(s, t); });
                return;
            }
            if (gauche & b) ajouter(s, voisins[AVANT_GAUCHE][s]);
            if (droite & b) ajouter(s, voisins[AVANT_DROITE][s]);
        });
        return n;
    }

    static uint32_t generer(uint8_t p) {
        chercher_toutes_prises<EnregistreurListe>(sauts().pieces());
        if (listes.nb_coups[p] > 0) {
            ordonner_prises_generees(p);
            return listes.nb_coups[p];
        }
        listes.nb_coups[p] = lister_coups_simples(p);
        ordonner_coups_simples(p);
        return listes.nb_coups[p];
    }

    // Single jumps by men, the most common captures, are counted from the masks alone.
    [[gnu::always_inline]] static uint32_t compter(bool unique) {
        const TSauts r = sauts();
        const TMasque pieces = r.pieces();
        if (!pieces) return nb_cases(vers_gauche(), vers_droite()) + r.cases_dames;
        if (r.sauts_simples()) {
            position.prises_max = 1;
            return nb_cases(r.pions[0], r.pions[1], r.pions[2], r.pions[3]);
        }
        EnregistreurCompte::unique = unique;
        EnregistreurCompte::vider();
        chercher_toutes_prises<EnregistreurCompte>(pieces);
        return EnregistreurCompte::compte;
    }
};

void commencer(uint8_t side) {
    position.prises_max = 0;
    chemin_prise[1] = 0;
    fixer_adversaires(side == NOIR ? PION_NOIR : PION_BLANC);
}
}  // namespace

void ajouter_prise(uint8_t depart, uint8_t arrivee, uint8_t pli) {
    TCoup& coup = place_coup(pli, listes.nb_coups[pli]++);
    coup.depart = depart;
    coup.arrivee = arrivee;
    coup.nb_prises = position.prises_max;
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
    const uint8_t p = listes.profondeur_noeud;
    ouvrir_liste(p);
    commencer(side);
    return side == NOIR ? Cote<true>::generer(p) : Cote<false>::generer(p);
}

uint32_t generer_coups(uint8_t side) {
    calculer_masques();
    return generer_coups_noeud(side);
}

AVEC_POPCOUNT uint32_t compter_coups(uint8_t side, bool unique) {
    assert(masques_a_jour());
    commencer(side);
    return side == NOIR ? Cote<true>::compter(unique) : Cote<false>::compter(unique);
}

uint32_t coups_legaux(int side) {
    listes.profondeur_noeud = 1;
    init_listes();
    init_tueurs();
    init_refutations();
    return generer_coups(side == NOIR ? NOIR : BLANC);
}
