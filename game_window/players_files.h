// The players and their ratings: joueurs.dat holds one name per line and points.dat, on the same
// line, that player's rating; line 0 is the computer's. Both are read and written together, so
// a line of one file always belongs to the player of the same line of the other.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

constexpr const char* FICHIER_JOUEURS = "joueurs.dat";
constexpr const char* FICHIER_POINTS = "points.dat";

struct TJoueurs {
    std::vector<std::string> noms;
    std::vector<std::string> points;
};

// Both files of the current folder. Files that cannot be read, or whose lines no longer pair
// up, are refused with a box that says why, and give nothing; a rating that is not a number is
// put back to a default rating, said in a box, and the repaired file written.
std::optional<TJoueurs> lire_joueurs();
// Writes both files, each through a temporary file; a failure is shown in a box and gives false.
bool ecrire_joueurs(const TJoueurs& joueurs);

class ListBox;

// Fills each list of `noms` with the names, and each list of `points` with the ratings, read
// from the files; all stay empty when the files are refused.
void montrer_joueurs(std::initializer_list<ListBox*> noms, std::initializer_list<ListBox*> points);
