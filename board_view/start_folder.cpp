/*
 * Keeps the start folder and reads the current one into a caller's string.
 */
#include "board_view/start_folder.h"

#include "platform/file_names.h"

std::string repertoire_depart;

void repertoire_courant(std::string& buffer) {
    buffer = current_folder();
}
