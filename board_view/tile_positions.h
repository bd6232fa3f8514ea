// Geometry that the board painting and the board picture generator share: where each screen
// position lies on the 2D board and in the 3D picture, the hit test of a press on the 3D
// picture, and the names of the board pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/board.h"

// Screen positions are numbered like squares (1 to 72, six to a row from the top of the screen).
constexpr int NB_POSITIONS = NB_CASES;

// Square s is shown at position s, or at its mirror while the view is flipped.
constexpr int position_ecran(int square, bool inverse) {
    return inverse ? miroir(square) : square;
}

struct Point2 {
    int x;
    int y;
    bool operator==(const Point2&) const = default;
};

// 2D board: cells 41 pixels apart; the origin of the cell in column c, row r is (41c+9, 41r+9).
constexpr int PAS_2D = 41;
constexpr int MARGE_2D = 9;
constexpr Point2 origine_case_2d(int position) {
    return {PAS_2D * colonne_case(position) + MARGE_2D, PAS_2D * ligne_case(position) + MARGE_2D};
}
// Light cell t (1 to 72) lies beside dark cell t; its tile goes one pixel right of and below the
// origin a dark cell in that column would have.
constexpr Point2 origine_case_claire(int t) {
    const int r = (t - 1) / 6;
    const int k = (t - 1) % 6;
    return {2 * PAS_2D * k + PAS_2D * (r % 2) + MARGE_2D + 1, PAS_2D * r + MARGE_2D + 1};
}

// 3D picture. It lies 8 pixels above the top of its 790 x 521 panel and fills the panel.
constexpr int LARGEUR_IMAGE_3D = 790;
constexpr int HAUTEUR_IMAGE_3D = 529;

// Top-left corner of each position's tile in the 3D picture; index 0 is never read. The six
// positions of a row share one y.
extern const std::array<int32_t, NB_POSITIONS + 1> coord3d_x;
extern const std::array<int32_t, NB_POSITIONS + 1> coord3d_y;

// The press test always uses this box from each origin, whatever the tile sizes.
constexpr int LARGEUR_CIBLE_3D = 60;
constexpr int HAUTEUR_CIBLE_3D = 40;
// The 3D move marker: a square from origin + 25 to origin + 30, right and bottom excluded.
constexpr int DEBUT_MARQUE_3D = 25;
constexpr int FIN_MARQUE_3D = 30;

// The position whose tile a press at picture coordinates (x, y) falls on, or 0. Where the bands
// of two rows overlap, the lower row wins.
int position_touchee(int x, int y);
// The 2D click coordinates that move entry reads as the same screen position.
Point2 clic_de_position(int position);
// The screen position of the dark cell where move entry reads a 2D click, 0 for a light cell
// or outside the board.
int position_du_clic_2d(int x, int y);

// Image sets: the set of each style (styles 1 and 2 share set 1), its folder, its tiles.
constexpr int NB_STYLES = 8;
constexpr int NB_CODES = 5;
constexpr int jeu_du_style(int style) {
    return style == 2 ? 1 : style;
}
std::string dossier_jeu(int jeu);                           // "Images1c"
std::string nom_tuile_3d(int jeu, int code, int position);  // "pv1_1.bmp", "dn8_72.bmp"
std::string nom_fond_damier(int style);                     // "damier1c.bmp": the picture
std::string nom_damier_nu(int style);                       // "damier1wc.bmp": the bare board

// 2D tiles, in the folder of set 1, by content code; and the light square.
extern const std::array<const char*, NB_CODES> tuiles_2d;
constexpr const char* TUILE_CASE_CLAIRE = "1cache.BMP";
// The 48-pixel pictures of the position-setup panel, in the folder of set 1, by content code.
extern const std::array<const char*, NB_CODES> pieces_48;

// Intro thumbnails: styles 1 to 8, then the 2D board at index 0.
extern const std::array<const char*, NB_STYLES + 1> vignettes;
