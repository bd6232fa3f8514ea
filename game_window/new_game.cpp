// The new-game dialog and its three kinds of game (training, rated match, two humans), the swap
// of the players' colours, and the computer playing both sides.
#include <initializer_list>

#include "board_view/display_state.h"
#include "engine/game_settings.h"
#include "engine/position.h"
#include "game_window/clocks.h"
#include "game_window/engine_commands.h"
#include "game_window/form1.h"
#include "game_window/player_names.h"
#include "game_window/players_files.h"
#include "game_window/ratings.h"
#include "game_window/window_state.h"
#include "languages/run_time_texts.h"
#include "platform/dialogs.h"

namespace {

constexpr const char* NOM_INCONNU = "Inconnu";
constexpr const char* NOM_3D_ORDINATEUR = "Quorel : ";

// What every kind of game starts with: the start position, an empty move list and both clocks
// at zero; position setup and the lesson end. A move of the last game still being shown is
// dropped.
void nouvelle_partie(TForm1& form) {
    form.ui.Nouvelle_partie.set_visible(false);
    abandonner_recherche();
    // A game the user starts ends a learning session.
    if (fenetre.session_apprentissage) form.Arrterlasession1Click(form);
    fenetre.saisie_position = 0;
    form.ui.Panel13.set_visible(false);
    form.ui.Panel14.set_visible(false);
    form.remplir(form);
    form.ui.ListBox1.clear();
    form.Horlogeszro1Click(form);
}

void choisir_mode(TForm1& form, bool humains, bool arret_par_clic) {
    form.ui.Humaincontrehumain1.set_checked(humains);
    form.ui.Ordinateurcontreordinateur1.set_checked(false);
    fenetre.adversaire_ordinateur = humains ? 0 : 1;
    form.ui.Arretrflexionparclicsouris1.set_checked(arret_par_clic);
}

// Typing the computer's name as the player's gives a game of the computer against itself.
bool ordinateur_des_deux_cotes(TForm1& form) {
    if (form.ui.N3D.caption() != NOM_3D_ORDINATEUR || form.ui.B3D.caption() != NOM_3D_ORDINATEUR)
        return false;
    form.ui.Ordinateurcontreordinateur1.set_checked(true);
    return true;
}

// The computer takes White: the view turns so the player's men come to the bottom, and the
// computer is to move.
void ordinateur_blanc(TForm1& form) {
    form.Inverser(form);
    form.inverser_joueurs1(form);
}

// The player's line in the files: the line chosen in the list, else the player's line of the
// last match when it still holds that name. The computer's line 0 is never the player's.
int32_t ligne_du_joueur(TForm1& form, const std::string& joueur, int32_t avant_meme_couleur,
                        int32_t avant_autre_couleur) {
    const ListBox& noms = form.ui.ListBox9;
    if (noms.item_index() > 0) return noms.item_index();
    for (const int32_t ligne : {avant_meme_couleur, avant_autre_couleur})
        if (ligne > 0 && ligne < noms.count() && noms.line(ligne) == joueur) return ligne;
    return -1;
}

}  // namespace

// The game stays as it is until a kind of game is chosen: cancelling the dialog changes nothing.
// Nothing is played under it either: a move of the computer still being shown is dropped, and
// the computer moves again once the dialog is cancelled.
void TForm1::Nouveau2Click(Component&) {
    arret_calcul = 1;
    if (calcul_en_cours == 1 && analyse_en_cours == 0) {
        abandonner_recherche();
        passer_main_ordinateur();
    }
    ui.Nouvelle_partie.set_visible(true);
    arreter_horloges(*this);
    montrer_joueurs({&ui.ListBox8, &ui.ListBox9, &ui.ListBox10, &ui.ListBox11},
                    {&ui.ListBox12, &ui.ListBox13, &ui.ListBox14});
}

void TForm1::BitBtn15Click(Component&) {
    commande_moteur([this] {
        nouvelle_partie(*this);
        choisir_mode(*this, false, true);
        etat_match = 0;
        ordinateur_noir = 1;
        const std::string joueur = ui.Joueur0.text();
        if (ui.Sorvenda_noir.checked()) {
            nommer_joueurs(*this, joueur, NOM_ORDINATEUR);
        } else {
            nommer_joueurs(*this, NOM_ORDINATEUR, joueur);
            ordinateur_blanc(*this);
        }
        ordinateur_des_deux_cotes(*this);
        position.damier = affichage.damier_affiche;
    });
}

