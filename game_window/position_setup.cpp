// Position setup. Setup mode is one flag, entered and left through the tab Probleme0 or the menu
// command; while it is on, the game loop neither moves nor thinks, and board clicks place pieces.
// Commands that write the engine's board or the side to move go through commande_moteur: should
// one arrive while a search is suspended in its message pumping, it runs once the search is done.
#include "game_window/position_setup.h"

#include <algorithm>
#include <cstdio>

#include "board_view/board_images.h"
#include "board_view/display_state.h"
#include "board_view/picture_files.h"
#include "board_view/start_folder.h"
#include "board_view/tile_positions.h"
#include "engine/evaluation.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/position.h"
#include "game_window/clocks.h"
#include "game_window/engine_commands.h"
#include "game_window/form1.h"
#include "game_window/move_entry.h"
#include "game_window/navigation.h"
#include "game_window/ratings.h"
#include "game_window/window_state.h"
#include "languages/run_time_texts.h"
#include "platform/file_names.h"

namespace {

struct TBoutonPiece {
    const char* bouton;
    uint8_t piece;
};

constexpr TBoutonPiece BOUTONS_PIECES[] = {
    {"SpeedButton10", PION_BLANC}, {"SpeedButton11", DAME_BLANCHE}, {"SpeedButton12", PION_NOIR},
    {"SpeedButton13", DAME_NOIRE}, {"SpeedButton14", VIDE},
};

// Half the size, each pixel the mean of four.
Bitmap reduire_de_moitie(const Bitmap& image) {
    Bitmap demi(image.width() / 2, image.height() / 2);
    for (int y = 0; y < demi.height(); ++y)
        for (int x = 0; x < demi.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const Colour c = image.pixel(2 * x + k % 2, 2 * y + k / 2);
                r += red_of(c);
                g += green_of(c);
                b += blue_of(c);
            }
            demi.set_pixel(x, y,
                           rgb(static_cast<uint8_t>((r + 2) / 4), static_cast<uint8_t>((g + 2) / 4),
                               static_cast<uint8_t>((b + 2) / 4)));
        }
    return demi;
}

// The picture of the chosen piece kind, from the folder of set 1; the start folder is current
// again however the load ends.
void montrer_piece_choisie(TForm1& form, uint8_t piece) {
    fenetre.chemin_travail = repertoire_depart + "\\" + dossier_jeu(1);
    FolderGuard retour;
    set_current_folder(fenetre.chemin_travail);
    form.ui.Piontemoin.set_picture(load_picture(pieces_48[piece]));
}

// The position on the board begins the game record: it is record 0, no half-move leads to it,
// the move list is empty, and the result of the game that came before is gone.
void debuter_partie_ici(TForm1& form) {
    coup_courant = 0;
    dernier_coup = 0;
    case_depart = 0;
    case_arrivee = 0;
    position.prises_max = 0;
    memoriser_position();
    form.ui.ListBox1.clear();
    fenetre.trait_final = trait;
    fenetre.resultat_partie = AUCUN_RESULTAT;
}

bool contre_ordinateur(const TForm1& form) {
    return !form.ui.Humaincontrehumain1.checked() && !form.ui.Ordinateurcontreordinateur1.checked();
}

// Leaving setup. Against the computer, the side to move is the one the turn panel shows. A
// position that the record does not hold at the current half-move with that side to move
// begins the record.
void quitter_saisie(TForm1& form, bool tour_ordinateur) {
    if (contre_ordinateur(form)) {
        trait = tour_ordinateur ? camp_ordinateur() : static_cast<uint8_t>(1 - camp_ordinateur());
    }
    const bool dans_le_record = dernier_coup > 0 && coup_courant >= 0 &&
                                coup_courant <= dernier_coup &&
                                std::equal(position.damier.begin() + 1, position.damier.end(),
                                           historique[coup_courant].cases.begin()) &&
                                trait_apres(coup_courant, trait) == trait;
    if (!dans_le_record) debuter_partie_ici(form);
}

}  // namespace

void ecrire_evaluations(TForm1& form) {
    compter_pieces();
    // Half the engine's score: a man counts 100.
    char texte[32];
    std::snprintf(texte, sizeof texte, "Eval stat blancs:%4d", eval_statique(BLANC) / 2);
    form.ui.Blancs.set_text(texte);
    std::snprintf(texte, sizeof texte, "Eval stat noirs:%4d", eval_statique(NOIR) / 2);
    form.ui.Noirs.set_text(texte);
}

void placer_piece(TForm1& form, uint8_t square) {
    form.dessiner_case(square, fenetre.piece_a_placer);
    position.damier[square] = static_cast<uint8_t>(fenetre.piece_a_placer);
    affichage.damier_affiche = position.damier;
    etat_match = 0;
    debuter_partie_ici(form);
    compter_pions(form);
    ecrire_evaluations(form);
}

