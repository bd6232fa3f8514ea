// The tuning tool: its sample of positions from games, the sample file, and a fit that repeats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bench/engine_setup.h"
#include "tools/tuning_fit.h"
#include "tools/tuning_sample.h"

namespace {

namespace fs = std::filesystem;

class TuningTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        demarrer_moteur(dossier_donnees());
        // A small fixed sample: two games at depth 2 from fixed openings, on two processes.
        TReglesEchantillon regles;
        regles.parties = 2;
        regles.budget = 1;
        regles.processus = 2;
        ASSERT_TRUE(jouer_echantillon(regles, parametres_reference(), echantillon_));
    }
    static TEchantillon echantillon_;
};
TEchantillon TuningTest::echantillon_;

TEST_F(TuningTest, TheSampleHoldsQuietPositionsWithTheirGamesResults) {
    ASSERT_GT(echantillon_.size(), 50u);
    TEchantillon une_partie;
    TReglesEchantillon regles;
    regles.parties = 1;
    regles.budget = 1;
    ASSERT_TRUE(jouer_echantillon(regles, parametres_reference(), une_partie));
    // The first game comes first and whole, whatever the number of processes.
    ASSERT_LT(une_partie.size(), echantillon_.size());
    for (size_t i = 0; i < une_partie.size(); ++i) {
        EXPECT_EQ(une_partie[i].cases, echantillon_[i].cases) << i;
        EXPECT_EQ(une_partie[i].resultat, echantillon_[i].resultat) << i;
    }
    // Both sides to move, with opposite results within a decided game.
    const TPositionEchantillon& a = une_partie.front();
    for (const TPositionEchantillon& p : une_partie)
        EXPECT_EQ(p.resultat == NUL, a.resultat == NUL);
}

TEST_F(TuningTest, TheSampleFileComesBackAndABrokenOneIsRefused) {
    const fs::path f = fs::temp_directory_path() / "tramdek_echantillon.bin";
    ASSERT_TRUE(ecrire_echantillon(f.string(), echantillon_));
    TEchantillon lu;
    ASSERT_TRUE(lire_echantillon(f.string(), lu));
    ASSERT_EQ(lu.size(), echantillon_.size());
    EXPECT_EQ(lu.back().cases, echantillon_.back().cases);

    fs::resize_file(f, fs::file_size(f) - 1);
    EXPECT_FALSE(lire_echantillon(f.string(), lu));
    {
        std::ofstream o(f, std::ios::binary);
        TPositionEchantillon p = echantillon_.front();
        p.cases[5] = 7;  // no such piece code
        o.write(reinterpret_cast<const char*>(&p), sizeof p);
    }
    EXPECT_FALSE(lire_echantillon(f.string(), lu));
    EXPECT_FALSE(lire_echantillon((f.string() + ".absent"), lu));
    fs::remove(f);
}

TEST_F(TuningTest, TheFitLowersTheLossAndGivesTheSameResultTwice) {
    const TReglesAjustement regles{2, 1e-4};
    TAjustement premier(echantillon_, parametres_reference());
    premier.accorder(regles, {});
    TAjustement second(echantillon_, parametres_reference());
    const double depart = second.perte();
    second.accorder(regles, {});
    EXPECT_EQ(premier.bloc(), second.bloc());
    EXPECT_EQ(premier.perte(), second.perte());
    EXPECT_LT(second.perte(), depart);
    EXPECT_NE(second.bloc(), parametres_reference());
}

}  // namespace
