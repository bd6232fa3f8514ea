// The data files the start-up reads besides the engine's own.
#pragma once

#include <string>

class ListBox;

// The files no game can run without (the position keys and the 2D tiles). When one is missing,
// or the key file is short, it says which in the error box and ends the program.
void exiger_fichiers_depart();
// An opening list of the start folder; one that cannot be read is reported and left empty.
void charger_ouvertures(ListBox& liste, const std::string& fichier);
