// The board as the pattern terms read it: patterns are written for White, and Black's are
// their image under the half-turn of the board (square s becomes 73 - s, colours swap).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/board.h"
#include "engine/position.h"

struct TVue {
    bool image_noire = false;  // reading Black's image of the patterns
    bool trait = false;        // "White to move" in the pattern's words

    // The real square of pattern square s (square 0, off the board, stays 0).
    int reelle(int s) const { return image_noire && s != 0 ? miroir(s) : s; }
    // A pattern square whose image is not its mirror: s for White, `image` itself for Black.
    int sauf_image(int s, int image) const { return image_noire ? miroir(image) : s; }

    // Tests in the pattern's words: a white man is the reading side's man.
    uint8_t contenu(int s) const { return position.damier[reelle(s)]; }
    bool vide(int s) const { return contenu(s) == VIDE; }
    bool occupe(int s) const { return !vide(s); }
    bool blanc(int s) const { return contenu(s) == (image_noire ? PION_NOIR : PION_BLANC); }
    bool noir(int s) const { return contenu(s) == (image_noire ? PION_BLANC : PION_NOIR); }

    bool vides(std::initializer_list<int> cases) const {
        for (int s : cases)
            if (!vide(s)) return false;
        return true;
    }
    bool occupees(std::initializer_list<int> cases) const {
        for (int s : cases)
            if (!occupe(s)) return false;
        return true;
    }
};

// Set when White is to move at the given ply: the evaluated side moves at the odd plies.
constexpr bool blanc_au_trait(uint8_t side, int ply) {
    return (ply % 2 != 0) == (side == BLANC);
}
