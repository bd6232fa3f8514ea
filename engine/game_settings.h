// Settings and flags that belong to the game window but that the engine reads and writes
// directly. They live here so that the engine links and runs without any window.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"

// Index of the current half-move in historique (0: the start position).
extern int32_t coup_courant;
// Side to move: 0 White, 1 Black.
extern uint8_t trait;
// From and to square of the half-move just played, copied into its record.
extern uint8_t case_depart, case_arrivee;
// Number of the last recorded half-move (the game's length).
extern int32_t dernier_coup;

// The six clock fields, in this order in the game file.
struct THorloges {
    int32_t temps_noir, secondes_noir, minutes_noir;
    int32_t temps_blanc, secondes_blanc, minutes_blanc;
};
extern THorloges horloges;

constexpr int TAILLE_NOM = 20;  // 19 characters and the terminating zero
using TNom = std::array<char, TAILLE_NOM>;
extern TNom nom_joueur_blanc, nom_joueur_noir;
// Copies a name up to its first zero, cut to the 19 characters a field holds, and ends it with
// a zero; the bytes after that zero keep what they held. Names are bytes (Windows-1252).
void copier_nom(TNom& destination, const TNom& source);
// 1 when the computer plays Black, 0 when it plays White.
extern uint8_t ordinateur_noir;
// The side the computer plays against a human.
inline uint8_t camp_ordinateur() {
    return ordinateur_noir == 1 ? NOIR : BLANC;
}

// Thinking-time budget and hard limit in seconds; a budget of 1 to 5 is a fixed depth.
extern int32_t temps_calcul, temps_limite;
extern int32_t minutes_autre;
extern uint8_t code_niveau;
// 0 French, 1 English, 2 Dutch, 3 Portuguese, 4 Spanish, 5 Italian.
extern uint8_t langue;
constexpr uint8_t NB_LANGUES = 6;

// Transposition-table size in units of 1310 entries (0 counts as 100), and the ply shift.
extern int16_t taille_hash;
extern int8_t decalage_hash;

extern int32_t reflexion_adverse;  // thinking on the opponent's time
extern uint8_t analyse_en_cours;
extern int32_t limite_analyse;
extern uint8_t bibliotheques_actives;

// Stop requests: arret_calcul stops the running search, calcul_abandonne throws its result away.
extern uint8_t arret_calcul;
extern uint8_t calcul_abandonne;

extern int16_t dernier_score;
extern uint8_t calcul_en_cours;
extern uint8_t etat_match;
