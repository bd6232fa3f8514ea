// Games as text files: the export writes the result, a marker line and the move list four moves
// to a line; the import reads a file through the engine's text reader and replays its
// half-moves from the start position through the legal moves.
#include <algorithm>
#include <stdexcept>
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
#include "platform/text_encoding.h"
#include "platform/text_list_file.h"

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

// The game of the text replayed from the start position, its first half-move by the side that
// began: the legal moves its half-moves are, up to the first one that no legal move matches by
// its from and to squares.
struct Rejeu {
    uint8_t premier_camp = BLANC;
    std::vector<TCoup> coups;
    int arret = -1;  // the half-move of the text that could not be played; -1 when none
};

// The engine board is left as it was.
Rejeu rejeu_du_texte() {
    Rejeu r;
    const TDamier sauve = position.damier;
    position.damier = position_depart();
    const int premier = noirs_commencent ? 1 : 0;
    r.premier_camp = noirs_commencent ? NOIR : BLANC;
    // The game ends at the last half-move written; White's last one may stand alone.
    int fin = nb_coups_texte;
    while (fin > premier && coups_texte_ecrits[fin - 1].empty()) --fin;
    uint8_t camp = r.premier_camp;
    for (int i = premier; i < fin && r.coups.size() < DERNIERE_FICHE_PARTIE; ++i) {
        fenetre.nb_coups_legaux = coups_legaux(camp);
        const TCoup* debut = liste_coups[1];
        const TCoup* fin_liste = debut + listes.nb_coups[1];
        const TCoup* c = std::find_if(debut, fin_liste, [i](const TCoup& m) {
            return m.depart == coups_texte_depart[i] && m.arrivee == coups_texte_arrivee[i];
        });
        if (c == fin_liste) {
            r.arret = i;
            break;
        }
        r.coups.push_back(*c);
        appliquer_coup(*c);
        camp = camp == BLANC ? NOIR : BLANC;
    }
    position.damier = sauve;
    return r;
}

// Half-move i of the text, where the replay stopped: its move number and colour, and what the
// text holds there.
std::string texte_arret(int i) {
    const std::string coup =
        "le coup " + std::to_string(i / 2 + 1) + (i % 2 == 0 ? " des blancs" : " des noirs");
    const std::string ecrit = cp1252_to_utf8(coups_texte_ecrits[static_cast<size_t>(i)]);
    return (ecrit.empty() ? "Il manque " + coup + "."
                          : "Impossible de jouer " + coup + " : " + ecrit) +
           "\nLa partie s'arrête avant ce coup.";
}

// A text the game wrote: its second line is the marker.
bool texte_du_jeu(const std::string& chemin) {
    try {
        const std::vector<std::string> lignes = read_text_list(resolve_path(chemin));
        return lignes.size() >= 2 && lignes[1] == MARQUEUR;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Steps 7 to 9: a new game, then the moves played and recorded one by one.
void rejouer(TForm1& form, const Rejeu& rejeu) {
    form.remplir_damier();
    form.ui.ListBox1.clear();
    trait = rejeu.premier_camp;
    coup_courant = 0;
    for (const TCoup& c : rejeu.coups) {
        const uint8_t piece = piece_a_l_arrivee(position.damier[c.depart], c.arrivee);
        appliquer_coup(c);
        form.dessiner_case(c.arrivee, piece);
        form.dessiner_case(c.depart, VIDE);
        for (int k = 0; k < c.nb_prises; ++k) form.dessiner_case(c.prises[k], VIDE);
        noter_demi_coup(form, c);
        trait = trait == BLANC ? NOIR : BLANC;
    }
    fenetre.trait_final = trait;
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
        const Rejeu rejeu = rejeu_du_texte();
        // A file of another kind whose moves are none of them legal from the start is not a game.
        if (rejeu.coups.empty() && !texte_du_jeu(chemin)) {
            nom_joueur_blanc = blanc;
            nom_joueur_noir = noir;
            message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
            return;
        }
        montrer_noms_gardes(*this);
        rejouer(*this, rejeu);
        if (rejeu.arret >= 0) message_erreur(texte_arret(rejeu.arret));
        poursuivre_partie_chargee(*this);
    });
}

void TForm1::OuvrirunfichierVOG1Click(Component&) {}
