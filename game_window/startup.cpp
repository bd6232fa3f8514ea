// Activation of the main window, the one-time start-up of the game and the intro's board
// buttons.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "board_view/board_images.h"
#include "board_view/display_state.h"
#include "board_view/intro_boards.h"
#include "board_view/start_folder.h"
#include "engine/endgame_databases.h"
#include "engine/evaluation_parameters.h"
#include "engine/game_file.h"
#include "engine/game_settings.h"
#include "engine/learned_positions.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/random.h"
#include "engine/search_clock.h"
#include "engine/transposition_table.h"
#include "game_window/clocks.h"
#include "game_window/engine_commands.h"
#include "game_window/form1.h"
#include "game_window/levels.h"
#include "game_window/move_entry.h"
#include "game_window/player_names.h"
#include "game_window/position_setup.h"
#include "game_window/ratings.h"
#include "game_window/small_forms.h"
#include "game_window/start_files.h"
#include "game_window/window_state.h"
#include "languages/language_switch.h"
#include "languages/run_time_texts.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"

namespace {

constexpr const char* FICHIER_DERNIERE_PARTIE = "last72.dam";
// "5 : Excellence", 160 s for 50 moves within 178 s.
constexpr int NIVEAU_DE_DEPART = 5;
// Controls of the intro that the start-up frees at once; the rest go with the intro panel.
constexpr const char* CONTROLES_INTRO[] = {
    "SpeedButton6", "SpeedButton7", "SpeedButton8", "SpeedButton9", "Label3",  "Label4", "Label8",
    "Label10",      "Label21",      "Label22",      "Label23",      "Label24", "Label25"};
constexpr const char* MENUS_DE_JEU[] = {"Fichier1", "Edition1",       "Affichage1",
                                        "Joueurs1", "Niveau1",        "Ouvertures1",
                                        "Analyse2", "Apprentissage1", "Options1"};

// The clock seeds the computer's random choices (which listed opening it follows); a test that
// must see the same choices again names the seed in TRAMDEK_RANDOM_SEED.
uint32_t graine_aleatoire() {
    if (const char* graine = std::getenv("TRAMDEK_RANDOM_SEED"); graine && *graine)
        return static_cast<uint32_t>(std::strtoul(graine, nullptr, 10));
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// Every activation applies the language again: the stored one, or French when it names none.
void TForm1::FormActivate(Component&) {
    if (tag == 0) lire_derniere_partie();
    reappliquer_langue(*this);
    changer_langue(*this, langue_du_texte(*this));
}

// The settings of the last game, read once: a first start has no such file, and a file that
// cannot be read is reported once rather than at every activation.
void TForm1::lire_derniere_partie() {
    if (lecture_last72_faite_) return;
    lecture_last72_faite_ = true;
    if (std::filesystem::exists(resolve_path(FICHIER_DERNIERE_PARTIE)))
        charger_partie(FICHIER_DERNIERE_PARTIE);
}

void TForm1::Introduction(Component&) {
    tag = 1;
    ui.Alphabeticalnumber1.set_visible(false);
    ui.Label5.set_caption("QUOREL 3D");
    label("Label4").set_caption("Version 7.00");
    ui.Label6.set_caption("Version 7.00");
    ui.Panel10.set_visible(true);
    ui.Nouvelle_partie.set_active_page(ui.Entrainement);
    repertoire_courant(repertoire_depart);
    for (int style = 3; style <= 8; ++style) {
        const std::string image = "damier" + std::to_string(style) + "c.bmp";
        std::FILE* f = std::fopen(resolve_path(image).c_str(), "rb");
        if (f)
            std::fclose(f);
        else
            menu_item("Damier3D" + std::to_string(style)).set_enabled(false);
    }
    set_current_folder(repertoire_depart);
    // While a box or dialog waits for the user, play waits too.
    set_dialog_watcher([this](bool ouvert) {
        if (ouvert)
            arreter_horloges(*this);
        else
            relancer_horloges(*this);
    });
    fenetre.fin_programme = 0;
    fenetre.resultat_partie = 3;
    panel("Intro").set_visible(false);
    for (const char* nom : CONTROLES_INTRO) get<Control>(nom).set_visible(false);
    // Files without which no game can run end the program here, with a word on what is missing.
    exiger_fichiers_depart();
    taille_hash = TAILLE_HASH_DEFAUT;
    decalage_hash = 2;
    allouer_hash();
    charger_ouvertures(Form2->Liste_Ouvertures(), "ouvert_b.ouv");
    charger_ouvertures(Form3->Liste_Ouvertures(), "ouvert_n.ouv");
    Form2->mettre_en_vigueur();
    Form3->mettre_en_vigueur();
    charger_lecons_depart();
    semer_aleatoire(graine_aleatoire());
    trait = BLANC;
    fenetre.rejouer_lecon = 0;
    {
        FolderGuard retour;
        fenetre.chemin_travail = repertoire_depart + "/parametres";
        set_current_folder(resolve_path(fenetre.chemin_travail));
        charger_parametres("defaut_tov.par");
    }
    fenetre.chemin_travail = repertoire_depart + "/Images1c";
    charger_tuiles_2d();
    dessiner_boutons_pieces(*this);
    affichage.style_damier = 0;
    for (const char* nom : {"Panel6", "Panel7", "ListBox1", "ListBox2", "Joue", "Onglet"})
        get<Control>(nom).set_visible(true);
    for (const char* nom : MENUS_DE_JEU) menu_item(nom).set_visible(true);
    for (const char* nom : {"Niveau07", "Niveau081", "XSpecial1"}) menu_item(nom).set_enabled(true);
    remplir_damier();
    fenetre.debut_tour_blanc = heure_secondes();
    fenetre.debut_tour_noir = heure_secondes();
    horloges.temps_blanc = 0;
    horloges.temps_noir = 0;
    appliquer_niveau(*this, niveaux()[NIVEAU_DE_DEPART]);
    calcul_en_cours = 0;
    fenetre.adversaire_ordinateur = 1;
    ordinateur_noir = 1;
    bibliotheques_actives = 1;
    ui.Couleurordi.set_caption(texte_couleur_ordinateur(langue_du_texte(*this), true));
    // Kept with the game too: a game begun here and resumed at the next start keeps its names.
    nommer_joueurs(*this, "Inconnu", NOM_ORDINATEUR);
    ui.Onglet.set_active_page(ui.Liste);
    fenetre.saisie_position = 0;
    reflexion_adverse = 0;
    vider_hash();
    finales_chargees = 1;
    charger_finales();
}

void TForm1::remplir(Component&) {
    commande_moteur([this] { remplir_damier(); });
}

void TForm1::remplir_damier() {
    affichage.damier_inverse = 0;
    coup_courant = 0;
    dernier_coup = 0;
    ui.Bas_Haut.set_caption(texte_orientation(langue_du_texte(*this), false));
    horloges = {};
    reprendre_horloges(*this);
    fenetre.resultat_partie = AUCUN_RESULTAT;
    finales_chargees = 0;
    arret_calcul = 1;
    trait = BLANC;
    // No half-move yet: the end of the game is its start, whatever the game before left.
    fenetre.trait_final = BLANC;
    position.damier[0] = BORD;
    ui.Panel6.set_top(8);
    ui.Panel7.set_top(428);
    ui.Horlogenoir3d.set_top(56);
    ui.Horlogeblanc3d.set_top(448);
    position.damier = position_depart();
    affichage.damier_affiche = position.damier;
    // A piece picked up in the game before belongs to that game.
    lacher_piece(*this);
    placer_pions();
    case_depart = 0;
    case_arrivee = 0;
    position.prises_max = 0;
    // The human is to move: a hand-over made before the reset is gone with the game.
    calcul_en_cours = 0;
    fenetre.relance_ordinateur = 0;
    etat_match = 0;
    fenetre.sans_reflexion = 1;
    affichage.damier_affiche = position.damier;
    memoriser_position();
}
