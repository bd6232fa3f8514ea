// The position the engine searches, with the path state that goes with it. A node copies it
// whole before its first move and puts the copy back after each one (taking a move back is a
// copy, never an unmake); the root and the message pump copy it the same way, so a field added
// here is saved by all of them.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "engine/board.h"
#include "engine/board_masks.h"
#include "engine/position_keys.h"
#include "engine/running_terms.h"

// The one-byte fields fill the gap between the board and the masks' 8-byte alignment: a node
// copies 200 bytes.
struct TPositionRecherche {
    // The board the engine searches and the game window hands over to it.
    TDamier damier{BORD};
    // Pieces on damier by content code (entries 1 to 4); entry 0 has no meaning.
    std::array<uint8_t, 5> nb_pieces{};
    // Consecutive capture-free plies on the path.
    uint8_t coups_calmes = 0;
    // Capture count of the list of the node being expanded, which jouer_coup takes.
    uint8_t nb_prises_coup = 0;
    // masques_damier[c]: the squares of damier that hold content code c, VIDE included.
    TMasquesDamier masques_damier{PLATEAU};
    TTermesCourants termes_courants;
    // The key of damier; during a search it always equals what calculer_cle would give.
    TClePosition cles_position{};
    // Root-move depth correction: -1 or -2 make the horizon of a root move come earlier.
    int32_t ajustement_racine = 0;
    // Plies the horizon moves away after a promotion near it: 2 just after the promotion, 1 a
    // ply further, then 0.
    int16_t extension_promotion = 0;
    // Pieces taken by every move of the last generated list; 0 for simple moves.
    uint8_t prises_max = 0;
};

extern TPositionRecherche position;

// Puts back a copy taken earlier; a Debug build checks that it describes a whole board.
inline void remettre_position(const TPositionRecherche& copie) {
    position = copie;
    assert(damier_coherent());
}

// Pieces of each content code on squares 1 to 72 of a board; entry 0 stays 0.
std::array<uint8_t, 5> pieces_par_code(const TDamier& plateau);

// Pieces of both sides on damier.
inline int nb_pieces_total() {
    return position.nb_pieces[PION_BLANC] + position.nb_pieces[PION_NOIR] +
           position.nb_pieces[DAME_BLANCHE] + position.nb_pieces[DAME_NOIRE];
}

// nb_pieces counted again from damier, for a board that was set rather than played to.
void compter_pieces();

// Puts a piece of content code `code` on the empty square s, or takes it away (both ways).
inline void basculer_masques(uint8_t code, int s) {
    position.masques_damier[VIDE] ^= masque_case[s];
    position.masques_damier[code] ^= masque_case[s];
}
