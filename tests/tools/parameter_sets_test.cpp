// Parameter blocks as values: the file round trip through the engine's reader and writer, and
// the defaults the build writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "bench/engine_setup.h"
#include "tools/parameter_sets.h"

namespace {

namespace fs = std::filesystem;

fs::path fichier_temporaire(const char* nom) {
    return fs::temp_directory_path() / (std::string("tramdek_blocs_") + nom);
}

TEST(ParameterSets, ABlockComesBackFromItsFileAsTheEngineLoadsIt) {
    // The fixed seed gives the same block on every run, so the inequality below cannot fail by
    // chance on some runs only.
    std::mt19937 hasard(3);
    TBlocParametres b;
    for (TTableCases& t : b.tables)
        for (uint8_t& v : t) v = static_cast<uint8_t>(hasard());
    for (auto* scalaires : {&b.structure_a, &b.structure_b})
        for (int8_t& v : *scalaires) v = static_cast<int8_t>(hasard());
    b.seuils = {40, 20, 10};
    b.tempo = {-3, 1, 2, 3, 4, 5, 6, -7};
    const fs::path f = fichier_temporaire("aller_retour.par");

    // Unaligned, table 7 loses what it held under the scalars' bytes; aligned, nothing is lost.
    TBlocParametres lu;
    ASSERT_TRUE(ecrire_parametres(f.string(), b));
    ASSERT_TRUE(lire_parametres(f.string(), lu));
    EXPECT_NE(lu, b);
    // Applies to the original the same loss that the file trip caused, so that equality now covers
    // everything else in the block.
    b.aligner_table_7();
    EXPECT_EQ(lu, b);
    EXPECT_EQ(fs::file_size(f), static_cast<uintmax_t>(TAILLE_FICHIER_PARAMETRES));
    fs::remove(f);
}

TEST(ParameterSets, ReadingAMissingFileFailsAndLeavesTheEngineAlone) {
    // A snapshot of the engine's block, since reading a file passes through the engine and a
    // failed read must not leave it half changed.
    const TBlocParametres moteur = TBlocParametres::du_moteur();
    TBlocParametres lu = parametres_reference();
    EXPECT_FALSE(lire_parametres(fichier_temporaire("absent.par").string(), lu));
    EXPECT_EQ(TBlocParametres::du_moteur(), moteur);
}

TEST(ParameterSets, TheShippedDefaultsAreTheTunedBlock) {
    const char* donnees = std::getenv("TRAMDEK_DATA_DIR");
    // Must stop the test here: building a path from a null pointer is undefined.
    ASSERT_NE(donnees, nullptr);
    const fs::path defaut = fs::path(donnees) / "Parametres" / "defaut_tov.par";
    EXPECT_EQ(fs::file_size(defaut), static_cast<uintmax_t>(TAILLE_FICHIER_PARAMETRES));
    TBlocParametres lu;
    ASSERT_TRUE(lire_parametres(defaut.string(), lu));
    EXPECT_EQ(lu, parametres_accordes());
    // Catches a build that wrote the hand-set block, which default_parameters also produces when
    // asked for "reference".
    EXPECT_NE(lu, parametres_reference());
}

TEST(ParameterSets, TheEngineStartsWithTheDefaultsFromARelativeDataFolder) {
    const char* donnees = std::getenv("TRAMDEK_DATA_DIR");
    ASSERT_NE(donnees, nullptr);
    fs::path dossier = fs::absolute(donnees).lexically_normal();
    // A trailing slash leaves the path with an empty file name: "/x/data/" becomes "/x/data",
    // whose last part can then serve as the relative folder.
    if (!dossier.has_filename()) dossier = dossier.parent_path();
    const fs::path precedent = fs::current_path();
    // From the parent folder, the bare folder name is a valid relative path.
    fs::current_path(dossier.parent_path());
    // Overwrites the engine's parameters first, so that the final check cannot pass on tuned
    // values left by an earlier test.
    TBlocParametres{}.installer();
    demarrer_moteur(dossier.filename());
    // The working directory belongs to the whole process, so it is put back before other tests
    // run.
    fs::current_path(precedent);
    EXPECT_EQ(TBlocParametres::du_moteur(), parametres_accordes());
}

}  // namespace
