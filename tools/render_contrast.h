// Legibility of a style's pieces, measured on its image set as the game shows it: how far each
// piece stands out along its silhouette from the squares around it, white from black, a king's
// crown from its body, and how white the white pieces look. Colours are compared in CIELAB
// (CIE76 differences; about 2.3 is the least a trained eye sees side by side). The board
// generator refuses a set that misses the floors.
#pragma once

#include <string>

#include "platform/colour.h"

struct Lab {
    double l = 0, a = 0, b = 0;
};
Lab lab_of(Colour c);
double delta_e(const Lab& x, const Lab& y);
double chroma(const Lab& x);

// The mean of picture colours, taken in linear light.
class MeanColour {
  public:
    void add(Colour c);
    bool empty() const { return count_ == 0; }
    Lab lab() const;

  private:
    double r_ = 0, g_ = 0, b_ = 0;
    long count_ = 0;
};

// The mean difference between the two pixels of pairs.
class MeanDifference {
  public:
    void add(Colour x, Colour y);
    double mean() const { return count_ ? sum_ / count_ : 0; }

  private:
    double sum_ = 0;
    long count_ = 0;
};

// The worst value of each measure over the positions of a set: the least of the differences,
// the most of the white pieces' tint.
struct Contrast {
    double outline[2] = {1e9, 1e9};  // by side: a piece against the squares around it
    double white_black = 1e9;        // the bodies of the two sides' pieces
    double crown_body = 1e9;         // a king's crown against its body
    double white_tint = 0;  // chroma of the white pieces: cream reads as white, orange does not

    void keep_worst(const Contrast& other);
};

// What the pieces of one position show, by side (0 white, 1 black) and kind (0 man, 1 king).
struct PositionColours {
    MeanColour body[2][2];
    MeanColour crown[2];
    MeanDifference outline[2][2];
};
Contrast measure(const PositionColours& colours);

// Every style must reach these at every position. Pieces that players found hard to read, on
// squares of nearly their colour, measured 6 to 19 on their outline.
constexpr double FLOOR_OUTLINE = 20;
constexpr double FLOOR_WHITE_BLACK = 40;
constexpr double FLOOR_CROWN_BODY = 20;
constexpr double CEILING_WHITE_TINT = 25;

std::string summary(const Contrast& c);
// The summary when a measure misses its floor; empty when the set is legible.
std::string faults(const Contrast& c);
