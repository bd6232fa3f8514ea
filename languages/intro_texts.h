// What a language choice writes outside the caption table: the window title and, while the
// intro screen shows, the intro's texts.
#pragma once

#include <array>

#include "languages/language.h"

struct TTextesLangue {
    const char* titre;       // the main window's caption
    const char* damier_2d;   // Damier2d, under the intro's 2D button
    const char* programme;   // Label74, credit line of the program
    const char* images;      // Label10, credit line of the 3D pictures
    const char* traduction;  // Label11, credit line of the translation; null: a rule of hyphens
    int taille_traduction;   // Label11's font size in points
    // Label36, Label37, Label38, Label72: the names of styles 1, 2, 3 and 7.
    std::array<const char*, 4> styles;
    // The display hints Label8, Label25, Label21, Label22, Label23, Label24.
    std::array<const char*, 6> conseils;
};

inline constexpr std::array<const char*, 4> LABELS_STYLES = {"Label36", "Label37", "Label38",
                                                             "Label72"};
inline constexpr std::array<const char*, 6> LABELS_CONSEILS = {"Label8",  "Label25", "Label21",
                                                               "Label22", "Label23", "Label24"};
inline constexpr const char* VERSION = "Version 7.00";

const TTextesLangue& textes_langue(int langue);
