#include "engine/endgame_databases.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/error_box.h"
#include "tables_test_support.h"

namespace {

void ecrire_finale(const TDescriptionFinale& d, int32_t taille) {
    std::ofstream(d.fichier, std::ios::binary) << std::string(taille, '\0');
}

// All sixteen tables read from zero files of their exact sizes, in a scratch folder.
class EndgameProbes : public ::testing::Test {
  protected:
    void SetUp() override {
        reinitialiser_finales();
        for (const auto& d : descriptions_finales) ecrire_finale(d, d.taille);
        finales_chargees = 1;
        charger_finales();
    }
    void TearDown() override { reinitialiser_finales(); }
    RecordingHost host_;
    ScratchFolder dossier_;
};

struct CasSonde {
    const char* position;
    std::initializer_list<std::pair<int, uint8_t>> pieces;
    uint8_t racine;
    int8_t ply;
    IndiceFinale table;
    int32_t indice;
    int8_t v;
    int16_t score;
};

TEST_F(EndgameProbes, WorkedIndicesAndScores) {
    const CasSonde cas[] = {
        {"kings 10 v 20, White to move",
         {{10, DAME_BLANCHE}, {20, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_DOD,
         740,
         5,
         31992},
        {"kings 10 v 20, Black root to move",
         {{10, DAME_BLANCHE}, {20, DAME_NOIRE}},
         NOIR,
         3,
         FINALE_DOD,
         1450,
         -4,
         -31993},
        {"kings 10 v 20, Black to move below a White root",
         {{10, DAME_BLANCHE}, {20, DAME_NOIRE}},
         BLANC,
         4,
         FINALE_DOD,
         1450,
         3,
         -31993},
        {"men, Black to move",
         {{40, PION_NOIR}, {50, PION_BLANC}},
         NOIR,
         1,
         FINALE_POP,
         2399,
         7,
         31992},
        {"draw at any ply", {{40, PION_NOIR}, {50, PION_BLANC}}, BLANC, 6, FINALE_POP, 2399, 0, 0},
        {"two kings v king",
         {{5, DAME_BLANCHE}, {9, DAME_BLANCHE}, {30, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_DDOD,
         74156,
         1,
         31996},
        {"king v two kings",
         {{30, DAME_BLANCHE}, {5, DAME_NOIRE}, {9, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_DODD,
         74156,
         -2,
         -31995},
        {"two kings v man, half turn",
         {{60, DAME_NOIRE}, {64, DAME_NOIRE}, {50, PION_BLANC}},
         NOIR,
         5,
         FINALE_DDOP,
         56306,
         9,
         31986},
        {"man v two kings, half turn",
         {{13, PION_NOIR}, {5, DAME_BLANCHE}, {9, DAME_BLANCHE}},
         BLANC,
         2,
         FINALE_PODD,
         153078,
         -10,
         31988},
        {"largest two-piece index",
         {{72, DAME_BLANCHE}, {71, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_DOD,
         5255,
         1,
         31996},
        {"largest pair index",
         {{70, DAME_BLANCHE}, {71, DAME_BLANCHE}, {72, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_DDOD,
         183960,
         1,
         31996},
        {"largest unlike index",
         {{72, PION_BLANC}, {71, DAME_BLANCHE}, {70, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_PDOD,
         373173,
         1,
         31996},
        {"largest unlike index, half turn",
         {{1, DAME_NOIRE}, {2, PION_BLANC}, {3, DAME_BLANCHE}},
         NOIR,
         3,
         FINALE_DOPD,
         373173,
         1,
         31996},
        {"man and king v man",
         {{20, PION_BLANC}, {30, DAME_BLANCHE}, {40, PION_NOIR}},
         BLANC,
         3,
         FINALE_PDOP,
         5184 * 19 + 72 * 29 + 39,
         -1,
         -31996},
        {"man v man and king",
         {{20, PION_BLANC}, {30, PION_NOIR}, {40, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_POPD,
         5184 * 19 + 72 * 29 + 39,
         1,
         31996},
        {"men pair v king",
         {{20, PION_BLANC}, {10, PION_BLANC}, {40, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_PPOD,
         9 + 19 * 18 / 2 + 2556 * 39,
         1,
         31996},
        {"no legal move",
         {{7, PION_BLANC}, {1, DAME_NOIRE}, {2, DAME_NOIRE}},
         BLANC,
         3,
         FINALE_PODD,
         0 + 0 + 2556 * 6,
         FINALE_SANS_COUP,
         -31997},
        {"no legal move below the root",
         {{7, PION_BLANC}, {1, DAME_NOIRE}, {2, DAME_NOIRE}},
         NOIR,
         2,
         FINALE_PODD,
         2556 * 6,
         FINALE_SANS_COUP,
         31998},
    };
    for (const CasSonde& c : cas) {
        SCOPED_TRACE(c.position);
        poser(c.pieces);
        const uint8_t au_trait = c.ply % 2 == 1 ? c.racine : 1 - c.racine;
        const auto p = position_finale(au_trait);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->table, c.table);
        EXPECT_EQ(p->indice, c.indice);
        table_finale(c.table)[c.indice] = c.v;
        EXPECT_EQ(sonder_finale(c.racine, c.ply), c.score);
        table_finale(c.table)[c.indice] = 0;
    }
}

TEST_F(EndgameProbes, MaterialWithoutATable) {
    for (const auto& pieces : {
             std::initializer_list<std::pair<int, uint8_t>>{{10, DAME_BLANCHE}},
             {{10, DAME_BLANCHE}, {20, PION_BLANC}},
             {{10, DAME_BLANCHE}, {20, PION_BLANC}, {30, DAME_BLANCHE}},
             {{10, DAME_BLANCHE}, {20, PION_NOIR}, {30, DAME_NOIRE}, {40, PION_NOIR}},
             {{1, PION_NOIR}, {2, PION_NOIR}, {3, PION_NOIR}, {4, PION_NOIR}, {5, PION_NOIR}},
         }) {
        poser(pieces);
        EXPECT_EQ(sonder_finale(BLANC, 3), std::nullopt);
    }
}

TEST(EndgameLoading, MissingOrShortFilesAreReportedOnceAndNeverProbed) {
    RecordingHost host;
    ScratchFolder dossier;
    reinitialiser_finales();
    for (const auto& d : descriptions_finales)
        if (d.forme != FormeFinale::trois) ecrire_finale(d, d.taille);
    ecrire_finale(descriptions_finales[FINALE_DOD], 5255);
    ecrire_finale(descriptions_finales[FINALE_DOP], 5257);
    charger_finales();
    EXPECT_EQ(host.errors, std::vector<std::string>(6, TEXTE_OUVERTURE_IMPOSSIBLE));
    EXPECT_FALSE(finale_lue(FINALE_DOD));
    EXPECT_FALSE(finale_lue(FINALE_DOP));
    EXPECT_FALSE(finale_lue(FINALE_PDOD));
    EXPECT_TRUE(finale_lue(FINALE_POD));

    poser({{10, DAME_BLANCHE}, {20, DAME_NOIRE}});
    finales_chargees = 1;
    EXPECT_EQ(sonder_finale(BLANC, 3), std::nullopt);
    poser({{10, PION_BLANC}, {20, DAME_NOIRE}});
    EXPECT_EQ(sonder_finale(BLANC, 3), 0);

    // The next game reads the files again, lazily, and says nothing more about the same files.
    ecrire_finale(descriptions_finales[FINALE_DOD], 5256);
    finales_chargees = 0;
    poser({{10, DAME_BLANCHE}, {20, DAME_NOIRE}});
    EXPECT_EQ(sonder_finale(BLANC, 3), 0);
    EXPECT_EQ(finales_chargees, 1);
    EXPECT_EQ(host.errors.size(), 6u);
    reinitialiser_finales();
}

TEST(EndgameLoading, NoReadWithMoreThanFourPieces) {
    RecordingHost host;
    ScratchFolder dossier;
    reinitialiser_finales();
    poser({{1, PION_NOIR}, {2, PION_NOIR}, {3, PION_NOIR}, {4, PION_NOIR}, {70, PION_BLANC}});
    EXPECT_EQ(sonder_finale(BLANC, 3), std::nullopt);
    EXPECT_EQ(finales_chargees, 0);
    EXPECT_TRUE(host.errors.empty());
    poser({{1, PION_NOIR}, {2, PION_NOIR}, {3, PION_NOIR}, {70, PION_BLANC}});
    EXPECT_EQ(sonder_finale(BLANC, 3), std::nullopt);
    EXPECT_EQ(finales_chargees, 1);
    EXPECT_EQ(host.errors.size(), 16u);
    reinitialiser_finales();
}

}  // namespace
