// The intro screen's part of the display: style names, thumbnails, and the board each intro
// button starts the game in.
//   styles_edition(form)                 names of styles 4, 5, 6, 8; on the intro screen also
//                                        the thumbnails, the titles and the four labels
//   charger_damier_intro(form, board)    image set and board command of an intro button
//   boutons_intro                        the nine buttons and their boards
// The game window's button handler runs its start-up, then charger_damier_intro, then frees
// the intro panel, resumes the last game unless the board is the 2D one, and enters the loop.
#pragma once

#include <array>

class Form;

struct BoutonIntro {
    const char* bouton;
    int board;  // style 1 to 8, 0 for the 2D board
};
// In the order in which styles_edition loads their thumbnails.
inline constexpr std::array<BoutonIntro, 9> boutons_intro = {{
    {"SpeedButton7", 1},
    {"SpeedButton8", 2},
    {"SpeedButton9", 3},
    {"SpeedButton15", 4},
    {"SpeedButton16", 5},
    {"SpeedButton17", 6},
    {"SpeedButton18", 7},
    {"SpeedButton19", 8},
    {"SpeedButton6", 0},
}};

// A thumbnail that cannot be read stops it with the error; what it set before stays.
void styles_edition(Form& form);
// A style whose item the start-up disabled falls back to style 1.
void charger_damier_intro(Form& form, int board);
