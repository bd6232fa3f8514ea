// The opening lists shipped with the game: every line reads through the book as legal moves
// from the start position.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/apply_move.h"
#include "engine/game_history.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/opening_book.h"
#include "engine/position.h"
#include "engine/position_notation.h"
#include "search_test_support.h"

namespace {

std::vector<std::string> lire_lignes(const std::string& nom) {
    const char* donnees = std::getenv("TRAMDEK_DATA_DIR");
    std::ifstream in(std::filesystem::path(donnees ? donnees : ".") / nom, std::ios::binary);
    std::vector<std::string> lignes;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) lignes.push_back(l);
    }
    return lignes;
}

class ShippedOpeningLists : public SearchTest, public ::testing::WithParamInterface<const char*> {};

// Follows each line through the book: at every half-move the line's next pair must be among
// the candidates and be a legal move of the side to move, which is then played.
TEST_P(ShippedOpeningLists, EveryLineIsLegalPlayFromTheStart) {
    const std::vector<std::string> lignes = lire_lignes(GetParam());
    ASSERT_FALSE(lignes.empty());
    for (const std::string& ligne : lignes) {
        SCOPED_TRACE(ligne);
        uint8_t cote = BLANC;
        ASSERT_EQ(parse_position(POSITION_DEPART, position.damier, cote), "");
        coup_courant = 0;
        for (int demi_coups = 0;; ++demi_coups) {
            trait = static_cast<uint8_t>(demi_coups % 2);
            hote.ouvertures[trait] = {ligne};
            chercher_coups_bibliotheque();
            if (coups_bibliotheque.nombre == 0) {
                EXPECT_GE(demi_coups, 8);
                break;
            }
            ASSERT_EQ(coups_bibliotheque.nombre, 1);
            const uint32_t n = coups_legaux(trait);
            const TCoup* joue = nullptr;
            for (uint32_t i = 0; i < n; ++i)
                if (liste_coups[1][i].depart == coups_bibliotheque.depart[0] &&
                    liste_coups[1][i].arrivee == coups_bibliotheque.arrivee[0])
                    joue = &liste_coups[1][i];
            ASSERT_NE(joue, nullptr) << "half-move " << demi_coups + 1 << " is not legal";
            historique[demi_coups + 1].depart = joue->depart;
            historique[demi_coups + 1].arrivee = joue->arrivee;
            appliquer_coup(*joue);
            coup_courant = demi_coups + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WhiteAndBlack, ShippedOpeningLists,
                         ::testing::Values("Ouvert_b.ouv", "Ouvert_n.ouv"));

}  // namespace
