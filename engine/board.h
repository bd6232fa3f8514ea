// The engine board, its content codes, the square geometry and the move record.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Content codes of a square.
constexpr uint8_t VIDE = 0;
constexpr uint8_t PION_BLANC = 1;
constexpr uint8_t DAME_BLANCHE = 2;
constexpr uint8_t PION_NOIR = 3;
constexpr uint8_t DAME_NOIRE = 4;
constexpr uint8_t BORD = 10;  // square 0 only: every step off the board leads there
constexpr uint8_t PRIS = 15;  // a piece already jumped, only inside the capture recursions

// Side codes.
constexpr uint8_t BLANC = 0;
constexpr uint8_t NOIR = 1;

constexpr int NB_CASES = 72;                 // dark squares, numbered 1 to 72 from the top row
constexpr int TAILLE_DAMIER = NB_CASES + 1;  // entry 0 is the border
constexpr int NB_LIGNES = 12;

using TDamier = std::array<uint8_t, TAILLE_DAMIER>;

// Square geometry. Row r (0 at the top) holds squares 6r+1 to 6r+6 from left to right, in
// columns 1, 3, ..., 11 on even rows and 0, 2, ..., 10 on odd rows.
constexpr int ligne_case(int s) {
    return (s - 1) / 6;
}
constexpr int colonne_case(int s) {
    const int r = ligne_case(s);
    return 2 * ((s - 1) % 6) + (r % 2 == 0 ? 1 : 0);
}
// The square at (row, column), or 0 for a light cell or a cell off the board.
constexpr int case_de(int r, int c) {
    if (r < 0 || r >= NB_LIGNES || c < 0 || c >= NB_LIGNES || (r + c) % 2 == 0) return 0;
    return 6 * r + c / 2 + 1;
}
// Reflection through the centre of the board (row 11 - r, column 11 - c).
constexpr int miroir(int s) {
    return TAILLE_DAMIER - s;
}

// Directions: 0 up-left, 1 up-right, 2 down-left, 3 down-right; the opposite of d is 3 - d.
constexpr int NB_DIRECTIONS = 4;
using TVoisins = std::array<std::array<uint8_t, TAILLE_DAMIER>, NB_DIRECTIONS>;
constexpr TVoisins calculer_voisins() {
    TVoisins v{};
    constexpr int dr[NB_DIRECTIONS] = {-1, -1, 1, 1};
    constexpr int dc[NB_DIRECTIONS] = {-1, 1, -1, 1};
    for (int d = 0; d < NB_DIRECTIONS; ++d)
        for (int s = 1; s <= NB_CASES; ++s)
            v[d][s] = static_cast<uint8_t>(case_de(ligne_case(s) + dr[d], colonne_case(s) + dc[d]));
    return v;
}
// voisins[d][s]: the square next to s in direction d, 0 off the board.
inline constexpr TVoisins voisins = calculer_voisins();

// Men are crowned only where their move ends: White's on squares 1 to 6, Black's on 67 to 72.
constexpr int DERNIERE_CASE_HAUT = 6;
constexpr int PREMIERE_CASE_BAS = 67;
// The piece that stands on `arrivee` once a move of `piece` ends there.
constexpr uint8_t piece_a_l_arrivee(uint8_t piece, int arrivee) {
    if (piece == PION_BLANC && arrivee <= DERNIERE_CASE_HAUT) return DAME_BLANCHE;
    if (piece == PION_NOIR && arrivee >= PREMIERE_CASE_BAS) return DAME_NOIRE;
    return piece;
}

// The start position: black men on squares 1 to 30, white men on 43 to 72.
constexpr TDamier position_depart() {
    TDamier d{BORD};
    for (int s = 1; s <= NB_CASES; ++s) d[s] = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
    return d;
}

// "0", then "01" to "72".
extern const std::array<std::array<char, 3>, TAILLE_DAMIER> noms_cases;

// Move record. The captured squares are widened beyond the historical 15 so that the longest
// capture of a legal position (up to every one of the opponent's 30 pieces) fits.
constexpr int MAX_PRISES = 30;
struct TCoup {
    uint8_t depart;
    uint8_t arrivee;
    uint8_t nb_prises;
    std::array<uint8_t, MAX_PRISES> prises;  // captured squares in jump order
    int16_t score;                           // ordering score
};

// Writes the message and a line end on standard output and ends the process with status 1.
[[noreturn]] void erreur_fatale(std::string_view message);
