/*
 * Checks how a game's result changes the two players' ratings and how a rating is read from text.
 * Each test walks a table of cases and prints the input beside a failed expectation, which
 * identifies the row.
 */
#include <gtest/gtest.h>

#include "game_window/ratings.h"

namespace {

struct CasClassement {
    int32_t blanc, noir, etat;
    int32_t blanc_apres, noir_apres;
};

// The worked examples of the rating rules, then the edges: equal ratings, and stored values
// that would divide by zero or overflow 32 bits.
TEST(Classements, NewRatingsAfterAGame) {
    // Between ordinary ratings, one side gains what the other loses. With 1800 against 2050, 11
    // points move when Black wins, 22 when White wins, and a draw gives 25 to the lower side.
    const CasClassement cas[] = {
        {1800, 2050, NOIRS_GAGNENT, 1789, 2061},
        {1800, 2050, BLANCS_GAGNENT, 1822, 2028},
        {1800, 2050, NULLE, 1825, 2025},
        {1805, 2050, NULLE, 1829, 2026},
        {2050, 1600, NOIRS_GAGNENT, 1989, 1661},
        {2050, 1600, BLANCS_GAGNENT, 2065, 1585},
        {1700, 1700, NOIRS_GAGNENT, 1695, 1705},
        {1700, 1700, BLANCS_GAGNENT, 1705, 1695},
        {1700, 1700, NULLE, 1700, 1700},
        {1600, 2050, AUCUN_RESULTAT, 1600, 2050},
        {1800, 0, NOIRS_GAGNENT, CLASSEMENT_MIN, CLASSEMENT_MAX},
        {0, 1800, BLANCS_GAGNENT, CLASSEMENT_MAX, CLASSEMENT_MIN},
        {2000000000, 1, NOIRS_GAGNENT, CLASSEMENT_MIN, CLASSEMENT_MAX},
        {-7, 1800, NULLE, 180, 1621},
    };
    for (const auto& c : cas) {
        const TClassements apres = nouveaux_classements({c.blanc, c.noir}, c.etat);
        EXPECT_EQ(apres.blanc, c.blanc_apres) << c.blanc << " " << c.noir << " " << c.etat;
        EXPECT_EQ(apres.noir, c.noir_apres) << c.blanc << " " << c.noir << " " << c.etat;
    }
}

TEST(Classements, ReadingARatingLine) {
    const struct {
        const char* texte;
        std::optional<int32_t> valeur;
    } cas[] = {
        {"1600", 1600},         {"  950", 950},        {"+1700x", 1700},
        {"-5", CLASSEMENT_MIN}, {"0", CLASSEMENT_MIN}, {"99999999999999", CLASSEMENT_MAX},
        {"", std::nullopt},     {"abc", std::nullopt}, {" - 12", std::nullopt},
    };
    // Leading blanks, a plus sign and trailing letters are accepted, and out-of-range numbers are
    // clamped. In " - 12" the blank after the sign leaves no number, hence nullopt rather than the
    // minimum.
    for (const auto& c : cas) EXPECT_EQ(lire_classement(c.texte), c.valeur) << c.texte;
}

}  // namespace
