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
#include "game_window/form1.h"
#include "game_window/game_end.h"
#include "game_window/position_setup.h"
#include "game_window/window_state.h"
#include "platform/application.h"
#include "platform/ticks.h"
#include "platform/timer.h"

std::array<uint8_t, MAX_PRISES + 1> saisie_chemin{};
std::array<uint8_t, TAILLE_DAMIER> saisie_marques{};
uint8_t saisie_ambigue = 0;

namespace {

uint8_t etape(uint32_t m, int k) {
    return chemins_arrivees[m][k];
}

uint8_t destination(uint32_t m) {
    return position.prises_max ? etape(m, position.prises_max) : etape(m, 1);
}

// The moves of the piece in hand whose first `n` landings are those entered.
std::vector<uint32_t> candidats(int n) {
    std::vector<uint32_t> c;
    for (uint32_t m = 0; m < nb_coups_legaux; ++m) {
        bool pareil = true;
        for (int k = 1; k <= n && pareil; ++k) pareil = etape(m, k) == saisie_chemin[k];
        if (pareil) c.push_back(m);
    }
    return c;
}

void effacer_marques() {
    saisie_marques.fill(0);
}

// Redraws the empty squares, which takes off their frames and any piece captured.
void redessiner_cases_vides(TForm1& form) {
    for (int s = 1; s <= NB_CASES; ++s)
        if (position.damier[s] == VIDE) form.dessiner_case(s, VIDE);
}

bool prendre_piece(TForm1& form) {
    nb_coups_legaux = coups_legaux(trait);
    if (position.prises_max != 0)
        for (const char* notice : {"Label29", "Label30", "Label31"})
            form.label(notice).set_visible(true);
    case_depart = case_arrivee;
    bool mobile = false;
    for (uint32_t i = 0; i < nb_coups_legaux && !mobile; ++i)
        mobile = liste_coups[1][i].depart == case_depart;
    // The record has room for a bounded number of half-moves; the game stops growing there.
    if (!mobile || coup_courant >= DERNIERE_FICHE_PARTIE) return false;
    nb_coups_legaux = cibles_piece(case_arrivee, trait);
    form.marquer_case(case_arrivee, COULEUR_PIECE_PRISE);
    saisie_chemin.fill(0);
    effacer_marques();
    saisie_ambigue = 0;
    saisie_etapes = 0;
    saisie_chemin[0] = case_arrivee;
    piece_en_main = position.damier[case_arrivee];
    return true;
}

// Marks the next choices from the landings entered; forced landings are entered at once.
void examiner_etapes(TForm1& form) {
    const std::vector<uint32_t> c = candidats(saisie_etapes);
    saisie_ambigue = 0;
    for (int k = saisie_etapes + 1; k <= position.prises_max && !c.empty(); ++k) {
        saisie_marques[etape(c[0], k)] = MARQUE_SUIVANTE;
        for (size_t j = 1; j < c.size(); ++j)
            if (etape(c[j], k) != etape(c[j - 1], k)) {
                saisie_marques[etape(c[j], k)] = MARQUE_SUIVANTE;
                saisie_marques[etape(c[j - 1], k)] = MARQUE_SUIVANTE;
                saisie_ambigue = 1;
            }
        if (saisie_ambigue) {
            for (int s = 1; s <= NB_CASES; ++s)
                if (saisie_marques[s]) form.marquer_case(s, COULEUR_ETAPE);
            bool distinctes = true;
            for (size_t i = 0; i < c.size() && distinctes; ++i)
                for (size_t j = i + 1; j < c.size() && distinctes; ++j)
                    distinctes = destination(c[i]) != destination(c[j]);
            if (distinctes)
                for (uint32_t m : c) {
                    saisie_marques[destination(m)] = MARQUE_DESTINATION;
                    form.marquer_case(destination(m), COULEUR_CIBLE);
                }
            return;
        }
        ++saisie_etapes;
        const uint8_t atterrissage = etape(c[0], k);
        if (saisie_etapes < position.prises_max) saisie_marques[atterrissage] = 0;
        saisie_chemin[saisie_etapes] = atterrissage;
        case_arrivee = atterrissage;
    }
}

// Shows the capture landing by landing: at least 500 ms on each, 1000 ms to the end. Returns
// false when a command run meanwhile moved in the game record or replaced the game.
bool montrer_prise(TForm1& form, uint8_t piece, const uint8_t* atterrissages, uint8_t arrivee) {
    calcul_abandonne = 0;
    form.dessiner_case(saisie_chemin[0], VIDE);
    uint32_t debut = tick_count();
    for (int k = 1; k < position.prises_max; ++k) {
        form.dessiner_case(atterrissages[k], piece);
        application().process_messages();
        if (calcul_abandonne) return false;
        debut = tick_count();
        attendre_ms(500);
        form.dessiner_case(atterrissages[k], VIDE);
    }
    form.dessiner_case(arrivee, piece);
    application().process_messages();
    if (calcul_abandonne) return false;
    const uint32_t ecoule = tick_count() - debut;
    if (ecoule < 1000) attendre_ms(1000 - ecoule);
    return true;
}

// Returns false when the capture was abandoned while it was shown.
bool completer_prise(TForm1& form) {
    if (saisie_marques[case_arrivee] == MARQUE_DESTINATION) {
        for (uint32_t m : candidats(saisie_etapes - 1))
            if (destination(m) == case_arrivee) {
                for (int k = 1; k <= position.prises_max; ++k) saisie_chemin[k] = etape(m, k);
                break;
            }
        saisie_etapes = position.prises_max;
    }
    position.damier[saisie_chemin[0]] = VIDE;
    for (uint32_t m : candidats(position.prises_max)) {
        for (int k = 1; k <= position.prises_max; ++k) position.damier[chemins_prises[m][k]] = VIDE;
        break;
    }
    if (position.prises_max > 1 && form.coche("Dcomposerlesprises1"))
        return montrer_prise(form, static_cast<uint8_t>(piece_en_main), saisie_chemin.data(),
                             case_arrivee);
    return true;
}

// The position a command set up while the capture was shown stays; the move is not played.
void abandonner_saisie(TForm1& form) {
    position.damier = damier_affiche;
    piece_en_main = 0;
    saisie_etapes = 0;
    effacer_marques();
    form.placer_pions();
}

void jouer_coup_saisi(TForm1& form) {
    const uint8_t piece = piece_a_l_arrivee(static_cast<uint8_t>(piece_en_main), case_arrivee);
    if (position.prises_max == 0) position.damier[saisie_chemin[0]] = VIDE;
    position.damier[case_arrivee] = piece;
    form.dessiner_case(case_arrivee, piece);
    redessiner_cases_vides(form);
    effacer_marques();
    piece_en_main = 0;
    saisie_etapes = 0;
    damier_affiche = position.damier;
    trait = trait == BLANC ? NOIR : BLANC;
    trait_final = trait;
    ++coup_courant;
    dernier_coup = coup_courant;
    if (trait == BLANC)
        horloges.temps_noir = cumul_noir;
    else
        horloges.temps_blanc = cumul_blanc;
    memoriser_position();
    ecrire_coup(form, case_arrivee);
    if (adversaire_ordinateur == 1) {
        calcul_en_cours = 1;
        damier_affiche = position.damier;
        return;
    }
    if (trait == BLANC) {
        horloges.temps_noir = temps_tour;
        debut_tour_blanc = heure_secondes();
    } else {
        horloges.temps_blanc = temps_tour;
        debut_tour_noir = heure_secondes();
    }
    compter_pions(form);
    nb_coups_legaux = coups_legaux(trait);
    if (nb_coups_legaux == 0) fin_partie(form, FIN_SANS_COUP_HUMAINS);
}

}  // namespace

