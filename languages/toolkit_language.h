// The words of the dialogs the toolkit draws (file chooser, buttons of the boxes, print
// dialog), in each of the six languages.
#pragma once

#include "platform/toolkit_words.h"

const ToolkitWords& mots_boite_outils(int langue);
