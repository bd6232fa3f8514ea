// The board commands of the display menu and blind play.
//   charger_fond_damier(form, style)   a style's picture with its bare board drawn over it
//   decocher_damiers(form)             unchecks the nine board items
//   Damier3DClick(form, style)         the command of style 1 to 8 (menu Damier3D1..Damier3D8)
//   Damier2D1Click(form)               the 2D board (menu Damier2D1)
//   Jeuenaveugle1Click(form)           blind play on or off (menu Jeuenaveugle1)
//   style_coche(form)                  the style whose item is checked
// A command loads only what the style it leaves does not share with the one it shows. When a
// file fails to load, the command stops there with the error, and every bitmap, the 3D picture
// and style_damier stay as they were.
#pragma once

#include <string>

class Form;

// "Damier3D1" to "Damier3D8".
std::string nom_item_style(int style);
// 1 to 8, or 0 when no style item is checked (the 2D board).
int style_coche(const Form& form);

void charger_fond_damier(Form& form, int style);
void decocher_damiers(Form& form);
void Damier3DClick(Form& form, int style);
void Damier2D1Click(Form& form);
void Jeuenaveugle1Click(Form& form);
