// Evaluation parameter blocks as values, so that tools and benchmarks can hold several at once
// and hand one to the engine before each search: the shipped defaults (tuned by play), the
// hand-set block they were tuned from, and any block read from a parameter file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/evaluation_parameters.h"

// Table 7 begins at this byte of the file. Its entries 33 to 71 share their bytes with the
// scalars: a block as the engine loads it holds the scalar bytes there.
constexpr int DEBUT_TABLE_7 = TABLE_PARTAGEE * TAILLE_DAMIER;

struct TBlocParametres {
    std::array<TTableCases, NB_TABLES_PIONS> tables{};
    std::array<int8_t, NB_SEUILS> seuils{};
    std::array<int8_t, NB_CASES_STRUCTURE> structure_a{}, structure_b{};
    std::array<int8_t, NB_POIDS_TEMPO> tempo{};

    // Writes the scalar bytes over table 7 entries 33 to 71, as loading the file would.
    void aligner_table_7();
    // Hands the block to the engine (parametres_eval); it takes effect at the next search.
    void installer() const;
    // The engine's block as it stands.
    static TBlocParametres du_moteur();

    bool operator==(const TBlocParametres&) const = default;
};

// The hand-set block the shipped defaults were tuned from.
TBlocParametres parametres_reference();
// The shipped defaults, written by the tuning tool.
TBlocParametres parametres_accordes();

// Reads a parameter file with the engine's reader; false when it cannot be opened.
bool lire_parametres(const std::string& chemin, TBlocParametres& bloc);
// Writes the block with the engine's writer; false when the file cannot be written.
bool ecrire_parametres(const std::string& chemin, const TBlocParametres& bloc);
