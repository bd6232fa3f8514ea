#include "tools/tuning_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/board_masks.h"
#include "engine/evaluation.h"
#include "engine/game_phase.h"
#include "engine/position.h"
#include "engine/search_data.h"

namespace {

// Positions are evaluated as the search evaluates a leaf at an odd ply: for the side to move,
// with the piece that has just moved taken into account, and a window that never cuts.
constexpr int PLI_FEUILLE = 3;
// Entries 67 to 72 would hold men on their crowning row: no man reads them.
constexpr int DERNIERE_ENTREE_LUE = NB_CASES - NB_CASES / NB_LIGNES;
// A trial must lower the summed loss by more than rounding can.
constexpr double GAIN_SIGNIFICATIF = 1e-9;
constexpr int SEUIL_MAX = 60;  // men on the board at the start
constexpr int TEMPO_MIN = -64, TEMPO_MAX = 64;

constexpr int MOITIE_STRUCTURE = NB_CASES_STRUCTURE / 2;
// The engine's test: more than this many of a structure's 14 squares hold their men.
constexpr int SEUIL_STRUCTURE = 8;
// A structure must hold in this share of the positions it is chosen among.
constexpr double PART_STRUCTURE_MIN = 0.02;
constexpr int BALAYAGES_STRUCTURE = 4;

bool est_pion(uint8_t code) {
    return code == PION_BLANC || code == PION_NOIR;
}

}  // namespace

TAjustement::TAjustement(const TEchantillon& echantillon, const TBlocParametres& depart)
    : bloc_(depart) {
    bloc_.aligner_table_7();
    origine_ = bloc_.tables;
    // The running terms without the men tables: an all-zero active table leaves only the kings.
    table_pions_active.fill(0);
    piece_racine = 0;
    positions_.reserve(echantillon.size());
    for (const TPositionEchantillon& e : echantillon) {
        TPosition p{};
        p.cases = e.cases;
        p.nb = pieces_par_code(p.cases);
        p.trait = e.trait;
        p.derniere_arrivee = e.derniere_arrivee;
        p.cible = e.resultat / 2.0;
        position.damier = p.cases;
        position.nb_pieces = p.nb;
        TTableCases dames;
        construire_table_dames(p.trait, dames);
        p.sans_pions = calculer_termes(p.trait, dames);
        p.premier_pion = static_cast<uint32_t>(pions_.size());
        for (int q = 1; q <= NB_CASES; ++q) {
            const uint8_t code = p.cases[q];
            if (!est_pion(code)) continue;
            pions_.push_back({static_cast<uint8_t>(indice_pion(code, q)),
                              static_cast<int8_t>(cote_piece(code) == p.trait ? 1 : -1)});
        }
        p.nb_pions = static_cast<uint8_t>(pions_.size() - p.premier_pion);
        positions_.push_back(p);
    }
    recalculer();
}

int16_t TAjustement::evaluer(const TPosition& p, const TTableCases& table, int decalage) const {
    position.damier = p.cases;
    calculer_masques();  // the formations are read from the masks
    position.nb_pieces = p.nb;
    derniere_arrivee = p.derniere_arrivee;
    phase_jeu = p.phase;
    drapeau_structure_a = p.drapeau_a;
    drapeau_structure_b = p.drapeau_b;
    TTermesCourants t = p.sans_pions;
    t.score_tables += decalage;
    for (uint32_t i = p.premier_pion; i < p.premier_pion + p.nb_pions; ++i)
        t.score_tables += pions_[i].signe * table[pions_[i].entree];
    return evaluer_termes(t, PLI_FEUILLE, p.trait, -SCORE_GAIN, SCORE_GAIN);
}

double TAjustement::erreur(const TPosition& p, int score) const {
    const double prevu = 1.0 / (1.0 + std::exp(-echelle_ * score));
    return (p.cible - prevu) * (p.cible - prevu);
}

