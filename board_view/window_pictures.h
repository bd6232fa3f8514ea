// The pictures of the game window's own controls, drawn by the build beside the board pictures
// in their style and kept in the start folder: the glyphs of the move-list buttons, the clock
// face and the piece of each side's clock panel, the about box's picture and the window icon.
//   charger_images_fenetre(form)   puts them on their controls and makes the icon the
//                                  application's; a picture the folder lacks leaves its control
//                                  as it was
#pragma once

#include <array>

#include "platform/colour.h"

class Form;

struct ImageFenetre {
    const char* controle;  // a speed button, which shows it as its glyph, or an image control
    const char* fichier;
    int largeur;
    int hauteur;
};

inline constexpr std::array<ImageFenetre, 10> images_fenetre = {{
    {"SpeedButton1", "reculer.bmp", 28, 28},
    {"SpeedButton2", "avancer.bmp", 28, 28},
    {"SpeedButton4", "debut.bmp", 28, 28},
    {"SpeedButton5", "fin.bmp", 28, 28},
    {"SpeedButton3", "inverser.bmp", 28, 28},
    {"Image1", "horloge_noirs.bmp", 121, 65},
    {"Image2", "horloge_blancs.bmp", 121, 65},
    {"Image4", "pion_noir.bmp", 49, 49},
    {"Image3", "pion_blanc.bmp", 49, 49},
    {"Image10", "apropos.bmp", 48, 48},
}};
inline constexpr ImageFenetre ICONE_FENETRE = {"", "icone.bmp", 48, 48};

// The display of a clock face, in the face's own pixels: flat olive, the colour of the clock
// labels laid over it, so that the digits seem written on it.
struct EcranHorloge {
    int gauche, haut, droite, bas;
};
inline constexpr EcranHorloge ECRAN_HORLOGE = {12, 16, 109, 52};
inline constexpr Colour COULEUR_ECRAN_HORLOGE = rgb(0x80, 0x80, 0);  // olive

void charger_images_fenetre(Form& form);
