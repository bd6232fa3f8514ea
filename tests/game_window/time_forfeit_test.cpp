// The time check of a rated match, on the widest limits a game may carry.
#include "engine/game_file.h"
#include "engine/game_settings.h"
#include "game_window/game_end.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"

namespace {

using TempsDepasse = FenetreJeu;

// Black (the computer) to move with 100 s on each clock. From half-move 100 the limit grows
// with the game: the longest "Autre" is never reached, 178 s at half-move 150 allow 270 s.
TEST_F(TempsDepasse, LimitFromHalfMove100OnGrowsWithoutWrapping) {
    struct Cas {
        int32_t limite, coup, horloge_noir;
        bool perdu;
    };
    for (const Cas& cas : {Cas{TEMPS_LIMITE_MAX, 101, 100, false}, Cas{178, 150, 270, false},
                           Cas{178, 150, 271, true}}) {
        SCOPED_TRACE(cas.coup);
        poser_partie("B:W43:B5");
        form().panel("fin_de_parties").set_visible(false);
        etat_match = 1;
        fenetre.classement_blanc = 2000;
        temps_limite = cas.limite;
        coup_courant = cas.coup;
        horloges.temps_blanc = 100;
        horloges.temps_noir = cas.horloge_noir;
        controle_temps(form());
        EXPECT_EQ(form().panel("fin_de_parties").visible(), cas.perdu);
    }
    etat_match = 0;
    temps_limite = 178;
    form().panel("fin_de_parties").set_visible(false);
}

}  // namespace