void TAjustement::noter(TPosition& p) const {
    const TTableCases& table = bloc_.tables[p.table];
    p.score = evaluer(p, table);
    p.score_plus = evaluer(p, table, 1);
    p.score_moins = evaluer(p, table, -1);
    p.erreur = erreur(p, p.score);
}

void TAjustement::classer(TPosition& p) const {
    position.damier = p.cases;
    position.nb_pieces = p.nb;
    choisir_table_pions();
    p.phase = phase_jeu;
    p.drapeau_a = phase_jeu <= 1 && drapeau_structure_a;
    p.drapeau_b = phase_jeu <= 1 && drapeau_structure_b;
    p.table = static_cast<uint8_t>(indice_table_phase(phase_jeu));
}

void TAjustement::recalculer() {
    bloc_.installer();
    perte_ = 0;
    for (auto& tables : touchees_)
        for (auto& liste : tables) liste.clear();
    std::array<int32_t, TAILLE_DAMIER> sens{};
    for (uint32_t i = 0; i < positions_.size(); ++i) {
        TPosition& p = positions_[i];
        classer(p);
        noter(p);
        perte_ += p.erreur;
        for (uint32_t k = p.premier_pion; k < p.premier_pion + p.nb_pions; ++k)
            sens[pions_[k].entree] += pions_[k].signe;
        for (uint32_t k = p.premier_pion; k < p.premier_pion + p.nb_pions; ++k) {
            int32_t& s = sens[pions_[k].entree];
            if (s != 0) touchees_[p.table][pions_[k].entree].push_back({i, s});
            s = 0;
        }
    }
}

void TAjustement::ajuster_echelle() {
    // Golden-section search over the logarithm of the slope; the scores do not depend on it.
    const double part = (std::sqrt(5.0) - 1) / 2;
    double a = std::log(1e-4), b = std::log(0.1);
    const auto perte_pour = [&](double x) {
        echelle_ = std::exp(x);
        double somme = 0;
        for (const TPosition& p : positions_) somme += erreur(p, p.score);
        return somme;
    };
    for (int n = 0; n < 60; ++n) {
        const double c = b - part * (b - a), d = a + part * (b - a);
        if (perte_pour(c) < perte_pour(d))
            b = d;
        else
            a = c;
    }
    echelle_ = std::exp((a + b) / 2);
    recalculer();
}

double TAjustement::perte_essai() {
    bloc_.installer();
    double somme = 0;
    for (TPosition p : positions_) {
        classer(p);
        somme += erreur(p, evaluer(p, bloc_.tables[p.table]));
    }
    return somme;
}

bool TAjustement::ajuster_entree(int k, int j) {
    const std::vector<TTouchee>& liste = touchees_[k][j];
    if (liste.empty()) return false;
    bool change = false;
    for (const int pas : {1, -1}) {
        while (bloc_.tables[k][j] + pas >= 0 && bloc_.tables[k][j] + pas <= UINT8_MAX) {
            const int ecart = bloc_.tables[k][j] - origine_[k][j];
            double variation = 0;
            const double rappel = rappel_ * ((ecart + pas) * (ecart + pas) - ecart * ecart);
            for (const TTouchee& t : liste) {
                const TPosition& p = positions_[t.position];
                variation += erreur(p, t.sens * pas > 0 ? p.score_plus : p.score_moins) - p.erreur;
            }
            if (variation + rappel > -GAIN_SIGNIFICATIF) break;
            bloc_.tables[k][j] = static_cast<uint8_t>(bloc_.tables[k][j] + pas);
            for (const TTouchee& t : liste) noter(positions_[t.position]);
            perte_ += variation;
            change = true;
        }
        if (change) break;
    }
    return change;
}

