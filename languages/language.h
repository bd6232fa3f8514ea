// The six interface languages. A language is a code 0 to 5; the rest of the program sees it as
// the checked item of the language menu, and game files store it as the byte `langue`.
#pragma once

#include <array>

#include "engine/game_settings.h"

class Form;

enum : int { FRANCAIS, ANGLAIS, NEERLANDAIS, PORTUGAIS, ESPAGNOL, ITALIEN };

// One text per language, in code order: French, English, Dutch, Portuguese, Spanish, Italian.
using Textes = std::array<const char*, NB_LANGUES>;

// The items of the language menu, by language code.
inline constexpr Textes ITEMS_LANGUE = {"Franais1",   "English1", "Nederlands1",
                                        "Portugues1", "Espanol1", "Italiano1"};

constexpr bool langue_valide(int langue) {
    return langue >= 0 && langue < NB_LANGUES;
}

// The code of the checked language item of the main window, or -1 when none is checked.
int langue_cochee(const Form& form1);
// The language of the texts written while the game runs: the checked one, French when none is.
int langue_du_texte(const Form& form1);
