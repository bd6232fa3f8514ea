// The sub-folders of the start folder ("Sauve", "Problemes", "Parametres") that the file
// commands make current and offer in their dialogs, and the way back to the start folder.
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs.h"

// Captures the start folder, makes its sub-folder current (made again when it was removed) and
// the dialog's initial folder; chemin_travail names it.
void entrer_dans(FileDialog& dialogue, const char* sous_dossier);
// The start folder current again and the dialog's initial folder.
void revenir_au_depart(FileDialog& dialogue);

// Writes a text list file whole through a temporary file. A failure is shown in the error box
// and leaves any file of that name as it was; the result says whether the file was written.
bool ecrire_liste(const std::string& chemin, const std::vector<std::string>& lignes);
