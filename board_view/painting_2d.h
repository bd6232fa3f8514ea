// Painting the displayed board. Every routine paints the 2D board on the main window's canvas
// and the 3D picture together, whichever of them is shown, so switching views never shows a
// stale board.
//   dessiner_case(form, square, code)    one square, with its name while names are shown
//   marquer_case(form, square, colour)   the double outline (and the 3D marker) of a square
//   placer_pions(form)                   the full repaint: frame, light cells, 72 squares
//   numerotation(form)                   toggles the square names (menu Numroterlescase1)
//   Inverser(form)                       flips the view (menu Inverserdamier1); the caller then
//                                        captions the orientation and refreshes the piece counts
#pragma once

#include <cstdint>

#include "platform/colour.h"

class Form;

// Square 0 paints nothing; a code outside 0 to 4 draws no tile.
void dessiner_case(Form& form, int square, int code);
// The colour is 0x00BBGGRR; the canvas pen keeps it afterwards.
void marquer_case(Form& form, int square, Colour colour);
void placer_pions(Form& form);
void numerotation(Form& form);
void Inverser(Form& form);

// Colours of the canvas after a full repaint.
constexpr Colour ARGENT = 0xC0C0C0;
constexpr Colour NOIR_TRAIT = 0x000000;
