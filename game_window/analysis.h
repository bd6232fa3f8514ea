// The backward analysis of the game: from the shown half-move back to the start, the engine
// searches each position and a line compares the half-move played there with the move it
// prefers. The lines fill the analysis window and the main window's list ListBox6.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/game_history.h"

class TForm1;

// Squares 1 to 72 of damier from record h.
void damier_de_la_fiche(int32_t h);

// The half-move played from position p, or {0, 0} when the game holds none there.
struct TDemiCoupJoue {
    uint8_t depart = 0, arrivee = 0;
};
TDemiCoupJoue demi_coup_joue(int32_t p);

// What one analysis line shows: s is the score of the position after the played half-move
// from the view of the side to move there, meilleur the engine's score of position p, and the
// principal variation's first two half-moves continue a marked line.
struct TValeursAnalyse {
    int32_t p;
    TDemiCoupJoue joue;
    int32_t s;
    uint8_t depart, arrivee;
    int16_t meilleur;
    std::array<TDemiCoupJoue, 2> variante;
};
struct TLignesAnalyse {
    std::string fenetre;  // the analysis window's form
    std::string liste;    // ListBox6's form
};
// The best and the played move differ by more than half a man, and not as two wins or two
// losses.
bool ligne_marquee(int32_t meilleur, int32_t s);
TLignesAnalyse lignes_analyse(int langue, const TValeursAnalyse& v);

// The legends, then one line per position at the top of both lists.
void entete_analyse(const TForm1& form);
void ligne_analyse(TForm1& form, int32_t s, uint8_t depart, uint8_t arrivee);
// How many lines, from the top of the analysis window's list, the export and the printout
// give: those of the positions between the shown one and where the walk began, and the game's
// last half-move when the walk began just before it; never a legend.
int lignes_a_sortir(const TForm1& form);
