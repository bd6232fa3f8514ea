// Move entry: a click picks up a piece, enters the landings of a capture one by one (forced
// landings go in by themselves, ambiguous ones are framed for a choice), or plays the move.
#include "game_window/move_entry.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "board_view/board_styles.h"
#include "board_view/display_state.h"
#include "board_view/tile_positions.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_entry.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/search_clock.h"
#include "game_window/capture_display.h"
#include "game_window/clocks.h"
#include "game_window/form1.h"
#include "game_window/game_end.h"
#include "game_window/move_list.h"
#include "game_window/piece_counts.h"
#include "game_window/position_setup.h"
#include "game_window/window_state.h"
#include "platform/timer.h"

namespace {

// Landings count from k = 1. The row m is a candidate's index, valid for the piece last given to
// cibles_piece.
uint8_t etape(uint32_t m, int k) {
    return chemins_arrivees[m][k];
}

// With three captures the destination is landing 3; a move without capture has its target in
// landing 1.
uint8_t destination(uint32_t m) {
    return position.prises_max ? etape(m, position.prises_max) : etape(m, 1);
}

// The moves of the piece in hand whose first `n` landings are those entered.
std::vector<uint32_t> candidats(int n) {
    // The result holds row indices for etape and chemins_prises. With n = 0 nothing is compared,
    // so all the moves of the piece qualify.
    std::vector<uint32_t> c;
    for (uint32_t m = 0; m < fenetre.nb_coups_legaux; ++m) {
        bool pareil = true;
        for (int k = 1; k <= n && pareil; ++k) pareil = etape(m, k) == fenetre.saisie_chemin[k];
        if (pareil) c.push_back(m);
    }
    return c;
}

void effacer_marques() {
    fenetre.saisie_marques.fill(0);
}

// Nothing in hand, nothing entered, nothing marked.
void vider_saisie() {
    fenetre.piece_en_main = 0;
    fenetre.saisie_etapes = 0;
    fenetre.saisie_ambigue = 0;
    fenetre.saisie_chemin.fill(0);
    effacer_marques();
}

// Redraws the empty squares, which takes off their frames and any piece captured.
void redessiner_cases_vides(TForm1& form) {
    // Occupied squares are not redrawn, so a frame around a piece needs its own dessiner_case.
    for (int s = 1; s <= NB_CASES; ++s)
        if (position.damier[s] == VIDE) form.dessiner_case(s, VIDE);
}

// Returns false, with nothing in hand, when no legal move starts on the clicked square or the
// record is full.
bool prendre_piece(TForm1& form) {
    fenetre.nb_coups_legaux = coups_legaux(trait);
    if (position.prises_max != 0)
        for (Label* notice : {&form.ui.Label29, &form.ui.Label30, &form.ui.Label31})
            notice->set_visible(true);
    case_depart = case_arrivee;
    bool mobile = false;
    for (uint32_t i = 0; i < fenetre.nb_coups_legaux && !mobile; ++i)
        mobile = liste_coups[1][i].depart == case_depart;
    // The record has room for a bounded number of half-moves; the game stops growing there.
    if (!mobile || coup_courant >= DERNIERE_FICHE_PARTIE) return false;
    // The count changes meaning here: until now it covered the whole side's moves, from here on
    // those of the piece picked up, as candidats expects.
    fenetre.nb_coups_legaux = cibles_piece(case_arrivee, trait);
    form.marquer_case(case_arrivee, COULEUR_PIECE_PRISE);
    fenetre.saisie_chemin.fill(0);
    effacer_marques();
    fenetre.saisie_ambigue = 0;
    fenetre.saisie_etapes = 0;
    // Entry 0 is the departure square. Landings start at 1, and jouer_coup_saisi later takes the
    // half-move's origin from here.
    fenetre.saisie_chemin[0] = case_arrivee;
    // Non-zero means a piece is in hand. The code is kept because the departure square is emptied
    // before the piece is put down.
    fenetre.piece_en_main = position.damier[case_arrivee];
    return true;
}

// Marks the next choices from the landings entered; forced landings are entered at once.
void examiner_etapes(TForm1& form) {
    // All these candidates share the landings entered so far. While they also agree on landing k
    // it is entered for the user; at the first difference the choices are framed and the loop
    // stops. With paths 10, 20, 30 and 10, 20, 40, landings 10 and 20 go in and the user chooses
    // between 30 and 40.
    const std::vector<uint32_t> c = candidats(fenetre.saisie_etapes);
    fenetre.saisie_ambigue = 0;
    for (int k = fenetre.saisie_etapes + 1; k <= position.prises_max && !c.empty(); ++k) {
        fenetre.saisie_marques[etape(c[0], k)] = MARQUE_SUIVANTE;
        // Comparing neighbours is enough: when the values differ, each distinct one stands next to
        // a different one somewhere in the list, so it gets marked.
        for (size_t j = 1; j < c.size(); ++j)
            if (etape(c[j], k) != etape(c[j - 1], k)) {
                fenetre.saisie_marques[etape(c[j], k)] = MARQUE_SUIVANTE;
                fenetre.saisie_marques[etape(c[j - 1], k)] = MARQUE_SUIVANTE;
                fenetre.saisie_ambigue = 1;
            }
        if (fenetre.saisie_ambigue) {
            for (int s = 1; s <= NB_CASES; ++s)
                if (fenetre.saisie_marques[s]) form.marquer_case(s, COULEUR_ETAPE);
            // A destination can stand for a whole capture only if no two candidates end on it.
            // Otherwise the user goes on landing by landing.
            bool distinctes = true;
            for (size_t i = 0; i < c.size() && distinctes; ++i)
                for (size_t j = i + 1; j < c.size() && distinctes; ++j)
                    distinctes = destination(c[i]) != destination(c[j]);
            if (distinctes)
                for (uint32_t m : c) {
                    // Overwrites MARQUE_SUIVANTE where a square is both the next landing and a
                    // destination, so a click there completes the capture.
                    fenetre.saisie_marques[destination(m)] = MARQUE_DESTINATION;
                    form.marquer_case(destination(m), COULEUR_CIBLE);
                }
            return;
        }
        ++fenetre.saisie_etapes;
        const uint8_t atterrissage = etape(c[0], k);
        // The last landing keeps its mark because clic1 requires a marked case_arrivee before it
        // takes the capture as complete.
        if (fenetre.saisie_etapes < position.prises_max) fenetre.saisie_marques[atterrissage] = 0;
        fenetre.saisie_chemin[fenetre.saisie_etapes] = atterrissage;
        // The landing takes the place of the clicked square, so after the last forced step
        // case_arrivee is the end of the capture.
        case_arrivee = atterrissage;
    }
}

// Returns false when the capture was abandoned while it was shown.
bool completer_prise(TForm1& form) {
    if (fenetre.saisie_marques[case_arrivee] == MARQUE_DESTINATION) {
        // clic1 has already counted the clicked destination as a step, so the landings really
        // entered number one less. With one landing entered and a click on the destination of a
        // triple capture, saisie_etapes is 2, candidats(1) finds the move, and its three landings
        // replace the path.
        for (uint32_t m : candidats(fenetre.saisie_etapes - 1))
            if (destination(m) == case_arrivee) {
                for (int k = 1; k <= position.prises_max; ++k)
                    fenetre.saisie_chemin[k] = etape(m, k);
                break;
            }
        fenetre.saisie_etapes = position.prises_max;
    }
    // The departure is emptied before jouer_coup_saisi puts the piece down, so a capture that ends
    // where it began keeps its piece.
    position.damier[fenetre.saisie_chemin[0]] = VIDE;
    for (uint32_t m : candidats(position.prises_max)) {
        for (int k = 1; k <= position.prises_max; ++k) position.damier[chemins_prises[m][k]] = VIDE;
        // The first move with this path decides which pieces come off.
        break;
    }
    if (position.prises_max > 1 && form.ui.Dcomposerlesprises1.checked()) {
        calcul_abandonne = 0;
        form.dessiner_case(fenetre.saisie_chemin[0], VIDE);
        return montrer_prise(form, static_cast<uint8_t>(fenetre.piece_en_main),
                             fenetre.saisie_chemin.data(), position.prises_max, case_arrivee);
    }
    return true;
}

// The position a command set up while the capture was shown stays; the move is not played.
void abandonner_saisie(TForm1& form) {
    // Takes back the departure and captured squares that completer_prise emptied.
    position.damier = affichage.damier_affiche;
    vider_saisie();
    form.placer_pions();
}

// Order matters: the piece and its departure are read before vider_saisie erases them, and
// noter_coup_joue changes the side to move, so the code after it sees the opponent's turn.
void jouer_coup_saisi(TForm1& form) {
    const uint8_t piece =
        piece_a_l_arrivee(static_cast<uint8_t>(fenetre.piece_en_main), case_arrivee);
    // The half-move comes from the square the piece was picked up on, whatever came between.
    const uint8_t depart = fenetre.saisie_chemin[0];
    // For a capture, completer_prise has already emptied this square.
    if (position.prises_max == 0) position.damier[depart] = VIDE;
    position.damier[case_arrivee] = piece;
    form.dessiner_case(case_arrivee, piece);
    redessiner_cases_vides(form);
    vider_saisie();
    affichage.damier_affiche = position.damier;
    // The record keeps the mover's time as the clock counted it.
    garder_temps_du_tour();
    noter_coup_joue(form, TCoup{depart, case_arrivee, position.prises_max, {}, 0});
    if (fenetre.adversaire_ordinateur == 1) {
        // The computer's turn starts now, should its clock tick again (a game that ends with
        // it to move).
        (trait == NOIR ? fenetre.debut_tour_noir : fenetre.debut_tour_blanc) = heure_secondes();
        // From now on clic1 ignores board clicks, except while a position is being set up.
        calcul_en_cours = 1;
        affichage.damier_affiche = position.damier;
        return;
    }
    // The side to move has already changed: White to move means Black has just played, so the
    // turn's time goes to Black and White's turn starts.
    if (trait == BLANC) {
        horloges.temps_noir = fenetre.temps_tour;
        fenetre.debut_tour_blanc = heure_secondes();
    } else {
        horloges.temps_blanc = fenetre.temps_tour;
        fenetre.debut_tour_noir = heure_secondes();
    }
    compter_pions(form);
    // These are the opponent's moves; having none ends the game.
    fenetre.nb_coups_legaux = coups_legaux(trait);
    if (fenetre.nb_coups_legaux == 0) fin_partie(form, FIN_SANS_COUP_HUMAINS);
}

}  // namespace

