// State of the game window that several of its commands share. The settings the engine reads
// live in engine/game_settings.h, the view state in board_view/display_state.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/board.h"
#include "engine/game_history.h"

// Turn and search control.
extern uint8_t relance_ordinateur;  // a command handed the turn to the computer
extern uint8_t forcer_ordinateur;   // the computer moves now, even between two humans
extern uint8_t sans_reflexion;      // no thinking on the opponent's time this turn
extern uint8_t session_apprentissage;
extern uint8_t fin_programme;
extern uint8_t saisie_position;  // position setup mode
extern int16_t piece_a_placer;
extern uint8_t adversaire_ordinateur;  // 1: the computer answers; 0: two humans

// Game record and move entry.
extern uint8_t trait_final;
extern int16_t piece_en_main;
extern uint8_t saisie_etapes;
extern uint32_t nb_coups_legaux;
extern uint8_t rejouer_lecon;
extern int32_t resultat_partie;  // 3 none, 2 White won, 1 draw, 0 Black won

// Rated match.
extern int32_t classement_blanc, classement_noir;
extern int32_t indice_joueur_blanc, indice_joueur_noir;

// Clocks, in seconds of heure_secondes; the totals used live in horloges.
extern int32_t debut_tour_blanc, debut_tour_noir;
extern int32_t temps_tour;
extern int32_t cumul_blanc, cumul_noir;

// A sub-folder of the start folder made current or offered by a dialog.
extern std::string chemin_travail;

// The computer's last move, framed on the board until its next one.
extern uint8_t marque_depart, marque_arrivee;
// Pieces on the board after each of the computer's moves, by half-move.
extern std::array<int32_t, NB_FICHES> materiel_par_coup;

// The game's position as the player sees it, for handlers that show it. A handler may run while
// a search is suspended beneath it, and the search plays its lines on the engine board: until it
// returns, the game's position is the displayed board.
const TDamier& damier_de_la_partie();