void attendre_ms(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void compter_pions(TForm1& form) {
    const TDamier& plateau = damier_de_la_partie();
    int blancs = 0;
    int noirs = 0;
    for (int s = 1; s <= NB_CASES; ++s) {
        if (plateau[s] == PION_BLANC || plateau[s] == DAME_BLANCHE) ++blancs;
        if (plateau[s] == PION_NOIR || plateau[s] == DAME_NOIRE) ++noirs;
    }
    char texte[16];
    std::snprintf(texte, sizeof texte, " %2d", blancs);
    form.label("Nbpionsblancs").set_caption(texte);
    form.label("Nbb3d").set_caption(texte);
    std::snprintf(texte, sizeof texte, " %2d", noirs);
    form.label("Nbpionsnoirs").set_caption(texte);
    form.label("Nbn3d").set_caption(texte);
}

void TForm1::clic1(int x, int y) {
    panel("Nulrefus").set_visible(false);
    if (piece_en_main == 0) compter_pions(*this);
    if (calcul_en_cours == 1 && saisie_position == 0) return;

    position.damier[0] = BORD;
    const int colonne = x / PAS_2D;
    const int ligne = y / PAS_2D;
    case_arrivee = static_cast<uint8_t>(colonne / 2 + 6 * ligne + 1);
    if (damier_inverse) case_arrivee = static_cast<uint8_t>(TAILLE_DAMIER - case_arrivee);
    if (case_arrivee < 1 || case_arrivee > NB_CASES) return;
    if (coche("Jeuenaveugle1") && style_coche(*this) != 0) charger_fond_damier(style_coche(*this));
    const bool hors_damier = (colonne + ligne) % 2 == 0 || colonne > 11 || ligne > 11;
    if (saisie_position == 1 && colonne < 13 && ligne < 13) {
        if (!hors_damier) placer_piece(*this, case_arrivee);
        return;
    }
    if (hors_damier) return;

    if (!coche("Humaincontrehumain1")) position.damier = damier_affiche;
    arret_calcul = 1;
    Timer& horloge = get<Timer>("Timer1");
    if (!horloge.running()) {
        debut_tour_blanc = heure_secondes();
        debut_tour_noir = heure_secondes();
        horloge.set_running(true);
        menu_item("Pause2").set_checked(false);
    }

    if (piece_en_main != 0 && saisie_marques[case_arrivee] == 0 &&
        case_arrivee == saisie_chemin[0]) {
        dessiner_case(case_arrivee, position.damier[case_arrivee]);
        piece_en_main = 0;
        saisie_etapes = 0;
        redessiner_cases_vides(*this);
        effacer_marques();
        return;
    }
    if (piece_en_main == 0 && !prendre_piece(*this)) return;

    if (position.prises_max != 0) {
        if (saisie_etapes > position.prises_max) return;
        const uint8_t marque = saisie_marques[case_arrivee];
        if (marque != 0) {
            ++saisie_etapes;
            if (saisie_etapes < position.prises_max) {
                if (marque == MARQUE_SUIVANTE) effacer_marques();
                redessiner_cases_vides(*this);
            }
            saisie_chemin[saisie_etapes] = case_arrivee;
        }
        if (marque != MARQUE_DESTINATION) examiner_etapes(*this);
        const bool complete =
            (saisie_etapes >= position.prises_max && saisie_marques[case_arrivee] != 0) ||
            saisie_marques[case_arrivee] == MARQUE_DESTINATION;
        if (!complete) return;
        if (!completer_prise(*this)) {
            abandonner_saisie(*this);
            return;
        }
    } else {
        if (saisie_etapes == 0) {
            saisie_etapes = 1;
            for (uint32_t m = 0; m < nb_coups_legaux; ++m)
                saisie_marques[etape(m, 1)] = MARQUE_SUIVANTE;
            if (nb_coups_legaux >= 2) {
                saisie_ambigue = 1;
                for (uint32_t m = 0; m < nb_coups_legaux; ++m)
                    marquer_case(etape(m, 1), COULEUR_CIBLE);
            } else if (nb_coups_legaux == 1) {
                saisie_etapes = 2;
                case_arrivee = etape(0, 1);
            }
        }
        if (saisie_etapes == 0 || saisie_marques[case_arrivee] == 0) return;
    }
    jouer_coup_saisi(*this);
}