void lacher_piece(TForm1& form) {
    // Read first, because vider_saisie resets it. With nothing in hand the board is not redrawn.
    const bool en_main = fenetre.piece_en_main != 0;
    vider_saisie();
    // Its frames and those of its targets go with it.
    if (en_main) form.placer_pions();
}

void attendre_ms(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void compter_pions(TForm1& form) {
    const TComptePieces n = pieces_sur(damier_de_la_partie());
    char texte[16];
    // The number is padded to two places after a blank: 7 gives two blanks and the digit, 12 one
    // blank and both digits.
    std::snprintf(texte, sizeof texte, " %2d", n.du_camp(BLANC));
    form.ui.Nbpionsblancs.set_caption(texte);
    form.ui.Nbb3d.set_caption(texte);
    std::snprintf(texte, sizeof texte, " %2d", n.du_camp(NOIR));
    form.ui.Nbpionsnoirs.set_caption(texte);
    form.ui.Nbn3d.set_caption(texte);
}

// One click may do several things: pick up the piece, enter its forced landings and play the move
// if no choice is left. Otherwise the state in fenetre carries the entry over to the next click.
void TForm1::clic1(int x, int y) {
    ui.Nulrefus.set_visible(false);
    if (fenetre.piece_en_main == 0) compter_pions(*this);
    if (calcul_en_cours == 1 && fenetre.saisie_position == 0) return;

    position.damier[0] = BORD;
    const int colonne = x / PAS_2D;
    const int ligne = y / PAS_2D;
    // A row has six playable squares, one per two columns. Column 3 of row 2 gives 1 + 12 + 1 =
    // 14.
    case_arrivee = static_cast<uint8_t>(colonne / 2 + 6 * ligne + 1);
    if (affichage.damier_inverse) case_arrivee = static_cast<uint8_t>(TAILLE_DAMIER - case_arrivee);
    // Must come before case_arrivee is used as an index.
    if (case_arrivee < 1 || case_arrivee > NB_CASES) return;
    if (ui.Jeuenaveugle1.checked() && style_coche(*this) != 0)
        charger_fond_damier(style_coche(*this));
    // The range test above is not enough: column 13 of row 0 gives 7, a square of the next row.
    const bool hors_damier = (colonne + ligne) % 2 == 0 || colonne > 11 || ligne > 11;
    if (fenetre.saisie_position == 1 && colonne < 13 && ligne < 13) {
        if (!hors_damier) placer_piece(*this, case_arrivee);
        return;
    }
    if (hors_damier) return;

    // Unless two humans play, the entry starts from the board on display, whatever position.damier
    // holds at that moment.
    if (!ui.Humaincontrehumain1.checked()) position.damier = affichage.damier_affiche;
    arret_calcul = 1;
    Timer& horloge = ui.Timer1;
    if (!horloge.running()) {
        // Both turns restart now, so the time the clock stood still is not counted in them.
        fenetre.debut_tour_blanc = heure_secondes();
        fenetre.debut_tour_noir = heure_secondes();
        horloge.set_running(true);
        ui.Pause2.set_checked(false);
    }

    // A second click on the departure square puts the piece back, unless that square is marked as
    // a landing, as when a capture passes over its own start. The board has not changed yet, so
    // redrawing is enough.
    if (fenetre.piece_en_main != 0 && fenetre.saisie_marques[case_arrivee] == 0 &&
        case_arrivee == fenetre.saisie_chemin[0]) {
        dessiner_case(case_arrivee, position.damier[case_arrivee]);
        vider_saisie();
        redessiner_cases_vides(*this);
        return;
    }
    const bool ramassage = fenetre.piece_en_main == 0;
    if (ramassage && !prendre_piece(*this)) return;

    if (position.prises_max != 0) {
        if (fenetre.saisie_etapes > position.prises_max) return;
        // Read before effacer_marques below, as the tests that follow need the mark the square had
        // when clicked.
        const uint8_t marque = fenetre.saisie_marques[case_arrivee];
        if (marque != 0) {
            ++fenetre.saisie_etapes;
            if (fenetre.saisie_etapes < position.prises_max) {
                if (marque == MARQUE_SUIVANTE) effacer_marques();
                redessiner_cases_vides(*this);
            }
            fenetre.saisie_chemin[fenetre.saisie_etapes] = case_arrivee;
        }
        // Runs on the pick-up click too, where nothing is marked yet, to show the first choices. A
        // clicked destination skips it, since completer_prise fills in the path.
        if (marque != MARQUE_DESTINATION) examiner_etapes(*this);
        // Either the last landing is in and marked, or the click chose a destination outright. A
        // piece with one single capture meets the first condition on the click that picks it up.
        const bool complete = (fenetre.saisie_etapes >= position.prises_max &&
                               fenetre.saisie_marques[case_arrivee] != 0) ||
                              fenetre.saisie_marques[case_arrivee] == MARQUE_DESTINATION;
        if (!complete) return;
        if (!completer_prise(*this)) {
            abandonner_saisie(*this);
            return;
        }
    } else {
        if (fenetre.saisie_etapes == 0) {
            fenetre.saisie_etapes = 1;
            for (uint32_t m = 0; m < fenetre.nb_coups_legaux; ++m)
                fenetre.saisie_marques[etape(m, 1)] = MARQUE_SUIVANTE;
            // With two or more targets case_arrivee is still the unmarked departure square, so the
            // test below waits for another click. A lone target replaces it and is played at once.
            if (fenetre.nb_coups_legaux >= 2) {
                fenetre.saisie_ambigue = 1;
                for (uint32_t m = 0; m < fenetre.nb_coups_legaux; ++m)
                    marquer_case(etape(m, 1), COULEUR_CIBLE);
            } else if (fenetre.nb_coups_legaux == 1) {
                fenetre.saisie_etapes = 2;
                case_arrivee = etape(0, 1);
            }
        }
        if (fenetre.saisie_etapes == 0 || fenetre.saisie_marques[case_arrivee] == 0) return;
    }
    // Non-zero when the click that picked up the piece also played the move; it then holds the
    // square where the piece landed.
    affichage.arrivee_au_ramassage = ramassage ? case_arrivee : 0;
    jouer_coup_saisi(*this);
}
