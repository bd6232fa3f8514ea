// Endgame databases: the exact result of every position of two or three pieces, one signed
// byte per position, read whole from sixteen ".bic" files.
//
// A byte v is the result for the side to move: v > 0 it wins and the game ends v half-moves
// later, v < 0 it loses and the game ends -v half-moves later, 0 a draw. FINALE_SANS_COUP marks
// a side to move without a legal move: it has lost, and the game ends at once (a distance of 0,
// which the plain format cannot write since -0 is the draw).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

constexpr int8_t FINALE_SANS_COUP = -128;

// In the order the files are read.
enum IndiceFinale : uint8_t {
    FINALE_DOD,
    FINALE_DOP,
    FINALE_POD,
    FINALE_POP,
    FINALE_DDOD,
    FINALE_DODD,
    FINALE_DDOP,
    FINALE_PODD,
    FINALE_PDOD,
    FINALE_DOPD,
    FINALE_PDOP,
    FINALE_POPD,
    FINALE_PPOD,
    FINALE_DOPP,
    FINALE_PPOP,
    FINALE_POPP,
    NB_FINALES
};

// Index shapes: a piece against a piece (72a + b), a like pair and a single piece, three
// unlike pieces (5184x + 72y + z, 1-based squares taken from 0).
enum class FormeFinale : uint8_t { deux, paire, trois };

struct TPieceFinale {
    bool adverse;  // belongs to the side not to move
    bool dame;
};

struct TDescriptionFinale {
    const char* fichier;
    FormeFinale forme;
    int32_t taille;
    uint8_t nb_pieces;
    std::array<TPieceFinale, 3> pieces;  // in the order of the file name
    bool demi_tour;  // Black to move turns the board a half turn (tables holding a man)
};

extern const std::array<TDescriptionFinale, NB_FINALES> descriptions_finales;

// 1 once the tables have been read for the current game; the new-game command clears it.
extern uint8_t finales_chargees;

// Reads the sixteen files from the current folder. A file must have its exact size; one that
// is missing or of another size is reported once per run and its table is not probed.
void charger_finales();
bool finale_lue(IndiceFinale i);

// The table's bytes (tests and tools fill and read them directly).
std::span<int8_t> table_finale(IndiceFinale i);

// The table and index of the position on damier for the side to move, or nullopt when no table
// holds that material. Kings-only tables take the squares as they stand; the others turn them a
// half turn when Black is to move.
struct TPositionFinale {
    IndiceFinale table;
    int32_t indice;
};
std::optional<TPositionFinale> position_finale(uint8_t cote_trait);

// The raw byte of the position on damier for the side to move, or nullopt (no such material,
// or its table did not load).
std::optional<int8_t> valeur_finale(uint8_t cote_trait);

// A byte as a score for the side to move at this ply: a win scores SCORE_GAIN less the ply at
// which the game ends, a loss the negation.
int16_t score_finale(int8_t v, int ply);

// The nodes' probe, below the root with at most four pieces on the board: reads the tables when
// finales_chargees is 0, then answers the score from the root side's view when a loaded table
// holds the material (the root side moves at odd plies). nullopt: search on.
std::optional<int16_t> sonder_finale(uint8_t side, int8_t ply);

// Back to the state at program start: tables zero, nothing read, nothing reported.
void reinitialiser_finales();
