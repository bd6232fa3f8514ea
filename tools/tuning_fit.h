// Fits the evaluation parameters to a sample of positions labelled with their games' results:
// the engine's own evaluation of each position, through a logistic curve, should predict the
// result (a least-squares fit). Every byte is moved in whole steps within the range the engine
// reads it in, and every trial evaluates the affected positions with the engine's evaluation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/running_terms.h"
#include "tools/parameter_sets.h"
#include "tools/tuning_sample.h"

using TJournal = std::function<void(const std::string&)>;

struct TReglesAjustement {
    int passes = 12;         // at most this many passes over the parameters at each stage
    double gain_min = 1e-4;  // a stage ends with a pass that gains less than this share
    // Each men-table entry is pulled back to where it started by this much times the square of
    // its move, per position of the sample: a single entry that few positions read cannot
    // follow their noise.
    double rappel = 1e-7;
};

class TAjustement {
  public:
    TAjustement(const TEchantillon& echantillon, const TBlocParametres& depart);

    // The whole method: the slope of the logistic curve fitted to the starting block and kept;
    // passes over every parameter with both structures empty; then the first structure's
    // squares chosen and passes again with its tables; the same for the second structure.
    void accorder(const TReglesAjustement& regles, const TJournal& journal);

    double perte() const { return perte_ / static_cast<double>(positions_.size()); }
    double echelle() const { return echelle_; }
    const TBlocParametres& bloc() const { return bloc_; }

  private:
    struct TPion {
        uint8_t entree;  // the men-table entry the man reads
        int8_t signe;    // +1 for a man of the side to move
    };
    // A position whose men-table sum moves by `sens` when an entry of its table grows by one.
    // (A black man on q and a white man on 73 - q read the same entry but count for opposite
    // sides: such a position does not move and is not listed.)
    struct TTouchee {
        uint32_t position;
        int32_t sens;
    };
    struct TPosition {
        TDamier cases;
        std::array<uint8_t, 5> nb;
        uint8_t trait, derniere_arrivee;
        double cible;                // 0, 0.5 or 1
        TTermesCourants sans_pions;  // every running term but the men tables' part
        uint32_t premier_pion;
        uint8_t nb_pions;
        // What the current block makes of it: the score, and the scores with a men-table sum
        // one higher and one lower, which is all a step of one table entry can give.
        uint8_t phase, drapeau_a, drapeau_b, table;
        int16_t score, score_plus, score_moins;
        double erreur;
    };

    // The engine's evaluation of a position with the given men table (and a men-table sum
    // shifted by decalage).
    int16_t evaluer(const TPosition& p, const TTableCases& table, int decalage = 0) const;
    double erreur(const TPosition& p, int score) const;
    // Phase, flags and table of every position under the current block, their scores and the
    // loss; and the lists of positions that each entry of each table touches.
    void recalculer();
    // The phase, structure flags and men table the engine chooses for the position.
    void classer(TPosition& p) const;
    // The scores and the error of the position under the current block.
    void noter(TPosition& p) const;

    // The loss under the current block, computed afresh without keeping anything.
    double perte_essai();

    void ajuster_echelle();
    // Passes over every parameter until a pass gains less than the given share of the loss.
    void ajuster(int passes_max, double gain_min, const TJournal& journal);
    void passe();
    bool table_utilisee(int k) const;
    // One parameter moved by steps of one while the loss falls: a table entry touches only the
    // positions with a man on it, the other parameters all the positions.
    bool ajuster_entree(int table, int entree);
    bool ajuster_global(int8_t& parametre, int min, int max,
                        const std::function<bool()>& admissible = {});

    // Chooses the squares of one structure, then lets its tables follow.
    void choisir_structure(int premiere_entree, const TJournal& journal);

    TBlocParametres bloc_;
    // The tables' starting values, which the pull holds the entries near, and its weight.
    std::array<TTableCases, NB_TABLES_PIONS> origine_;
    double rappel_ = 0;
    std::vector<TPosition> positions_;
    std::vector<TPion> pions_;
    // Positions by the table they use and the entry one of their men reads.
    std::array<std::array<std::vector<TTouchee>, TAILLE_DAMIER>, NB_TABLES_PIONS> touchees_;
    double echelle_ = 0.01;
    double perte_ = 0;
};
