// Between the parameter window's boxes and the engine's parameter block.
#pragma once

#include <cstdint>
#include <string_view>

class TForm6;

// Every box shows its byte in decimal: signed bytes from -128 to 127, table entries 0 to 255.
void afficher_parametres(TForm6& form);
// Every box is read back into its own byte by octet_saisi. Nothing is rejected.
void lire_parametres(TForm6& form);

// The low eight bits of the whole number a box's text starts with: leading blanks and one sign
// allowed, reading stops at the first other character, a text without digits gives 0. So
// "300" gives 44, "-1" 255 and "12abc" 12; a number of any length is read without overflow.
uint8_t octet_saisi(std::string_view texte);
