// Choosing the interface language. The checked item of the language menu is the language as the
// rest of the program sees it; `langue` keeps it for the game files.
//   changer_langue(form1, n)      a choice of the user (intro button or menu item), and the
//                                 language re-applied at every activation of the main window
//   selectionner_langue(form1, n) checks the item, applies the caption set, stores `langue`
//   reappliquer_langue(form1)     the stored language again, after a game file was read
#pragma once

class Form;

// The intro's language buttons, by language code. The button captioned "Portugues" is Button8,
// the one captioned "Español" Button2.
inline constexpr const char* BOUTONS_LANGUE[] = {"Button5", "Button6", "Button7",
                                                 "Button8", "Button2", "Button1A"};

void changer_langue(Form& form1, int langue);
void selectionner_langue(Form& form1, int langue);
void reappliquer_langue(Form& form1);
