// Learning: the final position of an analysed game stored among the learned positions and the
// whole table written to a ".dal" file, sessions of computer-against-computer games that learn
// at every game end, loading a ".dal" file, and the search read-out saved as "Bestmove.txt".
#include <cstdlib>

#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/learned_positions.h"
#include "engine/position.h"
#include "engine/position_keys.h"
#include "game_window/analysis.h"
#include "game_window/clocks.h"
#include "game_window/engine_commands.h"
#include "game_window/form1.h"
#include "game_window/levels.h"
#include "game_window/piece_counts.h"
#include "game_window/window_state.h"
#include "game_window/work_folders.h"

namespace {

constexpr const char* FILTRE_LECONS = "parameters (*.dal)|*.DAL| ";
constexpr int32_t TEMPS_SESSION = 500;
// Only a game that went on for a while and ended about even is worth learning.
constexpr int32_t DEMI_COUPS_MIN = 20;
constexpr int ECART_MATERIEL_MAX = 3;

void preparer_dialogue_lecons(FileDialog& dialogue) {
    entrer_dans(dialogue, "Parametres");
    dialogue.filter = FILTRE_LECONS;
    dialogue.default_extension = "dal";
    dialogue.file_name = "*.dal";
}

// Whether the position on damier may be learned: 3 per man and 1 per king, the sides within 3
// of each other, and both sides still on the board (a side with no piece left has no score of
// its own in the analysis).
bool position_a_apprendre() {
    const TComptePieces n = pieces_sur(position.damier);
    const int blancs = 3 * n.par_code[PION_BLANC] + n.par_code[DAME_BLANCHE];
    const int noirs = 3 * n.par_code[PION_NOIR] + n.par_code[DAME_NOIRE];
    return std::abs(blancs - noirs) < ECART_MATERIEL_MAX && coup_courant > DEMI_COUPS_MIN &&
           n.du_camp(BLANC) > 0 && n.du_camp(NOIR) > 0;
}

}  // namespace

void TForm1::Apprendreposition1Click(Component&) {
    ui.Learn.set_visible(false);
    commande_moteur([this] {
        while (coup_courant < dernier_coup) avancer(*this);
        damier_de_la_fiche(coup_courant);
        calculer_cle();
        // The engine probes the learned positions with White to move one further on.
        const uint8_t arrivee = historique[coup_courant].arrivee;
        if (position.damier[arrivee] > DAME_BLANCHE) position.cles_position[0] += 1;
        if (position_a_apprendre()) {
            preparer_dialogue_lecons(SaveDialog1);
            if (SaveDialog1.execute())
                sauver_lecon(SaveDialog1.file_name, fenetre.evaluations[coup_courant]);
        }
        revenir_au_depart(SaveDialog1);
        reprendre_jeu(*this);
    });
}

void TForm1::Learn_noClick(Component&) {
    ui.Learn.set_visible(false);
    reprendre_jeu(*this);
}

void TForm1::Lancerunesession1Click(Component&) {
    fenetre.session_apprentissage = 1;
    if (temps_calcul < TEMPS_SESSION) temps_calcul = TEMPS_SESSION;
    if (!ui.Ordinateurcontreordinateur1.checked()) Ordinateurcontreordinateur1Click(*this);
    ui.Arrterlasession1.set_enabled(true);
    ui.Lancerunesession1.set_enabled(false);
}

// The computer thinks again as the checked level says, not with the session's budget.
void TForm1::Arrterlasession1Click(Component&) {
    fenetre.session_apprentissage = 0;
    remettre_budget_du_niveau(*this);
    ui.Ordinateurcontreordinateur1.set_checked(false);
    ui.Arrterlasession1.set_enabled(false);
    ui.Lancerunesession1.set_enabled(true);
}

void TForm1::Chargerdesleons1Click(Component&) {
    // The table is read by a search that may be suspended beneath this command.
    commande_moteur([this] {
        preparer_dialogue_lecons(OpenDialog1);
        if (OpenDialog1.execute()) charger_lecons(OpenDialog1.file_name);
        revenir_au_depart(OpenDialog1);
    });
}

void TForm1::Best1Click(Component&) {
    ecrire_liste("Bestmove.txt", ui.ListBox2.lines());
}
