// The folder the game was started in: data files are opened relative to it, and code that
// changes the current folder to load data changes back to it afterwards.
#pragma once

#include <string>

// Captured by the start-up; the image-set loaders of sets 1 and 3 capture it again.
extern std::string repertoire_depart;

// Writes the current folder into `buffer`.
void repertoire_courant(std::string& buffer);