bool TAjustement::ajuster_global(int8_t& parametre, int min, int max,
                                 const std::function<bool()>& admissible) {
    bool change = false;
    for (const int sens : {1, -1}) {
        while (parametre + sens >= min && parametre + sens <= max) {
            parametre = static_cast<int8_t>(parametre + sens);
            bloc_.aligner_table_7();
            if ((admissible && !admissible()) || perte_essai() > perte_ - GAIN_SIGNIFICATIF) {
                parametre = static_cast<int8_t>(parametre - sens);
                bloc_.aligner_table_7();
                bloc_.installer();
                break;
            }
            recalculer();
            change = true;
        }
        if (change) break;
    }
    return change;
}

bool TAjustement::table_utilisee(int k) const {
    for (const auto& liste : touchees_[k])
        if (!liste.empty()) return true;
    return false;
}

void TAjustement::passe() {
    auto& t = bloc_.seuils;
    const auto ordonnes = [&] {
        return t[0] <= SEUIL_MAX && t[0] > t[1] && t[1] > t[2] && t[2] > 0;
    };
    for (int8_t& seuil : t) ajuster_global(seuil, 0, SEUIL_MAX, ordonnes);
    for (int k = 0; k < NB_POIDS_TEMPO; ++k)
        if (table_utilisee(k)) ajuster_global(bloc_.tempo[k], TEMPO_MIN, TEMPO_MAX);
    for (int k = 0; k < NB_TABLES_PIONS; ++k)
        for (int j = 1; j <= DERNIERE_ENTREE_LUE; ++j) {
            const bool partagee = k == NB_TABLES_PIONS - 1 && j >= PREMIERE_ENTREE_PARTAGEE &&
                                  j <= DERNIERE_ENTREE_PARTAGEE;
            if (!partagee) ajuster_entree(k, j);
        }
    // The trials kept a running sum; start the next pass from an exact one.
    recalculer();
}

void TAjustement::ajuster(int passes_max, double gain_min, const TJournal& journal) {
    for (int n = 1; n <= passes_max; ++n) {
        const double avant = perte();
        passe();
        if (journal) {
            char ligne[96];
            std::snprintf(ligne, sizeof ligne, "pass %d: loss %.6f", n, perte());
            journal(ligne);
        }
        if (avant - perte() < gain_min * avant) break;
    }
}

