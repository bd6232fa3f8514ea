// Positions and a clean evaluation state for the evaluation tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/board.h"
#include "engine/board_masks.h"
#include "engine/evaluation_parameters.h"
#include "engine/game_phase.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/running_terms.h"

// A position as lists of squares: white men, white kings, black men, black kings.
struct Position {
    std::vector<int> pb = {}, db = {}, pn = {}, dn = {};
};

// The piece counts and the masks of damier, which the evaluation reads.
inline void compter_pieces_et_masques() {
    compter_pieces();
    calculer_masques();
}

inline void installer(const Position& p) {
    position.damier.fill(VIDE);
    position.damier[0] = BORD;
    for (int s : p.pb) position.damier[s] = PION_BLANC;
    for (int s : p.db) position.damier[s] = DAME_BLANCHE;
    for (int s : p.pn) position.damier[s] = PION_NOIR;
    for (int s : p.dn) position.damier[s] = DAME_NOIRE;
    compter_pieces_et_masques();
}

inline void installer_depart() {
    position.damier = position_depart();
    compter_pieces_et_masques();
}

// The half-turn of the board with the colours exchanged.
inline void retourner_damier() {
    const TDamier avant = position.damier;
    for (int s = 1; s <= NB_CASES; ++s) {
        const uint8_t c = avant[s];
        position.damier[miroir(s)] =
            c == VIDE ? VIDE : static_cast<uint8_t>(c <= DAME_BLANCHE ? c + 2 : c - 2);
    }
    compter_pieces_et_masques();
}

class EvaluationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (auto& t : tables_pions) t.fill(0);
        seuils_phase.fill(0);
        cases_structure_a.fill(0);
        cases_structure_b.fill(0);
        poids_tempo.fill(0);
        tampon_parametres.fill(0);
        phase_jeu = 0;
        drapeau_structure_a = drapeau_structure_b = 0;
        table_pions_active.fill(0);
        position = {};
        table_dames.fill(0);
        derniere_arrivee = 0;
        piece_racine = 0;
        listes.profondeur_noeud = 0;
        installer({});
    }
};