void TForm1::BitBtn16Click(Component&) {
    commande_moteur([this] {
        const std::string joueur = ui.Joueur1.text();
        if (joueur.empty()) return;
        const bool noir = ui.Sorvenda_noir1.checked();
        const int32_t ligne = noir ? ligne_du_joueur(*this, joueur, fenetre.indice_joueur_blanc,
                                                     fenetre.indice_joueur_noir)
                                   : ligne_du_joueur(*this, joueur, fenetre.indice_joueur_noir,
                                                     fenetre.indice_joueur_blanc);
        // A match books its result on the player's line: without one it does not start.
        if (ligne < 0) {
            message_box("Choisissez votre nom dans la liste des joueurs.", "Match",
                        MessageIcon::information);
            return;
        }
        nouvelle_partie(*this);
        choisir_mode(*this, false, false);
        etat_match = 1;
        ui.Arretrflexionparclicsouris1.set_enabled(false);
        ordinateur_noir = 1;

        const ListBox& points = ui.ListBox12;
        const ListBox& noms = ui.ListBox9;
        const int32_t classement_joueur =
            joueur == NOM_INCONNU
                ? CLASSEMENT_INCONNU
                : lire_classement(points.line(ligne)).value_or(CLASSEMENT_INCONNU);
        const int32_t classement_ordinateur =
            lire_classement(points.line(0)).value_or(CLASSEMENT_ORDINATEUR);
        // The player's side and the computer's, each with its line, rating and line's name.
        int32_t& indice_joueur = noir ? fenetre.indice_joueur_blanc : fenetre.indice_joueur_noir;
        int32_t& indice_ordinateur =
            noir ? fenetre.indice_joueur_noir : fenetre.indice_joueur_blanc;
        indice_joueur = ligne;
        indice_ordinateur = 0;
        (noir ? fenetre.classement_blanc : fenetre.classement_noir) = classement_joueur;
        (noir ? fenetre.classement_noir : fenetre.classement_blanc) = classement_ordinateur;
        (noir ? fenetre.nom_ligne_blanc : fenetre.nom_ligne_noir) = noms.line(ligne);
        (noir ? fenetre.nom_ligne_noir : fenetre.nom_ligne_blanc) = noms.line(0);
        if (noir) {
            nommer_joueurs(*this, joueur, NOM_ORDINATEUR);
        } else {
            nommer_joueurs(*this, NOM_ORDINATEUR, joueur);
            ordinateur_blanc(*this);
        }
        // The computer against itself is not rated.
        if (ordinateur_des_deux_cotes(*this)) {
            etat_match = 0;
            ui.Arretrflexionparclicsouris1.set_checked(true);
        }
    });
}

void TForm1::BitBtn17Click(Component&) {
    const std::string blanc = ui.Joueur2.text();
    const std::string noir = ui.Joueur3.text();
    if (blanc.empty() || noir.empty() || blanc == noir || ui.ListBox10.item_index() == 0 ||
        ui.ListBox11.item_index() == 0)
        return;
    commande_moteur([this, blanc, noir] {
        choisir_mode(*this, true, true);
        etat_match = 0;
        nouvelle_partie(*this);
        nommer_joueurs(*this, blanc, noir);
    });
}

void TForm1::Annule_nouveauClick(Component&) {
    ui.Nouvelle_partie.set_visible(false);
    relancer_horloges(*this);
}

void TForm1::BitBtn18Click(Component&) {
    Annule_nouveauClick(*this);
    placer_pions();
}

void TForm1::BitBtn19Click(Component&) {
    BitBtn18Click(*this);
}

void TForm1::RamenerQuorelClick(Component&) {
    for (ListBox* liste : {&ui.ListBox12, &ui.ListBox13, &ui.ListBox14})
        liste->set_line(0, std::to_string(CLASSEMENT_ORDINATEUR));
    ui.Joueur1.set_text("");
}

void TForm1::inverser_joueurs(Component&) {
    etat_match = 0;
    inverser_joueurs1(*this);
}

void TForm1::inverser_joueurs1(Component&) {
    // The player to move hands over a clock that has run this turn.
    if (calcul_en_cours == 0) garder_temps_du_tour();
    ordinateur_noir = 1 - ordinateur_noir;
    ui.Couleurordi.set_caption(
        texte_couleur_ordinateur(langue_du_texte(*this), ordinateur_noir == 1));
    position.damier = affichage.damier_affiche;
    passer_main_ordinateur();
}
