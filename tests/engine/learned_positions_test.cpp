/*
 * Exercises the table of learned positions through its global array and through real files. A test
 * puts keys into position.cles_position, lets the engine probe, save or load, then compares
 * table_lecons, the bytes on disk and the errors collected by the host. The first key picks the
 * slot by its remainder modulo 64000, and the second is kept in the slot to tell positions apart.
 * Relative file names land in the scratch folder of the fixture, so a directory listing shows what
 * a failed save leaves.
 */
#include "engine/learned_positions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/error_box.h"
#include "engine/position.h"
#include "engine/position_keys.h"
#include "tables_test_support.h"

namespace {

// A file that could not be opened reads as an empty vector, so a missing file shows up as a size
// mismatch in the caller.
std::vector<char> lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
// the next call loads them. An existing file is truncated first.
void ecrire(const std::string& chemin, const std::vector<char>& octets) {
    std::ofstream(chemin, std::ios::binary).write(octets.data(), std::ssize(octets));
}

// The table is global, hence the clearing on both sides of each test. The position is not reset
// here, so a test that probes or saves must set both keys itself.
class LearnedPositions : public ::testing::Test {
  protected:
    void SetUp() override { vider_table_lecons(); }
    void TearDown() override { vider_table_lecons(); }
    RecordingHost host_;
    ScratchFolder dossier_;
};

// 4294967295 = 67108 * 64000 + 55295, which gives slot 55295. Adding 1 wraps the 32-bit key to 0
// before the remainder is taken, giving slot 0 and not 55296.
TEST_F(LearnedPositions, SlotWrapsWithTheWhiteToMoveIncrement) {
    EXPECT_EQ(case_lecon(4294967295u), 55295u);
    EXPECT_EQ(case_lecon(4294967295u + 1u), 0u);
}

TEST_F(LearnedPositions, ProbeMatchesOnHalfTwo) {
    // 64005 modulo 64000 is slot 5. Changing only the second key to 78 keeps the slot but no
    // longer matches the stored 77.
    position.cles_position = {64005, 77};
    table_lecons[5] = {77, 150, {0, 0}};
    ASSERT_NE(sonder_lecons(), nullptr);
    EXPECT_EQ(sonder_lecons()->score, 150);
    position.cles_position[1] = 78;
    EXPECT_EQ(sonder_lecons(), nullptr);
}

TEST_F(LearnedPositions, DecidedRecordsAreNeverOverwritten) {
    // The limit is inclusive and symmetric: 30000 and -30000 protect a record, 29999 and -29999 do
    // not.
    const struct {
        int16_t present;
        bool remplace;
    } cas[] = {{30000, false}, {-30000, false}, {32000, false},
               {29999, true},  {-29999, true},  {0, true}};
    position.cles_position = {4294967295u, 77};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.present);
        table_lecons[55295] = {12, c.present, {0, 0}};
        sauver_lecon("lecons.dal", 420);
        const TLecon attendu = c.remplace ? TLecon{77, 420, {0, 0}} : TLecon{12, c.present, {0, 0}};
        EXPECT_EQ(table_lecons[55295].cle_verif, attendu.cle_verif);
        EXPECT_EQ(table_lecons[55295].score, attendu.score);
        // The whole table is written in both cases.
        const std::vector<char> fichier = lire("lecons.dal");
        ASSERT_EQ(fichier.size(), sizeof(TTableLecons));
        EXPECT_EQ(std::memcmp(fichier.data(), table_lecons.data(), fichier.size()), 0);
    }
    EXPECT_TRUE(host_.errors.empty());
}

TEST_F(LearnedPositions, SavedRecordLayoutKeepsTheSpareBytes) {
    table_lecons[3] = {0, 0, {0xAB, 0xCD}};
    position.cles_position = {3, 0x01020304};
    sauver_lecon("lecons.dal", -2);
    const std::vector<char> f = lire("lecons.dal");
    // Records are 8 bytes, so slot 3 starts at byte 24. The key comes first with its low byte
    // leading, then the score (-2 is FE FF), then the two spare bytes, which a save must carry
    // over unchanged.
    const std::vector<unsigned char> enregistrement(f.begin() + 24, f.begin() + 32);
    EXPECT_EQ(enregistrement,
              (std::vector<unsigned char>{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xAB, 0xCD}));
}

TEST_F(LearnedPositions, LoadReplacesTheWholeTable) {
    std::vector<char> complet(sizeof(TTableLecons), 0);
    // Byte 4 of a record is the low byte of its score; 63999 is the last slot, so a load that
    // stops early fails here.
    complet[8 * 63999 + 4] = 9;
    ecrire("complet.dal", complet);
    table_lecons[10].score = 5;
    charger_lecons("complet.dal");
    EXPECT_EQ(table_lecons[10].score, 0);
    EXPECT_EQ(table_lecons[63999].score, 9);
    EXPECT_TRUE(host_.errors.empty());
}

TEST_F(LearnedPositions, FileOfAnotherSizeIsRefusedAndChangesNothing) {
    // Sizes one byte either side of the right one show that the comparison is exact.
    const size_t tailles[] = {0, 16, 1000, sizeof(TTableLecons) - 1, sizeof(TTableLecons) + 1};
    table_lecons[1].score = 5;
    table_lecons[200].score = 6;
    for (size_t taille : tailles) {
        SCOPED_TRACE(taille);
        // The filler would show in a partly loaded table: 16 bytes reach slot 1, and 1000 bytes
        // reach slot 124. Slot 200 can be spoiled only by the two nearly complete sizes.
        ecrire("taille.dal", std::vector<char>(taille, 0x11));
        charger_lecons("taille.dal");
        EXPECT_EQ(table_lecons[1].score, 5);
        EXPECT_EQ(table_lecons[1].cle_verif, 0u);
        EXPECT_EQ(table_lecons[200].score, 6);
    }
    EXPECT_EQ(host_.errors,
              (std::vector<std::string>(std::size(tailles), TEXTE_OUVERTURE_IMPOSSIBLE)));
}

TEST_F(LearnedPositions, MissingFileIsReportedAndChangesNothing) {
    table_lecons[10].score = 5;
    charger_lecons("absent.dal");
    // The start-up file is absent from the scratch folder too, so this second load adds the second
    // of the two expected errors.
    charger_lecons_depart();
    EXPECT_EQ(table_lecons[10].score, 5);
    EXPECT_EQ(host_.errors, (std::vector<std::string>(2, TEXTE_OUVERTURE_IMPOSSIBLE)));
}

TEST_F(LearnedPositions, FailedSaveIsReportedAndLeavesNoFile) {
    position.cles_position = {3, 5};
    sauver_lecon("absent/lecons.dal", 10);
    EXPECT_EQ(table_lecons[3].score, 10);  // the slot in memory has already changed
    EXPECT_EQ(host_.errors, (std::vector<std::string>{TEXTE_OUVERTURE_IMPOSSIBLE}));
    EXPECT_TRUE(std::filesystem::is_empty(dossier_.path()));

    // A save that cannot be renamed into place keeps the previous file whole.
    std::filesystem::create_directory("occupe.dal");
    sauver_lecon("occupe.dal", 10);
    EXPECT_TRUE(std::filesystem::is_directory("occupe.dal"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier_.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "the temporary file stays behind";
    EXPECT_EQ(host_.errors.size(), 2u);
}

TEST(LearnedPositionsStartUp, ShippedTableIsEmpty) {
    const std::vector<char> f = lire((data_folder() / FICHIER_LECONS_DEPART).string());
    EXPECT_EQ(f, std::vector<char>(sizeof(TTableLecons), 0));
}

}  // namespace