void TAjustement::choisir_structure(int premiere, const TJournal& journal) {
    // The positions the structure is chosen among: phases 0 and 1, where the engine tests the
    // structures, and for the second one only where the first does not hold. For each, how
    // the loss and the score move with the men-table sum (the clamps can stop it).
    struct TEligible {
        uint32_t i;
        double r, h;  // first and second derivative of the loss by the score
        double pente;
    };
    std::vector<TEligible> eligibles;
    std::array<std::array<int, TAILLE_DAMIER>, 2> frequences{};
    for (uint32_t i = 0; i < positions_.size(); ++i) {
        const TPosition& p = positions_[i];
        if (p.phase > 1 || (premiere > 0 && p.drapeau_a)) continue;
        const double prevu = 1.0 / (1.0 + std::exp(-echelle_ * p.score));
        const double d = prevu * (1 - prevu) * echelle_;
        const double pente = p.score_plus - p.score;
        eligibles.push_back({i, -2 * (p.cible - prevu) * d, 2 * d * d, pente});
        for (int s = 1; s <= NB_CASES; ++s)
            if (est_pion(p.cases[s])) ++frequences[p.cases[s] == PION_NOIR][s];
    }

    // The gain one Newton step on the structure's own tables and tempo weights would bring
    // (entry 0 of a table, which no man reads, stands for the tempo weight here).
    using TListes = std::array<std::array<int8_t, MOITIE_STRUCTURE>, 2>;
    const auto gain = [&](const TListes& cases) {
        std::array<std::array<double, TAILLE_DAMIER>, 2> g{}, h{};
        size_t membres = 0;
        for (const TEligible& e : eligibles) {
            const TPosition& p = positions_[e.i];
            int compte = 0;
            for (int m = 0; m < MOITIE_STRUCTURE; ++m)
                compte += (cases[0][m] > 0 && p.cases[cases[0][m]] == PION_BLANC) +
                          (cases[1][m] > 0 && p.cases[cases[1][m]] == PION_NOIR);
            if (compte <= SEUIL_STRUCTURE) continue;
            ++membres;
            for (uint32_t k = p.premier_pion; k < p.premier_pion + p.nb_pions; ++k) {
                g[p.phase][pions_[k].entree] += e.r * e.pente * pions_[k].signe;
                h[p.phase][pions_[k].entree] += e.h * e.pente * e.pente;
            }
            const double tempo = e.pente / 2 * p.sans_pions.score_tempo;
            g[p.phase][0] += e.r * tempo;
            h[p.phase][0] += e.h * tempo * tempo;
        }
        if (static_cast<double>(membres) < PART_STRUCTURE_MIN * eligibles.size()) return 0.0;
        double total = 0;
        for (int ph = 0; ph < 2; ++ph)
            for (int j = 0; j < TAILLE_DAMIER; ++j)
                if (h[ph][j] > 0) total += g[ph][j] * g[ph][j] / (2 * h[ph][j]);
        return total;
    };

    // Start from the squares the men of each colour hold most often, then move one square at a
    // time to wherever the gain is largest.
    TListes cases{};
    for (int c = 0; c < 2; ++c) {
        std::array<int, TAILLE_DAMIER> ordre;
        for (int s = 0; s < TAILLE_DAMIER; ++s) ordre[s] = s;
        std::stable_sort(ordre.begin() + 1, ordre.end(),
                         [&](int a, int b) { return frequences[c][a] > frequences[c][b]; });
        for (int m = 0; m < MOITIE_STRUCTURE; ++m) cases[c][m] = static_cast<int8_t>(ordre[m + 1]);
    }
    double meilleur = gain(cases);
    for (int balayage = 0; balayage < BALAYAGES_STRUCTURE; ++balayage) {
        bool change = false;
        for (int c = 0; c < 2; ++c)
            for (int m = 0; m < MOITIE_STRUCTURE; ++m)
                for (int s = 1; s <= NB_CASES; ++s) {
                    TListes essai = cases;
                    essai[c][m] = static_cast<int8_t>(s);
                    if (const double v = gain(essai); v > meilleur + GAIN_SIGNIFICATIF) {
                        meilleur = v;
                        cases = essai;
                        change = true;
                    }
                }
        if (!change) break;
    }

    // The structure's tables and tempo weights start as those of the opening and middle game.
    const int variante = premiere == 0 ? 4 : 6;
    for (int m = 0; m < MOITIE_STRUCTURE; ++m) {
        bloc_.structure_a[premiere + m] = cases[0][m];
        bloc_.structure_b[premiere + m] = cases[1][m];
    }
    for (int ph = 0; ph < 2; ++ph) {
        bloc_.tables[variante + ph] = origine_[variante + ph] = bloc_.tables[ph];
        bloc_.tempo[variante + ph] = bloc_.tempo[ph];
    }
    bloc_.aligner_table_7();
    recalculer();
    if (journal) {
        char ligne[96];
        std::snprintf(ligne, sizeof ligne, "structure %c: expected gain %.3f, loss %.6f",
                      premiere == 0 ? 'a' : 'b', meilleur, perte());
        journal(ligne);
    }
}

void TAjustement::accorder(const TReglesAjustement& regles, const TJournal& journal) {
    rappel_ = regles.rappel * static_cast<double>(positions_.size());
    ajuster_echelle();
    if (journal) {
        char ligne[96];
        std::snprintf(ligne, sizeof ligne, "scale %.6f, loss %.6f", echelle_, perte());
        journal(ligne);
    }
    ajuster(regles.passes, regles.gain_min, journal);
    for (const int premiere : {0, MOITIE_STRUCTURE}) {
        choisir_structure(premiere, journal);
        ajuster(regles.passes, regles.gain_min, journal);
    }
}
