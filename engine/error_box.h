// The engine's error box: a message box titled "Erreur" owned by the main window.
#pragma once

#include <string>

constexpr const char* TEXTE_OUVERTURE_IMPOSSIBLE = "Impossible d'ouvrir ce fichier";

void message_erreur(const std::string& texte);
