// The window brought up to date with a game read from a file.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_history.h"

class TForm1;

// The longest game a lesson shows.
constexpr int32_t LONGUEUR_LECON_MAX = 250;

// Reads a game file for one of the loaders: the language in force stays, the level item of the
// file is checked and its minutes shown, the table size stays unless `taille_du_fichier`, then
// the length (at most `longueur_max`, never short of the current half-move), the position, the
// move list, the names and the counts. A move being shown is abandoned. Returns false, with
// nothing changed, when the file cannot be read.
bool lire_partie(TForm1& form, const std::string& chemin, bool taille_du_fichier,
                 int32_t longueur_max = DERNIERE_FICHE_PARTIE);
// A game read from a file or a text goes on from where it stands: judged as after a move, and
// in a game against the computer with the computer's colour to move, the computer's turn.
void poursuivre_partie_chargee(TForm1& form);
// Before a game file is written: the shown board, the length and the language. The minutes
// stored are those in force, which only the level commands and the loads change.
void preparer_sauvegarde(TForm1& form);
