// Imports one game from a text record: the two names and the half-moves as square pairs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int MAX_COUPS_TEXTE = 500;

// From and to squares of half-move t (even t White, odd t Black); 0 where the text named no
// square. Entries from nb_coups_texte on keep what earlier reads left there.
extern std::array<int32_t, MAX_COUPS_TEXTE> coups_texte_depart, coups_texte_arrivee;
// Always even: a missing last reply of Black counts as the half-move (0, 0).
extern int32_t nb_coups_texte;
// What the text holds at the place of half-move t, as the file's bytes: the characters from
// its from square up to the next blank, line end or comment, at most LONGUEUR_TEXTE_COUP;
// empty where the text holds nothing there, as after a last White half-move.
constexpr size_t LONGUEUR_TEXTE_COUP = 20;
extern std::array<std::string, MAX_COUPS_TEXTE> coups_texte_ecrits;
// The game begins with Black: the text leaves White's place of move 1 empty ("…" as the game
// writes it, or "..."), and half-move 0 is no half-move.
extern bool noirs_commencent;

// 0 when a read starts, 256 while the chooser waits, then the chosen line (from 0),
// -1 when none was selected or 255 when the chooser was cancelled.
extern int32_t choix_partie_texte;
constexpr int32_t CHOIX_EN_ATTENTE = 256;
constexpr int32_t CHOIX_ANNULE = 255;
constexpr int32_t CHOIX_AUCUN = -1;

// Reads the file, lets the user choose through the host when it holds several games, and sets
// the results above and the player names. Returns true when a game was read; false when the file
// could not be read (reported with the error box) or the chooser was left without a game, and
// then the results and the names are left as they were.
bool lire_fichier_texte(const std::string& chemin);
