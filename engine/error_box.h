// The error box with which the engine reports a file it cannot use.
#pragma once

#include <string>

// Shows a modal box titled "Erreur" with the text and returns when the user closes it.
void message_erreur(const std::string& message);
