// Writes the sample lessons of the "Problemes" folder: each a position saved as a game file by
// the engine's own save routine, with its comments beside it in a text file of the same name
// ending in "t", in French as the game's comments are.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_file.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/position_notation.h"
#include "platform/text_list_file.h"

namespace {

struct Lecon {
    const char* fichier;
    const char* position;
    std::vector<std::string> commentaires;
};

const Lecon LECONS[] = {
    {"lecon1_prise_majoritaire.dam",
     "W:W44,47,60,65:B8,12,26,38,41",
     {"Leçon 1 : la prise majoritaire", "",
      "Les blancs jouent. Deux prises sont possibles : 47x36 prend une pièce, 44x20 en prend",
      "deux. La règle oblige à prendre le plus grand nombre de pièces : seule la prise 44x20,",
      "par 32, est permise.", "Cliquez sur le pion 44 : le jeu joue la seule prise permise."}},
    {"lecon2_prise_de_la_dame.dam",
     "W:WK67,70:B3,9,14,27,50",
     {"Leçon 2 : la prise de la dame", "",
      "La dame blanche en 67 prend à distance : elle saute 50, puis 27, puis 14, et s'arrête",
      "en 8 ou en 1. Après la dernière pièce prise, une dame peut s'arrêter sur n'importe quelle",
      "case libre de sa diagonale.",
      "Cliquez sur la dame, puis sur la case d'arrivée de votre choix."}},
    {"lecon3_le_sacrifice.dam",
     "W:W40,43,45,53:B14,26,32,37",
     {"Leçon 3 : le sacrifice", "",
      "Les blancs donnent un pion pour en prendre trois. Jouez 45-38 : les noirs doivent",
      "prendre 32x45. Les blancs prennent alors 43x8, trois pièces : 37, 26 et 14.",
      "Le bouton « Revoir coup » remet la position pour recommencer."}},
};

void poser_nom(TNom& nom, const char* texte) {
    nom = {};
    for (int i = 0; texte[i] && i < TAILLE_NOM - 1; ++i) nom[i] = texte[i];
}

// The position as a game at its start; the settings are the engine's own at start (level 5).
bool ecrire_partie(const Lecon& lecon, const std::string& chemin) {
    if (!parse_position(lecon.position, position.damier, trait).empty()) return false;
    historique = {};
    coup_courant = 0;
    dernier_coup = 0;
    case_depart = case_arrivee = 0;
    position.prises_max = 0;
    horloges = {};
    ordinateur_noir = 1;
    poser_nom(nom_joueur_blanc, "Vous");
    poser_nom(nom_joueur_noir, "Quorel");
    memoriser_position();
    noter_longueur_partie();
    return sauver_partie(chemin);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_lessons <lesson folder>\n");
        return 2;
    }
    const std::string dossier = argv[1];
    for (const Lecon& lecon : LECONS) {
        const std::string chemin = dossier + "/" + lecon.fichier;
        if (!ecrire_partie(lecon, chemin)) {
            std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
            return 1;
        }
        // The comments open as a text game file does: result line, marker, then the text.
        std::vector<std::string> lignes = {"Vous-Quorel ", "Quorel101"};
        lignes.insert(lignes.end(), lecon.commentaires.begin(), lecon.commentaires.end());
        try {
            write_text_list(chemin + "t", lignes);
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    return 0;
}
