/*
 * Exercises the engine's hash table of search results: loading the keys, choosing a slot,
 * replacing, probing, resizing and clearing. Each test starts from an emptied table of 131000
 * entries, stores through stocker_hash and reads back through sonder_hash, often by way of two
 * helpers that speak in absolute plies and depths. Much of the input is shared global state
 * (coup_courant, calcul, position, taille_hash) rather than arguments, so it has to be set before
 * each call. The last test runs the allocation in child processes, because a bad key file ends the
 * process.
 */
#include "engine/transposition_table.h"
#include "engine/position.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/game_settings.h"
#include "engine/position_keys.h"
#include "engine/search_state.h"
#include "tables_test_support.h"

namespace {

class TranspositionTable : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        // The key file is opened by a relative name, so the folder must change before allouer_hash
        // runs.
        std::filesystem::current_path(data_folder());
        taille_hash = 100;
        hash_en_usage = 0;
        allouer_hash();
        vider_hash();
        coup_courant = 20;
        calcul.profondeur_iteration = 7;
        // Four pieces, because a store is refused when one of these black pawns is taken away (see
        // RefusedStores).
        poser_pieces({{30, PION_NOIR}, {31, PION_NOIR}, {43, PION_BLANC}, {44, DAME_BLANCHE}});
        position.cles_position = {12345, 678};
    }
    void TearDown() override {
        // Settles a resize that a test left pending, and puts hash_en_usage back to 0, before the
        // table is released.
        appliquer_redimensionnement_differe();
        liberer_hash();
        std::filesystem::current_path(previous_);
    }

    // Stores at absolute ply p and absolute depth d (coup_courant stays 20).
    static void stocker_a(int16_t score, uint8_t drapeau, int d, int p) {
        // The engine adds coup_courant to both values, so it is subtracted here: depth 27 and ply
        // 25 become an iteration depth of 7 and a ply of 5.
        calcul.profondeur_iteration = d - coup_courant;
        stocker_hash(score, static_cast<uint8_t>(p - coup_courant), drapeau, 43, 37);
    }
    // The score found at absolute ply p by a probe that asks for no depth, or 0 on a miss.
    static int16_t score_a(int p) {
        // Makes the absolute depth asked for 20 - 20 = 0, which any stored depth satisfies, so a
        // miss comes from the key or the ply. Both helpers leave profondeur_iteration changed.
        calcul.profondeur_iteration = -coup_courant;
        const TEntreeHash* e = sonder_hash(static_cast<uint8_t>(p - coup_courant));
        return e ? e->score : 0;
    }

    std::filesystem::path previous_;
};

TEST_F(TranspositionTable, KeysComeFromTheKeyFileLittleEndian) {
    std::ifstream f(FICHIER_CLES, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), {});
    ASSERT_EQ(b.size(), static_cast<size_t>(TAILLE_FICHIER_CLES));
    const auto mot = [&](int i) {
        // The top byte is widened to uint32_t before its shift, so a value of 128 or more does not
        // land in the sign bit of an int and the whole word is unsigned.
        return b[4 * i] | b[4 * i + 1] << 8 | b[4 * i + 2] << 16 | uint32_t{b[4 * i + 3]} << 24;
    };
    // The file holds two tables of 365 words one after the other, 730 * 4 = 2920 bytes; word 365,
    // at byte 1460, opens the second.
    EXPECT_EQ(tables_cles[0][0], mot(0));
    EXPECT_EQ(tables_cles[0][364], mot(364));
    EXPECT_EQ(tables_cles[1][0], mot(365));
    EXPECT_EQ(tables_cles[1][364], mot(729));
}

