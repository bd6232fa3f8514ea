// The board and running terms that a node copies before its first move and puts back after
// each one: taking a move back is a copy, never an unmake.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/evaluation.h"
#include "engine/position_keys.h"
#include "engine/search_data.h"

struct TSauvegardeNoeud {
    TDamier damier;
    std::array<uint8_t, 5> nb_pieces;
    int32_t score_tables, score_tempo;
    uint8_t coups_calmes;
    int32_t ajustement_racine, bilan_materiel;
    std::array<uint8_t, 5> zones_cote, zones_adverse;
    int8_t centre_cote, centre_adverse;
    decltype(cles_position) cles;
    int16_t extension_promotion;

    void sauver() {
        damier = ::damier;
        nb_pieces = ::nb_pieces;
        score_tables = ::score_tables;
        score_tempo = ::score_tempo;
        coups_calmes = ::coups_calmes;
        ajustement_racine = ::ajustement_racine;
        bilan_materiel = ::bilan_materiel;
        zones_cote = ::zones_cote;
        zones_adverse = ::zones_adverse;
        centre_cote = ::centre_cote;
        centre_adverse = ::centre_adverse;
        cles = cles_position;
        extension_promotion = ::extension_promotion;
    }
    void restaurer() const {
        ::damier = damier;
        ::nb_pieces = nb_pieces;
        ::score_tables = score_tables;
        ::score_tempo = score_tempo;
        ::coups_calmes = coups_calmes;
        ::ajustement_racine = ajustement_racine;
        ::bilan_materiel = bilan_materiel;
        ::zones_cote = zones_cote;
        ::zones_adverse = zones_adverse;
        ::centre_cote = centre_cote;
        ::centre_adverse = centre_adverse;
        cles_position = cles;
        ::extension_promotion = extension_promotion;
    }
};