void dessiner_boutons_pieces(TForm1& form) {
    for (const TBoutonPiece& b : BOUTONS_PIECES)
        form.get<Button>(b.bouton).set_glyph(reduire_de_moitie(images_damier.images2d[b.piece]));
    // The piece the clicks place until a button chooses another: no picture box stays blank.
    montrer_piece_choisie(form, static_cast<uint8_t>(fenetre.piece_a_placer));
}

void TForm1::choisir_piece(Component& sender) {
    fenetre.piece_a_placer = static_cast<int16_t>(sender.tag);
    montrer_piece_choisie(*this, static_cast<uint8_t>(sender.tag));
}

void TForm1::Entrerpositionclick(Component&) {
    lacher_piece(*this);
    arret_calcul = 1;
    commande_moteur([this] { ecrire_evaluations(*this); });
    const int langue = langue_du_texte(*this);
    if (fenetre.saisie_position == 1) {
        const bool tour_ordinateur = est_texte_tour_ordinateur(ui.Couleurjoue.caption());
        commande_moteur([this, tour_ordinateur] { quitter_saisie(*this, tour_ordinateur); });
        fenetre.saisie_position = 0;
        relancer_horloges(*this);
        ui.Probleme.set_visible(false);
        if (ui.Damier2D1.checked()) {
            ui.Ouvertures1.set_enabled(true);
            ui.Numroterlescase1.set_enabled(true);
        }
    } else {
        ui.Couleurordi.set_caption(texte_couleur_ordinateur(langue, ordinateur_noir == 1));
        arreter_horloges(*this);
        fenetre.saisie_position = 1;
        ui.Probleme.set_visible(true);
        ui.Ouvertures1.set_enabled(false);
    }
    fenetre.forcer_ordinateur = 0;
    // The computer's turn passes to the loop: leaving setup, it moves at once; entering, the
    // loop skips the turn and the player is to move when setup ends.
    if (calcul_en_cours == 1) {
        ui.Couleurjoue.set_caption(texte_tour(langue, false));
        calcul_en_cours = 0;
        ui.Onglet.set_active_page(ui.Calcul);
        OngletChange(*this);
        fenetre.forcer_ordinateur = 1;
    }
}

// While the computer is to move or a rated match runs, no page but Calcul and Liste can show.
void TForm1::OngletChange(Component&) {
    PageControl& onglet = ui.Onglet;
    if (calcul_en_cours == 1 || etat_match != 0) {
        if (onglet.active_page() != &ui.Calcul) onglet.set_active_page(ui.Liste);
        return;
    }
    if (onglet.active_page() == &ui.Probleme0) {
        // The opening libraries stay off after setup until the user turns them on again.
        bibliotheques_actives = 0;
        ui.Bibliothquesactives1.set_checked(false);
        Entrerpositionclick(*this);
    }
}

void TForm1::OngletChanging(Component&, bool&) {
    if (fenetre.saisie_position == 1) Entrerpositionclick(*this);
    PageControl& onglet = ui.Onglet;
    if (calcul_en_cours == 1 && onglet.active_page() != &ui.Calcul)
        onglet.set_active_page(ui.Liste);
}

void TForm1::Installeruneposition1Click(Component&) {
    Damier2D1Click(*this);
    ui.Onglet.set_active_page(ui.Probleme0);
    Entrerpositionclick(*this);
}

void TForm1::vider(Component&) {
    commande_moteur([this] {
        for (int s = 1; s <= NB_CASES; ++s) {
            dessiner_case(s, VIDE);
            position.damier[s] = VIDE;
            affichage.damier_affiche[s] = VIDE;
        }
    });
}

void TForm1::Couleur_joue(Component&) {
    commande_moteur([this] {
        Panel& tour = ui.Couleurjoue;
        const bool ordinateur = !est_texte_tour_ordinateur(tour.caption());
        tour.set_caption(texte_tour(langue_du_texte(*this), ordinateur));
        calcul_en_cours = ordinateur ? 1 : 0;
        trait = trait == BLANC ? NOIR : BLANC;
    });
}

// The side to move becomes the player's colour.
void TForm1::Change_couleur(Component&) {
    commande_moteur([this] {
        Panel& couleur = ui.Couleurordi;
        const bool noir = est_texte_ordinateur_blanc(couleur.caption());
        couleur.set_caption(texte_couleur_ordinateur(langue_du_texte(*this), noir));
        ordinateur_noir = noir ? 1 : 0;
        trait = noir ? BLANC : NOIR;
    });
}

// The board turns a half-turn in its numbering while the view flips, so every piece keeps its
// place on the screen and White's men now move the other way.
void TForm1::Change_dir(Component&) {
    commande_moteur([this] {
        affichage.damier_inverse = affichage.damier_inverse ? 0 : 1;
        ui.Bas_Haut.set_caption(
            texte_orientation(langue_du_texte(*this), affichage.damier_inverse));
        std::reverse(position.damier.begin() + 1, position.damier.end());
        affichage.damier_affiche = position.damier;
    });
}