TEST_F(TranspositionTable, KeyFromScratch) {
    poser_pieces({});
    calculer_cle();
    EXPECT_EQ(position.cles_position[0], 0u);
    EXPECT_EQ(position.cles_position[1], 0u);

    poser_pieces({{1, PION_BLANC}});
    calculer_cle();
    // An entry's index is the square plus 72 times the piece's code: a white pawn on square 1
    // gives 1 + 72 = 73, and a black king on the same square 1 + 288 = 289.
    EXPECT_EQ(position.cles_position[0], tables_cles[0][73]);
    EXPECT_EQ(position.cles_position[1], tables_cles[1][73]);

    // Every code on the first and the last square: only entries 73 to 360 take part.
    poser_pieces({{1, DAME_NOIRE}, {72, PION_BLANC}, {2, DAME_BLANCHE}, {71, PION_NOIR}});
    calculer_cle();
    const TClePosition avant = position.cles_position;
    EXPECT_EQ(avant[0], tables_cles[0][289] ^ tables_cles[0][144] ^ tables_cles[0][146] ^
                            tables_cles[0][287]);
    // Alters entries on both sides of the range 73 to 360; the key must come out the same.
    for (int i : {0, 1, 72, 361, 364}) tables_cles[0][i] ^= 0xDEADBEEF;
    calculer_cle();
    EXPECT_EQ(position.cles_position[0], avant[0]);
    EXPECT_EQ(position.cles_position[1], avant[1]);
}

TEST_F(TranspositionTable, SlotIsHalfOneModuloTheEntriesInUse) {
    EXPECT_EQ(nb_entrees_hash(), 131000u);
    // 4294967295 = 32786 * 131000 + 1295, so this key shares its slot with 1295. The probe with
    // {1295, 7} hits although the first halves differ: only the second half tells positions in a
    // slot apart.
    position.cles_position = {4294967295u, 7};
    stocker_a(222, DRAPEAU_EXACT_MAX, 27, 25);
    position.cles_position = {1295, 7};
    EXPECT_EQ(score_a(25), 222);
    position.cles_position = {1296, 7};
    EXPECT_EQ(score_a(25), 0);
    position.cles_position = {1295, 8};  // same slot, another position
    EXPECT_EQ(score_a(25), 0);
}

struct CasRemplacement {
    const char* pourquoi;
    // The entry already in the slot: its flag, then its absolute depth and ply.
    uint8_t ef;
    int ed, ep;
    // The result that competes for the slot, described the same way.
    uint8_t f;
    int d, p;
    bool remplace;
};

TEST_F(TranspositionTable, ReplacementRules) {
    // Rows come in pairs around a limit. A gap of 16 in depth keeps the entry (47 against 31, or
    // 63 for a decisive one) and a gap of 17 gives it up (30 or 64). A smaller ply wins only with
    // the same flag.
    const CasRemplacement cas[] = {
        {"exact against a shallower bound", 2, 47, 45, 4, 46, 45, false},
        {"deeper result", 2, 47, 45, 4, 48, 45, true},
        {"more than 16 shallower", 2, 47, 45, 4, 30, 45, true},
        {"16 shallower", 2, 47, 45, 4, 31, 45, false},
        {"bound against the same depth", 3, 47, 45, 5, 47, 45, true},
        {"bound against an exact one less deep", 3, 47, 45, 1, 46, 45, true},
        {"bound against a bound one less deep", 3, 47, 45, 5, 46, 45, false},
        {"exact against the same depth", 1, 47, 45, 3, 47, 45, false},
        {"decisive against a shallower exact", 1, 47, 45, 100, 40, 45, true},
        {"decisive entry against a deeper exact", 100, 47, 45, 1, 63, 45, false},
        {"decisive entry against a shallower exact", 100, 47, 45, 1, 31, 45, false},
        {"decisive, 17 deeper", 100, 47, 45, 1, 64, 45, true},
        {"decisive, 17 shallower", 100, 47, 45, 1, 30, 45, true},
        {"same flag from a smaller ply", 100, 47, 45, 100, 47, 44, true},
        {"same flag from a larger ply", 100, 47, 45, 100, 47, 46, false},
        {"other flag from a smaller ply", 2, 47, 45, 52, 40, 44, false},
        {"high depths: shallower bound", 2, 200, 45, 4, 199, 45, false},
        {"high depths: deeper", 2, 200, 45, 4, 201, 45, true},
        {"high depths: 254", 2, 253, 45, 4, 254, 45, true},
    };
    for (const CasRemplacement& c : cas) {
        SCOPED_TRACE(c.pourquoi);
        // Without this, the winner of the previous row would still hold the slot and could turn
        // away the first store.
        vider_hash();
        stocker_a(111, c.ef, c.ed, c.ep);
        ASSERT_EQ(score_a(c.ep), 111);
        stocker_a(222, c.f, c.d, c.p);
        // When the entry survives but was stored at another ply, the probe at c.p misses and gives
        // 0, since a hit needs the same ply.
        EXPECT_EQ(score_a(c.p), c.remplace ? 222 : (c.p == c.ep ? 111 : 0));
    }
}

