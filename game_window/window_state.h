// State of the game window that several of its commands share, in one aggregate that keeps the
// game's names as its fields. The settings the engine reads live in engine/game_settings.h, the
// view state in board_view/display_state.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/board.h"
#include "engine/game_history.h"

struct TEtatFenetre {
    // Turn and search control.
    uint8_t relance_ordinateur = 0;  // a command handed the turn to the computer
    uint8_t forcer_ordinateur = 0;   // the computer moves now, even between two humans
    uint8_t sans_reflexion = 0;      // no thinking on the opponent's time this turn
    uint8_t session_apprentissage = 0;
    uint8_t fin_programme = 0;
    uint8_t saisie_position = 0;  // position setup mode
    int16_t piece_a_placer = 0;
    uint8_t adversaire_ordinateur = 1;  // 1: the computer answers; 0: two humans

    // Game record and move entry.
    uint8_t trait_final = 0;
    int16_t piece_en_main = 0;
    uint8_t saisie_etapes = 0;
    uint32_t nb_coups_legaux = 0;
    uint8_t rejouer_lecon = 0;
    int32_t resultat_partie = 0;  // 3 none, 2 White won, 1 draw, 0 Black won
    // Move entry by board clicks: [0] the square of the piece in hand, [1..] the landings
    // entered in jump order; the marks of the squares the user may click next.
    std::array<uint8_t, MAX_PRISES + 1> saisie_chemin{};
    std::array<uint8_t, TAILLE_DAMIER> saisie_marques{};
    uint8_t saisie_ambigue = 0;

    // Rated match. The names on the lines of the running match's two players when it started:
    // a result is booked only on a line that still holds its player.
    int32_t classement_blanc = 0, classement_noir = 0;
    int32_t indice_joueur_blanc = 0, indice_joueur_noir = 0;
    std::string nom_ligne_blanc, nom_ligne_noir;

    // Clocks, in seconds of heure_secondes; the totals used live in horloges.
    int32_t debut_tour_blanc = 0, debut_tour_noir = 0;
    int32_t temps_tour = 0;
    int32_t cumul_blanc = 0, cumul_noir = 0;
    // Play is paused since debut_pause: no clock counts until it resumes.
    uint8_t horloges_arretees = 0;
    int32_t debut_pause = 0;

    // A sub-folder of the start folder made current or offered by a dialog.
    std::string chemin_travail;

    // The computer's last move, framed on the board until its next one.
    uint8_t marque_depart = 0, marque_arrivee = 0;
    // Pieces on the board after each of the computer's moves, by half-move.
    std::array<int32_t, NB_FICHES> materiel_par_coup{};

    // The backward analysis: the half-move index where the last one began, and of the position
    // analysed last (line k of the analysis lists belongs to the position dernier_analyse + k);
    // the score found for each position, from the view of the side to move there.
    int32_t debut_analyse = 0;
    int32_t dernier_analyse = 0;
    std::array<int16_t, NB_FICHES> evaluations{};
    uint8_t reflexion_avant_analyse = 0;
    uint8_t trait_debut_analyse = 0;
    // Set when the walk began one half-move before a capture that took a side's last piece:
    // the line of that position is then the game's last half-move.
    uint8_t analyse_avant_prise_finale = 0;
    // A walk that ran to the start waits for the player: "Fin analyse", or play going on.
    uint8_t analyse_en_attente = 0;
};

extern TEtatFenetre fenetre;

// The game's position as the player sees it, for handlers that show it. A handler may run while
// a search is suspended beneath it, and the search plays its lines on the engine board: until it
// returns, the game's position is the displayed board.
const TDamier& damier_de_la_partie();
