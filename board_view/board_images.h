// The bitmaps the board is painted with, and their loaders.
//   charger_tuiles_2d()   the five 2D tiles and the light square, from the folder of set 1
//   charge3d(jeu)         the 360 tiles of a 3D image set
// A loader that fails keeps the bitmaps it would have replaced, makes the start folder current
// again and passes on the error (see picture_files.h); nothing is half loaded.
#pragma once

#include <array>

#include "board_view/tile_positions.h"
#include "platform/bitmap.h"

// 3D tiles by content code and screen position 1 to 72 (entry 0 unused).
using TImages3d = std::array<std::array<Bitmap, NB_POSITIONS + 1>, NB_CODES>;

// The pictures loaded for the display, in one aggregate that keeps the game's names as fields.
struct TImagesDamier {
    // 2D tiles by content code (empty dark square, white man, white king, black man, black
    // king), and the light square. Empty until the start-up loads them; an empty tile draws
    // nothing.
    std::array<Bitmap, NB_CODES> images2d;
    Bitmap image_cache;
    TImages3d images3d;
    // The bare board of the last background loaded.
    Bitmap fond3d;
};

extern TImagesDamier images_damier;

void charger_tuiles_2d();
// `jeu` is 1, 3, 4, 5, 6, 7 or 8. Sets 1 and 3 first take the current folder as the start folder.
void charge3d(int jeu);
// The tiles of a set without installing them, for a command that installs them only once every
// file it needs has loaded.
TImages3d lire_jeu_3d(int jeu);
