// Games as text files: the export writes the result, a marker line and the move list four moves
// to a line; the import reads a file through the engine's text reader and replays its
// half-moves from the start position through the legal moves.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "board_view/display_state.h"
#include "board_view/start_folder.h"
#include "engine/apply_move.h"
#include "engine/error_box.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/text_game_reader.h"
#include "game_window/engine_commands.h"
#include "game_window/form1.h"
#include "game_window/game_file_view.h"
#include "game_window/move_list.h"
#include "game_window/player_names.h"
#include "game_window/ratings.h"
#include "game_window/window_state.h"
#include "game_window/work_folders.h"
#include "platform/application.h"
#include "platform/file_names.h"

namespace {

constexpr const char* MARQUEUR = "Quorel101";
constexpr size_t LIGNES_PAR_LIGNE_TEXTE = 4;

std::string ligne_resultat(const std::string& blanc, const std::string& noir) {
    const std::string noms = blanc + "-" + noir;
    switch (fenetre.resultat_partie) {
        case BLANCS_GAGNENT:
            return noms + "  2-0";
        case NULLE:
            return noms + "  1-1";
        case NOIRS_GAGNENT:
            return noms + "  0-2";
        default:
            return noms + " ";
    }
}

// The half-moves of the text read, as the legal moves they are in the game replayed from the
// start position; a half-move that is not legal where it comes is passed over, and the same
// side is still to move. The engine board is left as it was.
std::vector<TCoup> coups_legaux_du_texte() {
    const TDamier sauve = position.damier;
    position.damier = position_depart();
    std::vector<TCoup> coups;
    uint8_t camp = BLANC;
    for (int i = 0; i < nb_coups_texte && coups.size() < DERNIERE_FICHE_PARTIE; ++i) {
        fenetre.nb_coups_legaux = coups_legaux(camp);
        const TCoup* debut = liste_coups[1];
        const TCoup* fin = debut + listes.nb_coups[1];
        const TCoup* c = std::find_if(debut, fin, [i](const TCoup& m) {
            return m.depart == coups_texte_depart[i] && m.arrivee == coups_texte_arrivee[i];
        });
        if (c == fin) continue;
        coups.push_back(*c);
        appliquer_coup(*c);
        camp = camp == BLANC ? NOIR : BLANC;
    }
    position.damier = sauve;
    return coups;
}

// The export of a game with no complete move: the result line and the marker alone.
bool export_sans_coup(const std::string& chemin) {
    std::ifstream f(resolve_path(chemin), std::ios::binary);
    std::string ligne;
    std::getline(f, ligne);
    std::getline(f, ligne);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    return ligne == MARQUEUR;
}

// Steps 7 to 9: a new game, then the moves played and recorded one by one.
void rejouer(TForm1& form, const std::vector<TCoup>& coups) {
    form.remplir_damier();
    form.ui.ListBox1.clear();
    trait = BLANC;
    coup_courant = 0;
    for (const TCoup& c : coups) {
        const uint8_t piece = piece_a_l_arrivee(position.damier[c.depart], c.arrivee);
        appliquer_coup(c);
        form.dessiner_case(c.arrivee, piece);
        form.dessiner_case(c.depart, VIDE);
        for (int k = 0; k < c.nb_prises; ++k) form.dessiner_case(c.prises[k], VIDE);
        noter_demi_coup(form, c);
        trait = trait == BLANC ? NOIR : BLANC;
    }
    affichage.damier_affiche = position.damier;
    compter_pions(form);
}

}  // namespace

void TForm1::Crerunfichiertexte1Click(Component&) {
    repertoire_courant(repertoire_depart);
    fenetre.chemin_travail = repertoire_depart;
    set_current_folder(fenetre.chemin_travail);
    SaveDialog1.initial_folder = fenetre.chemin_travail;
    SaveDialog1.default_extension = "txt";
    SaveDialog1.file_name = "*.txt";
    SaveDialog1.filter = "Fichiers texte (*.txt)|*.TXT|Fichiers commentaires (*.damt)|*.DAMT";
    if (SaveDialog1.execute()) {
        std::vector<std::string> lignes{
            ligne_resultat(ui.Nom_blanc.caption(), ui.Nom_noir.caption()), MARQUEUR};
        const std::vector<std::string> coups = lignes_jusqu_au_coup(ui.ListBox1, coup_courant);
        const size_t n = coups.size();
        for (size_t debut = 0; debut < n; debut += LIGNES_PAR_LIGNE_TEXTE) {
            std::string ligne;
            for (size_t i = debut; i < std::min(debut + LIGNES_PAR_LIGNE_TEXTE, n); ++i)
                ligne += coups[i] + "  ";
            lignes.push_back(ligne);
        }
        ecrire_liste(SaveDialog1.file_name, lignes);
    }
    revenir_au_depart(SaveDialog1);
}

void TForm1::Ouvrirunfichiertexte1Click(Component&) {
    repertoire_courant(repertoire_depart);
    OpenDialog1.initial_folder = repertoire_depart;
    OpenDialog1.file_name = "*.txt";
    OpenDialog1.default_extension.clear();
    OpenDialog1.filter =
        "Fichiers texte (*.txt)|*.TXT|Fichiers doc (*.doc)|*.DOC|Fichiers PDN (*.pdn)|*.PDN";
    const bool choisi = OpenDialog1.execute();
    revenir_au_depart(OpenDialog1);
    if (!choisi) return;
    const std::string chemin = OpenDialog1.file_name;
    const TNom blanc = nom_joueur_blanc;
    const TNom noir = nom_joueur_noir;
    if (!lire_fichier_texte(chemin)) {
        application().process_messages();
        return;
    }
    abandonner_recherche();
    // The replay generates moves: never under a search suspended beneath this command.
    commande_moteur([this, chemin, blanc, noir] {
        const std::vector<TCoup> coups = coups_legaux_du_texte();
        // A file whose moves are none of them legal from the start is not a game of ours.
        if (coups.empty() && !export_sans_coup(chemin)) {
            nom_joueur_blanc = blanc;
            nom_joueur_noir = noir;
            message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
            return;
        }
        montrer_noms_gardes(*this);
        rejouer(*this, coups);
        poursuivre_partie_chargee(*this);
    });
}

void TForm1::OuvrirunfichierVOG1Click(Component&) {}
