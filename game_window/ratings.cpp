#include "game_window/ratings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

int32_t borner(int64_t c) {
    return static_cast<int32_t>(std::clamp<int64_t>(c, CLASSEMENT_MIN, CLASSEMENT_MAX));
}

// The winner's gain: the difference scaled by the ratio of the ratings, a twentieth of it, the
// ratio applied `facteurs` times more, and five points. Each product is formed before its
// division; 64 bits hold the largest product of ratings within the bounds.
int64_t gain(int64_t perdant, int64_t gagnant, int facteurs) {
    int64_t f = std::abs(perdant - gagnant) * perdant / gagnant;
    f = f / 20;
    for (int i = 1; i < facteurs; ++i) f = f * perdant / gagnant;
    return f * perdant / gagnant + 5;
}

}  // namespace

std::optional<int32_t> lire_classement(const std::string& texte) {
    size_t i = 0;
    while (i < texte.size() && texte[i] == ' ') ++i;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) negatif = texte[i++] == '-';
    if (i == texte.size() || !std::isdigit(static_cast<unsigned char>(texte[i])))
        return std::nullopt;
    int64_t valeur = 0;
    for (; i < texte.size() && std::isdigit(static_cast<unsigned char>(texte[i])); ++i)
        valeur = std::min<int64_t>(valeur * 10 + (texte[i] - '0'), CLASSEMENT_MAX + 1);
    return borner(negatif ? -valeur : valeur);
}

TClassements nouveaux_classements(TClassements avant, int32_t etat) {
    const int64_t w = borner(avant.blanc);
    const int64_t b = borner(avant.noir);
    switch (etat) {
        case NOIRS_GAGNENT: {
            const int64_t g = gain(w, b, 3);
            return {borner(w - g), borner(b + g)};
        }
        case BLANCS_GAGNENT: {
            const int64_t g = gain(b, w, 2);
            return {borner(w + g), borner(b - g)};
        }
        case NULLE:
            return {borner(w - (w - b) / 10), borner(b - (b - w) / 10)};
        default:
            return avant;
    }
}
