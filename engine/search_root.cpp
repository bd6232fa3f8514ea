#include "engine/search_root.h"

#include <cstdio>

#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/scores.h"
#include "engine/search_data.h"
#include "engine/search_readout.h"
#include "engine/search_state.h"

namespace {

// A root move's ordering score starts this far below alpha; once searched it becomes its score,
// raised when the move became the best so far (and by 2 per place, so that of two moves that
// became the best the later sorts first), lowered otherwise.
constexpr int ECART_RACINE = 500;
constexpr int BONUS_MEILLEUR = 200;
constexpr int MALUS_EGAL = 200;
constexpr int MALUS_PIRE = 300;

// Depth correction: a root move whose ordering score lies this far below the best so far is
// searched a ply shallower; every move is searched two plies shallower once the best lies this
// far above both the root's evaluation and the last score, and above SCORE_NET_MIN.
constexpr int RETARD_UN_PLI = 200;
constexpr int AVANCE_DEUX_PLIS = 150;
constexpr int SCORE_NET_MIN = 200;

void ligne_racine(uint32_t i, const TCoup& coup, int score, bool attente) {
    char texte[48];
    std::snprintf(texte, sizeof texte, attente ? "%s%s%s : %5d ?<---" : "%s%s%s : %5d",
                  noms_cases[coup.depart].data(), coup.nb_prises ? "x" : "-",
                  noms_cases[coup.arrivee].data(), score / 2);
    host().replace_root_line(static_cast<int>(i), texte);
}

// The move of the last five half-moves' cycle, played again, is scored as a draw.
bool repete_cycle(const TCoup& coup) {
    const int c = coup_courant;
    return c > 5 && demi_coup(c - 3) == TDemiCoup{coup.depart, coup.arrivee} &&
           demi_coup(c) == demi_coup(c - 4) && demi_coup(c - 1) == demi_coup(c - 5);
}

void ajuster_racine(const TCoup& coup, int best) {
    const int s = coup.score;
    if (s <= -SCORE_GAIN || s >= SCORE_GAIN || best <= -SCORE_GAIN - 1 || best >= SCORE_GAIN + 1)
        return;
    position.ajustement_racine = s < best - RETARD_UN_PLI ? -1 : 0;
    if (best > calcul.eval_racine + AVANCE_DEUX_PLIS && best > dernier_score + AVANCE_DEUX_PLIS &&
        best > SCORE_NET_MIN)
        position.ajustement_racine = -2;
}

}  // namespace

void preparer_racine(int16_t alpha, uint32_t n) {
    const int32_t depart_score = alpha > -SCORE_DECIDE ? alpha - ECART_RACINE : -SCORE_GAIN;
    for (uint32_t i = 0; i < n; ++i) {
        calcul.racine_depart[i] = liste_coups[1][i].depart;
        calcul.racine_arrivee[i] = liste_coups[1][i].arrivee;
        calcul.racine_scores[i] = depart_score;
    }
}

void annoncer_coup_racine(uint32_t i, const TCoup& coup, int score_precedent, int best) {
    ligne_racine(i, coup, score_precedent, true);
    ajuster_racine(coup, best);
}

bool coup_de_la_partie(const TCoup& coup) {
    return analyse_en_cours && coup_courant < limite_analyse &&
           demi_coup(coup_courant + 1) == TDemiCoup{coup.depart, coup.arrivee};
}

int noter_coup_racine(uint32_t i, const TCoup& coup, int v, int best) {
    if (v > -SCORE_DECIDE && v < SCORE_DECIDE && repete_cycle(coup)) v = 0;
    calcul.racine_scores[i] = v > best   ? v + 2 * static_cast<int>(i) + BONUS_MEILLEUR
                              : v < best ? v - MALUS_PIRE
                                         : v - MALUS_EGAL;
    return v;
}

void afficher_coup_racine(uint32_t i, const TCoup& coup, int v, int best, bool dernier) {
    if (dernier) ++calcul.profondeur_iteration;
    if (!reflexion_adverse) afficher_reflexion(best);
    if (dernier) --calcul.profondeur_iteration;
    ligne_racine(i, coup, v, false);
}
