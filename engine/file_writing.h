// Whole-file writes that never leave a half-written file under the final name: the engine's
// name for the one file replacement of the project (platform/file_replacement.h).
#pragma once

#include <cstddef>
#include <string>

// Writes the bytes to a new temporary file next to path, then renames it over path.
// Returns false (and leaves any previous file at path untouched) when a step fails.
bool ecrire_fichier_entier(const std::string& chemin, const void* donnees, std::size_t taille);
