// Position setup: the piece buttons, placing pieces by click, the three status panels, empty and
// fill, and both sides' static evaluations.
#pragma once

#include <cstdint>

class TForm1;

// Puts piece_a_placer on the square, as a board click in setup mode does: the position set up
// begins the game record, and editing it ends a rated match.
void placer_piece(TForm1& form, uint8_t square);
// Recounts nb_pieces from damier and writes both sides' static evaluations into Blancs and Noirs.
void ecrire_evaluations(TForm1& form);
// The pictures of the five piece buttons, drawn from the 2D tiles once the start-up has them,
// and that of the piece to place.
void dessiner_boutons_pieces(TForm1& form);
