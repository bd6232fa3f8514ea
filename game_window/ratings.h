// Match ratings: reading a rating as the ratings file stores it, and the new ratings after a
// rated game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Ratings are kept within four digits: a stored value outside counts as the nearest bound, so
// the formulas below never divide by zero and never overflow.
constexpr int32_t CLASSEMENT_MIN = 1;
constexpr int32_t CLASSEMENT_MAX = 9999;
constexpr int32_t CLASSEMENT_ORDINATEUR = 2050;  // the computer's rating as shipped
constexpr int32_t CLASSEMENT_INCONNU = 1500;     // the unnamed player's rating

// Results of a game as resultat_partie holds them.
constexpr int32_t NOIRS_GAGNENT = 0;
constexpr int32_t NULLE = 1;
constexpr int32_t BLANCS_GAGNENT = 2;
constexpr int32_t AUCUN_RESULTAT = 3;

// A decimal number after leading blanks, with an optional sign, up to the first character that
// is not a digit, kept within the bounds above. Nothing when the text has no such number.
std::optional<int32_t> lire_classement(const std::string& texte);

struct TClassements {
    int32_t blanc;
    int32_t noir;
};

// White's and Black's ratings after a game with the result `etat`; unchanged without a result.
TClassements nouveaux_classements(TClassements avant, int32_t etat);
