/*
 * Passes the error text to the host, which displays it.
 */
#include "engine/error_box.h"

#include "engine/host.h"

void message_erreur(const std::string& texte) {
    host().show_error(texte);
}