TEST_F(TranspositionTable, RefusedStores) {
    // 255 is one past the deepest result accepted; the store at 254 below goes in.
    stocker_a(222, DRAPEAU_EXACT_MAX, 255, 25);
    EXPECT_EQ(score_a(25), 0);
    poser_pieces({{30, PION_NOIR}, {43, PION_BLANC}, {44, DAME_BLANCHE}});
    stocker_a(222, DRAPEAU_EXACT_MAX, 30, 25);
    EXPECT_EQ(score_a(25), 0);
    poser_pieces({{30, PION_NOIR}, {31, PION_NOIR}, {43, PION_BLANC}, {44, DAME_BLANCHE}});
    stocker_a(222, DRAPEAU_EXACT_MAX, 254, 25);
    EXPECT_EQ(score_a(25), 222);
}

TEST_F(TranspositionTable, ProbeNeedsTheSameAbsolutePlyAndEnoughDepth) {
    coup_courant = 40;
    calcul.profondeur_iteration = 7;
    stocker_hash(222, 5, DRAPEAU_INFERIEUR_MAX + NOIR, 43, 37);
    const TEntreeHash* e = sonder_hash(5);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->score, 222);
    EXPECT_EQ(e->drapeau, DRAPEAU_INFERIEUR_MAX + NOIR);
    EXPECT_EQ(e->depart, 43);
    EXPECT_EQ(e->arrivee, 37);
    EXPECT_EQ(sonder_hash(4), nullptr);
    // The entry was stored at depth 40 + 7 = 47; asking for 48 is one too many.
    calcul.profondeur_iteration = 8;
    EXPECT_EQ(sonder_hash(5), nullptr);

    // Two half-moves later, a shallower search that reaches the position two plies nearer.
    coup_courant = 42;
    // 42 + 5 is again depth 47, and ply 3 is again 42 + 3 = 45, so the entry matches; ply 5 would
    // now mean 47.
    calcul.profondeur_iteration = 5;
    EXPECT_NE(sonder_hash(3), nullptr);
    EXPECT_EQ(sonder_hash(5), nullptr);
}

TEST_F(TranspositionTable, AbsolutePlyOf256NeverHits) {
    coup_courant = 250;
    calcul.profondeur_iteration = 1;
    // Depth 251 is within the accepted range, so the miss is due to the ply alone: the probe looks
    // for 256 and the entry holds 0.
    stocker_hash(222, 6, DRAPEAU_EXACT_MAX, 43, 37);  // noeud_absolu 256 stored as 0
    EXPECT_EQ(sonder_hash(6), nullptr);
}

TEST_F(TranspositionTable, SizeZeroCountsAsOneHundredAndIsWrittenBack) {
    // Each of these entry points must repair the setting by itself, so taille_hash goes back to 0
    // before each one. Lambdas without captures convert to plain function pointers.
    const std::vector<void (*)()> operations = {
        [] { vider_hash(); },
        [] { stocker_hash(1, 5, DRAPEAU_EXACT_MAX, 0, 0); },
        [] { sonder_hash(5); },
        [] { redimensionner_hash(); },
    };
    for (auto operation : operations) {
        taille_hash = 0;
        operation();
        EXPECT_EQ(taille_hash, 100);
    }
    EXPECT_EQ(nb_entrees_hash(), 131000u);
}

TEST_F(TranspositionTable, StartUpReserveHoldsEveryMenuSize) {
    EXPECT_EQ(capacite_hash(), 3276800u);
    taille_hash = 2000;  // brought back by the last game without a resize
    // 1310 entries per unit of size: 2000 * 1310 = 2620000, which is below the 3276800 reserved.
    EXPECT_EQ(nb_entrees_hash(), 2620000u);
}

