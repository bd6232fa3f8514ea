/*
 * Keeps, for each ply, two killer moves ordered by score and one refutation. Odd plies prefer high
 * scores and even plies low ones, so emptied slots hold the worst score for their ply and give way
 * to any better one. A search starts from slots emptied by the init functions or seeded from the
 * principal variation.
 */
#include "engine/killer_moves.h"

#include "engine/principal_variation.h"
#include "engine/scores.h"

std::array<TTueurs, NB_PLIS> tueurs{};
std::array<TCoup, NB_PLIS> refutations{};

namespace {
// The worst score for the side that moves at ply p: odd plies maximise, even plies minimise.
int16_t score_pire(int p) {
    return p % 2 == 1 ? -SCORE_GAIN : SCORE_GAIN;
}

void vider_emplacement(TCoup& c, int p) {
    c.depart = 0;
    c.arrivee = 0;
    c.nb_prises = 0;
    c.score = score_pire(p);
}

// Leaves nb_prises as it was.
void copier_emplacement(TCoup& dest, uint8_t depart, uint8_t arrivee, int16_t score) {
    dest.depart = depart;
    dest.arrivee = arrivee;
    dest.score = score;
}
}  // namespace

bool coups_egaux(const TCoup* a, const TCoup* b) {
    return a->depart == b->depart && a->arrivee == b->arrivee;
}

void maj_tueurs(const TCoup* coup, int16_t score, uint8_t p) {
    TTueurs& t = tueurs[p];
    // A move already in first place keeps its old score, even if the new one is better.
    if (coups_egaux(coup, &t.tueur1)) return;
    const bool impair = p % 2 == 1;
    auto meilleur = [impair, score](int16_t ancien) {
        return impair ? ancien < score : ancien > score;
    };
    if (meilleur(t.tueur1.score)) {
        // The old first killer moves down before it is overwritten. At an odd ply holding 300 and
        // 100, a score of 400 leaves 400 and 300, while 200 replaces only the 100.
        copier_emplacement(t.tueur2, t.tueur1.depart, t.tueur1.arrivee, t.tueur1.score);
        copier_emplacement(t.tueur1, coup->depart, coup->arrivee, score);
    } else if (meilleur(t.tueur2.score)) {
        copier_emplacement(t.tueur2, coup->depart, coup->arrivee, score);
    }
}

void maj_refutation(const TCoup* coup, int16_t, uint8_t p) {
    if (coups_egaux(coup, &tueurs[p].tueur1)) return;
    refutations[p].depart = coup->depart;
    refutations[p].arrivee = coup->arrivee;
}

void init_tueurs() {
    for (int p = 1; p < NB_PLIS; ++p) {
        vider_emplacement(tueurs[p].tueur1, p);
        vider_emplacement(tueurs[p].tueur2, p);
    }
}

void init_refutations() {
    for (int p = 1; p < NB_PLIS; ++p) vider_emplacement(refutations[p], p);
}

void semer_tueurs(int16_t score, uint8_t profondeur) {
    int i = 1;
    for (; i < NB_PLIS && i <= profondeur && variante[1][i].depart != 0; ++i) {
        const TCoup& coup = variante[1][i];
        TTueurs& t = tueurs[i];
        if (coup.nb_prises == 0) {
            // The seed is set 290 worse for the side moving, so later cutoffs can displace it: a
            // score of 50 gives -240 at ply 1 and 340 at ply 2.
            const int16_t seme = static_cast<int16_t>(i % 2 == 1 ? score - 290 : score + 290);
            copier_emplacement(t.tueur1, coup.depart, coup.arrivee, seme);
        } else {
            vider_emplacement(t.tueur1, i);
        }
        vider_emplacement(t.tueur2, i);
    }
    // Plies beyond the variation are emptied so that no killer of an earlier search survives
    // there.
    for (; i < NB_PLIS; ++i) {
        vider_emplacement(tueurs[i].tueur1, i);
        vider_emplacement(tueurs[i].tueur2, i);
    }
}
