// The error box through which every file operation of the engine reports a file it cannot
// open or create.
#pragma once

// Shows the modal box titled "Erreur" with the given text and returns when it is closed.
void message_erreur(const char* texte);

// The text of every such box.
inline constexpr const char* TEXTE_OUVERTURE_IMPOSSIBLE = "Impossible d'ouvrir ce fichier";