TEST_F(TranspositionTable, HostileSizesNeverReachPastTheReserve) {
    taille_hash = 10;
    redimensionner_hash();
    // 157286 / 12 bytes per entry, rounded down.
    EXPECT_EQ(capacite_hash(), 13107u);  // 157286 bytes
    const struct {
        int16_t taille;
        uint32_t entrees;
    } cas[] = {{10, 13100}, {11, 13107}, {2000, 13107}, {32767, 13107}, {-3, 13107}};
    // Size 10 asks for 13100 entries and fits; size 11 asks for 14410 and is cut to the 13107
    // reserved. The negative size has to stay last, because the check after the loop reads what it
    // left in taille_hash.
    for (const auto& c : cas) {
        taille_hash = c.taille;
        EXPECT_EQ(nb_entrees_hash(), c.entrees) << c.taille;
        position.cles_position = {4294967295u, 9};
        stocker_a(222, DRAPEAU_EXACT_MAX, 27, 25);
        EXPECT_EQ(score_a(25), 222);
    }
    EXPECT_EQ(taille_hash, 100);  // the negative setting was read as 0
}

TEST_F(TranspositionTable, ResizeEmptiesTheTableAndKeepsTheKeys) {
    stocker_a(222, DRAPEAU_EXACT_MAX, 27, 25);
    const auto cles = tables_cles;
    taille_hash = 10;
    redimensionner_hash();
    EXPECT_EQ(nb_entrees_hash(), 13100u);
    EXPECT_EQ(score_a(25), 0);
    EXPECT_EQ(tables_cles, cles);
    stocker_a(222, DRAPEAU_EXACT_MAX, 27, 25);
    EXPECT_EQ(score_a(25), 222);
}

TEST_F(TranspositionTable, ResizeDuringASearchWaitsForItsReturn) {
    hash_en_usage = 1;
    stocker_a(222, DRAPEAU_EXACT_MAX, 27, 25);
    taille_hash = 10;
    redimensionner_hash();
    EXPECT_EQ(capacite_hash(), 3276800u);
    // The first key half, 12345, is below both 13100 and 131000, so the slot is the same at either
    // size.
    EXPECT_EQ(score_a(25), 222);  // the suspended search still reads its table
    appliquer_redimensionnement_differe();
    EXPECT_EQ(hash_en_usage, 0);
    EXPECT_EQ(capacite_hash(), 13107u);
    EXPECT_EQ(score_a(25), 0);
    appliquer_redimensionnement_differe();  // nothing pending: the table stays
    stocker_a(222, DRAPEAU_EXACT_MAX, 27, 25);
    appliquer_redimensionnement_differe();
    EXPECT_EQ(score_a(25), 222);
}

TEST_F(TranspositionTable, ClearEmptiesEveryEntry) {
    stocker_a(222, DRAPEAU_EXACT_MAX, 27, 25);
    vider_hash();
    EXPECT_EQ(score_a(25), 0);
}

using TranspositionTableDeath = TranspositionTable;

TEST_F(TranspositionTableDeath, MissingOrShortKeyFileEndsTheProcessSayingWhy) {
    ScratchFolder dossier;
    // EXPECT_EXIT runs this in a child process, so neither the redirection nor the exit touches
    // the test run. It matches standard error, hence the dup2.
    const auto allouer = [] {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the line goes to standard output
        allouer_hash();
    };
    EXPECT_EXIT(allouer(), ::testing::ExitedWithCode(1), "^Fichier hashkey73.dat introuvable\n$");
    // The temporary stream closes at the end of the statement, so all 2919 bytes are written
    // before the next child reads the file.
    std::ofstream(FICHIER_CLES, std::ios::binary) << std::string(TAILLE_FICHIER_CLES - 1, 'k');
    EXPECT_EXIT(allouer(), ::testing::ExitedWithCode(1),
                "^Fichier hashkey73.dat incomplet : 2919 octets sur 2920\n$");
}

}  // namespace
