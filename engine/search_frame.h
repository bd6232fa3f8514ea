// The board and running terms that a node copies before its first move and puts back after
// each one: taking a move back is a copy, never an unmake.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "engine/board.h"
#include "engine/board_masks.h"
#include "engine/position_keys.h"
#include "engine/running_terms.h"
#include "engine/search_data.h"

struct TSauvegardeNoeud {
    TDamier damier;
    TMasquesDamier masques;
    std::array<uint8_t, 5> nb_pieces;
    TTermesCourants termes;
    TClePosition cles;
    int32_t ajustement_racine;
    int16_t extension_promotion;
    uint8_t coups_calmes;

    void sauver() {
        damier = ::damier;
        masques = masques_damier;
        nb_pieces = ::nb_pieces;
        termes = termes_courants;
        cles = cles_position;
        ajustement_racine = ::ajustement_racine;
        extension_promotion = ::extension_promotion;
        coups_calmes = ::coups_calmes;
    }
    void restaurer() const {
        ::damier = damier;
        masques_damier = masques;
        ::nb_pieces = nb_pieces;
        termes_courants = termes;
        cles_position = cles;
        ::ajustement_racine = ajustement_racine;
        ::extension_promotion = extension_promotion;
        ::coups_calmes = coups_calmes;
        assert(damier_coherent());
    }
};
