/*
 * Hands whole-file writes to replace_file and returns its result unchanged.
 */
#include "engine/file_writing.h"

#include "platform/file_replacement.h"

bool ecrire_fichier_entier(const std::string& chemin, const void* donnees, std::size_t taille) {
    return replace_file(chemin, donnees, taille);
}
