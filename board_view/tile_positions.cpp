/*
 * Converts between positions, pixels and file names for both views. The 3D coordinates are typed
 * in by row and spread into tables indexed by position, which painting and the press test share. A
 * press travels from position_touchee through clic_de_position to 2D coordinates, and
 * position_du_clic_2d leads back to the same position.
 */
#include "board_view/tile_positions.h"

namespace {

// Rows lie 24 pixels apart at the top and 36 at the bottom, always less than the 40-pixel press
// box, so the bands of neighbouring rows overlap.
constexpr std::array<int32_t, NB_LIGNES> y_lignes = {61,  85,  112, 137, 163, 190,
                                                     222, 251, 283, 320, 355, 391};
constexpr std::array<std::array<int32_t, 6>, NB_LIGNES> x_lignes = {{
    {179, 248, 313, 382, 449, 514},
    {143, 211, 280, 346, 416, 483},
    {173, 244, 312, 383, 452, 521},
    {134, 205, 276, 345, 419, 490},
    {165, 239, 310, 385, 456, 529},
    {124, 196, 272, 345, 422, 495},
    {155, 233, 308, 386, 462, 536},
    {113, 189, 269, 346, 426, 503},
    {146, 229, 306, 388, 466, 543},
    {101, 180, 264, 345, 430, 510},
    {135, 223, 304, 391, 473, 555},
    {87, 172, 261, 345, 433, 518},
}};

constexpr std::array<int32_t, NB_POSITIONS + 1> tableau_x() {
    std::array<int32_t, NB_POSITIONS + 1> t{};
    // Position 8 gives row 1, column 1, hence x = 211. Index 0 stays 0 so that positions can be
    // used directly as indexes.
    for (int p = 1; p <= NB_POSITIONS; ++p) t[p] = x_lignes[(p - 1) / 6][(p - 1) % 6];
    return t;
}
constexpr std::array<int32_t, NB_POSITIONS + 1> tableau_y() {
    std::array<int32_t, NB_POSITIONS + 1> t{};
    for (int p = 1; p <= NB_POSITIONS; ++p) t[p] = y_lignes[(p - 1) / 6];
    return t;
}

// Indexed by content code, in the same order as tuiles_2d and pieces_48; reordering one list alone
// would show wrong pieces.
constexpr std::array<const char*, NB_CODES> prefixes = {"pv", "pb", "db", "pn", "dn"};

}  // namespace

const std::array<int32_t, NB_POSITIONS + 1> coord3d_x = tableau_x();
const std::array<int32_t, NB_POSITIONS + 1> coord3d_y = tableau_y();

int position_touchee(int x, int y) {
    int touchee = 0;
    for (int i = 0; i < NB_LIGNES; ++i) {
        const int premiere = 6 * i + 1;
        if (!(coord3d_y[premiere] < y && y < coord3d_y[premiere] + HAUTEUR_CIBLE_3D)) continue;
        // A later row overwrites an earlier hit. At (200, 90) positions 1 and 7 both match and 7
        // is kept; at (205, 90) the lower row has no tile, so 1 stays. The box edges themselves do
        // not count.
        for (int j = premiere; j < premiere + 6; ++j)
            if (coord3d_x[j] < x && x < coord3d_x[j] + LARGEUR_CIBLE_3D) touchee = j;
    }
    return touchee;
}

Point2 clic_de_position(int position) {
    const int ligne = (position - 1) / 6;
    // Odd rows shift left by 40. Position 8 gives (120, 76), which position_du_clic_2d reads as
    // column 2, row 1, and so as 8 again.
    const int x = ((position - 1) % 6 + 1) * 80 - (ligne % 2 == 1 ? 40 : 0);
    return {x, ligne * 38 + 38};
}

int position_du_clic_2d(int x, int y) {
    // Division rounds towards zero, so without this test x = -1 would fall in column 0.
    if (x < 0 || y < 0) return 0;
    const int colonne = x / PAS_2D;
    const int ligne = y / PAS_2D;
    // Dark cells have an odd sum of column and row, starting with column 1 in row 0. Halving the
    // column then numbers the six dark cells of a row from 0.
    if ((colonne + ligne) % 2 == 0 || colonne > 11 || ligne > 11) return 0;
    return colonne / 2 + 6 * ligne + 1;
}

std::string dossier_jeu(int jeu) {
    return "Images" + std::to_string(jeu) + "c";
}

std::string nom_tuile_3d(int jeu, int code, int position) {
    return std::string(prefixes[code]) + std::to_string(jeu) + "_" + std::to_string(position) +
           ".bmp";
}

std::string nom_fond_damier(int style) {
    return "damier" + std::to_string(style) + "c.bmp";
}

std::string nom_damier_nu(int style) {
    return "damier" + std::to_string(style) + "wc.bmp";
}

const std::array<const char*, NB_CODES> tuiles_2d = {"1pva.bmp", "1pba.BMP", "1dba.bmp", "1pna.bmp",
                                                     "1dna.bmp"};

const std::array<const char*, NB_CODES> pieces_48 = {"v48.Bmp", "b48.Bmp", "bd48.Bmp", "n48.Bmp",
                                                     "nd48.Bmp"};

const std::array<const char*, NB_STYLES + 1> vignettes = {
    "mini2dc.bmp",    "miniclassicc.bmp", "mininuitc.bmp", "minimarbrec.bmp", "minicopac.bmp",
    "miniverrec.bmp", "minifeuc.bmp",     "miniluxec.bmp", "minigaletsc.bmp"};
