/*
 * Checks that the menu items for the transposition table's size set the size, check one item and
 * rebuild the table, and that the rebuild is put off while a search uses it.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_settings.h"
#include "engine/transposition_table.h"
#include "game_window_fixture.h"

namespace {

constexpr const char* ITEMS_TAILLE[] = {"N0Mo1", "N07Mo1", "N15Mo1", "N3Mo1",
                                        "N5Mo1", "N10Mo1", "N15Mo2", "N30Mo1"};

class TaillesTables : public FenetreJeu {
  protected:
    // The in-use flag is cleared first, since the click would otherwise only postpone the rebuild.
    // The item then restores size 100 for later tests.
    void TearDown() override {
        hash_en_usage = 0;
        form().menu_item("N15Mo1").click();
    }
};

TEST_F(TaillesTables, EachItemRebuildsTheTableAtItsSize) {
    // Bytes are the size times 15728.64, rounded down: 10 gives 157286. Entries in use are 1310
    // per unit, so 10 gives 13100.
    const struct {
        const char* item;
        int16_t taille;
        int8_t decalage;
        uint32_t octets;
        uint32_t entrees;
    } table[] = {
        {"N0Mo1", 10, -4, 157286, 13100},       {"N07Mo1", 50, 0, 786432, 65500},
        {"N15Mo1", 100, 2, 1572864, 131000},    {"N3Mo1", 200, 2, 3145728, 262000},
        {"N5Mo1", 350, 2, 5505024, 458500},     {"N10Mo1", 700, 4, 11010048, 917000},
        {"N15Mo2", 1000, 6, 15728640, 1310000}, {"N30Mo1", 2000, 8, 31457280, 2620000},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.item);
        form().menu_item(t.item).click();
        EXPECT_EQ(taille_hash, t.taille);
        EXPECT_EQ(decalage_hash, t.decalage);
        EXPECT_EQ(capacite_hash(), t.octets / sizeof(TEntreeHash));
        EXPECT_EQ(nb_entrees_hash(), t.entrees);
        EXPECT_EQ(items_coches(ITEMS_TAILLE), std::vector<std::string>{t.item});
    }
}

// The table a suspended search uses stays in place; the new one is built when it returns.
TEST_F(TaillesTables, DuringASearchTheRebuildWaitsForItsEnd) {
    // Starting from a small table makes the check meaningful: size 2000 wants 2620000 entries, far
    // beyond the 65500 of size 50.
    form().menu_item("N07Mo1").click();
    const uint32_t avant = capacite_hash();
    // Setting the flag by hand stands for a running search. The size and the checked item change
    // at once, while the capacity waits for the deferred call.
    hash_en_usage = 1;
    form().menu_item("N30Mo1").click();
    EXPECT_EQ(taille_hash, 2000);
    EXPECT_EQ(items_coches(ITEMS_TAILLE), std::vector<std::string>{"N30Mo1"});
    EXPECT_EQ(capacite_hash(), avant);
    EXPECT_LE(nb_entrees_hash(), avant) << "the search never reaches past its table";
    appliquer_redimensionnement_differe();
    EXPECT_EQ(nb_entrees_hash(), 2620000u);
}

}  // namespace
