// Legal-move generation under the compulsory maximum-capture rule.
#pragma once

#include <cstdint>

// Appends to the list of the ply a move from depart to arrivee taking the prises_max pieces
// of chemin_prise[1 ..]; its ordering score starts at 0.
void ajouter_prise(uint8_t depart, uint8_t arrivee, uint8_t pli);

// The capture recursions as the generator runs them, recording into the list of
// profondeur_noeud. prises_pion ignores its direction; for prises_dame a value above 3 means
// that the king has not jumped yet.
void prises_pion(uint8_t s, uint8_t direction, uint8_t k);
void prises_dame(uint8_t s, uint8_t direction, uint8_t k);

// The legal moves of side (1 Black, any other value White) on damier into
// liste_coups[profondeur_noeud], ordered for the search; sets nb_coups and prises_max and
// returns the number of moves. damier is left as it was. init_listes must have run once.
// The masks are first computed from damier, which the caller may have written by hand.
uint32_t generer_coups(uint8_t side);

// The same for the nodes of the search and of perft, whose masks are kept in step with damier
// move by move.
uint32_t generer_coups_noeud(uint8_t side);

// The number of legal moves that generer_coups_noeud would list, found without writing a move
// record; with unique, routes of one piece to one square taking the same pieces count once.
// Sets prises_max.
uint32_t compter_coups(uint8_t side, bool unique);

// The game window's entry: the legal moves of side at ply 1, with fresh lists, killers and
// refutations. 0 means that side cannot move.
uint32_t coups_legaux(int side);
