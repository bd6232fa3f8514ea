// A fixed block of evaluation parameters for tests whose results must not move when the shipped
// defaults are retuned: men tables that reward advancing and the centre, the usual phase
// thresholds, tempo weights, no structures. The block in force before is put back afterwards.
#pragma once

#include <cstdlib>

#include "engine/board.h"
#include "engine/evaluation_parameters.h"

class ParametresFixes {
  public:
    ParametresFixes()
        : tables_(tables_pions),
          seuils_(seuils_phase),
          structure_a_(cases_structure_a),
          structure_b_(cases_structure_b),
          tempo_(poids_tempo) {
        // Table k's rows (from the owner's back row) are worth more as k, the phase, grows.
        for (int k = 0; k < NB_TABLES_PIONS; ++k) {
            tables_pions[k].fill(0);
            for (int q = 1; q <= NB_CASES; ++q) {
                const int rangee = ligne_case(q), colonne = colonne_case(q);
                const int centre = std::abs(2 * colonne - (NB_LIGNES - 1)) < 6 ? 2 : 0;
                if (rangee < NB_LIGNES - 1)
                    tables_pions[k][q] =
                        static_cast<uint8_t>(3 + rangee * (k % 4 + 2) / 2 + centre);
            }
        }
        seuils_phase = {44, 24, 12};
        cases_structure_a.fill(0);
        cases_structure_b.fill(0);
        poids_tempo = {0, 1, 2, 3, 0, 1, 0, 1};
    }
    ~ParametresFixes() {
        tables_pions = tables_;
        seuils_phase = seuils_;
        cases_structure_a = structure_a_;
        cases_structure_b = structure_b_;
        poids_tempo = tempo_;
    }
    ParametresFixes(const ParametresFixes&) = delete;
    ParametresFixes& operator=(const ParametresFixes&) = delete;

  private:
    std::array<TTableCases, NB_TABLES_PIONS> tables_;
    std::array<int8_t, NB_SEUILS> seuils_;
    std::array<int8_t, NB_CASES_STRUCTURE> structure_a_, structure_b_;
    std::array<int8_t, NB_POIDS_TEMPO> tempo_;
};
