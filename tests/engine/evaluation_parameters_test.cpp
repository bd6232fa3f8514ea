// The parameter block and its 1166-byte file.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/host.h"
#include "tests/engine/evaluation_fixture.h"
#include "tests/platform/full_disk.h"

namespace {

namespace fs = std::filesystem;
using Octets = std::vector<uint8_t>;

// Keeps each message instead of displaying it, so that tests can check both the text and the
// number of error boxes.
class RecordingHost : public Host {
  public:
    void show_error(const std::string& text) override { errors.push_back(text); }
    std::vector<std::string> errors;
};

class ParameterFileTest : public EvaluationTest {
  protected:
    void SetUp() override {
        // The base set-up must run first: it zeroes the parameters and tampon_parametres, the
        // image of the last file loaded, on which the tests that save without loading depend.
        EvaluationTest::SetUp();
        dossier_ = fs::temp_directory_path() /
                   ("tramdek_parametres_" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped before TearDown may have left files here, and they would show up in
        // noms().
        fs::remove_all(dossier_);
        fs::create_directories(dossier_);
        set_host(&host_);
    }
    void TearDown() override {
        // The host is a member of the fixture, so the global pointer must be cleared before it is
        // destroyed.
        set_host(nullptr);
        fs::remove_all(dossier_);
    }

    std::string chemin(const char* nom) const { return (dossier_ / nom).string(); }
    // The names in the folder, sorted.
    std::vector<std::string> noms() const {
        std::vector<std::string> n;
        for (const auto& entree : fs::directory_iterator(dossier_))
            n.push_back(entree.path().filename().string());
        // Directory iteration has no specified order; sorting allows comparison with a literal
        // list.
        std::sort(n.begin(), n.end());
        return n;
    }

    // A file that cannot be opened reads as an empty vector, so a comparison with expected bytes
    // fails instead of throwing.
    static Octets lire(const std::string& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return Octets(std::istreambuf_iterator<char>(f), {});
    }
    static void ecrire(const std::string& chemin, const Octets& octets) {
        std::ofstream f(chemin, std::ios::binary);
        f.write(reinterpret_cast<const char*>(octets.data()),
                static_cast<std::streamsize>(octets.size()));
    }
    // The standard fixes the sequence of mt19937, so a given seed yields the same bytes on every
    // platform.
    static Octets au_hasard(std::size_t taille, unsigned graine) {
        std::mt19937 gen(graine);
        Octets o(taille);
        for (uint8_t& b : o) b = static_cast<uint8_t>(gen());
        return o;
    }

    RecordingHost host_;
    fs::path dossier_;
};

// Random bytes also fill the parts of the file that no field maps, so equality shows that those
// are carried through the load and the save. The final listing shows that no temporary file
// remains.
TEST_F(ParameterFileTest, LoadThenSaveReproducesTheFileByteForByte) {
    const Octets fichier = au_hasard(TAILLE_FICHIER_PARAMETRES, 7);
    ecrire(chemin("a.par"), fichier);
    charger_parametres(chemin("a.par"));
    sauver_parametres(chemin("b.par"));
    EXPECT_EQ(lire(chemin("b.par")), fichier);
    EXPECT_TRUE(host_.errors.empty());
    EXPECT_EQ(noms(), (std::vector<std::string>{"a.par", "b.par"}));
}

// A link beside the file, at the name its temporary file once had, takes nothing: the file is
// written to a new file of its own and renamed into place.
TEST_F(ParameterFileTest, SavingWritesNothingThroughALinkBesideTheFile) {
    const Octets autre = au_hasard(100, 9);
    ecrire(chemin("autre.dat"), autre);
    // Opening this name for writing would follow the link and overwrite autre.dat.
    fs::create_symlink(chemin("autre.dat"), chemin("b.par.tmp"));
    sauver_parametres(chemin("b.par"));
    EXPECT_EQ(lire(chemin("autre.dat")), autre);
    EXPECT_EQ(lire(chemin("b.par")).size(), static_cast<size_t>(TAILLE_FICHIER_PARAMETRES));
    EXPECT_FALSE(fs::is_symlink(chemin("b.par")));
    EXPECT_EQ(noms(), (std::vector<std::string>{"autre.dat", "b.par", "b.par.tmp"}));
}

// Eight tables of 73 bytes start at 73 * k. The scalars follow one another from 544: 3 thresholds,
// 14 and 14 structure squares, then 8 tempo weights ending at 582.
TEST_F(ParameterFileTest, FieldsAreReadFromTheirOffsets) {
    const Octets fichier = au_hasard(TAILLE_FICHIER_PARAMETRES, 8);
    ecrire(chemin("a.par"), fichier);
    charger_parametres(chemin("a.par"));
    for (int k = 0; k < NB_TABLES_PIONS; ++k) {
        EXPECT_EQ(tables_pions[k][0], fichier[73 * k]) << k;  // stored although nothing reads it
        EXPECT_EQ(tables_pions[k][72], fichier[73 * k + 72]) << k;
    }
    // The scalars are signed, so without the cast a byte above 127 would compare as a negative
    // number.
    EXPECT_EQ(static_cast<uint8_t>(seuils_phase[0]), fichier[544]);
    EXPECT_EQ(static_cast<uint8_t>(cases_structure_a[0]), fichier[547]);
    EXPECT_EQ(static_cast<uint8_t>(cases_structure_b[13]), fichier[574]);
    EXPECT_EQ(static_cast<uint8_t>(poids_tempo[7]), fichier[582]);
}

TEST_F(ParameterFileTest, TheScalarsShareTheirBytesWithTheLastTable) {
    const Octets fichier = au_hasard(TAILLE_FICHIER_PARAMETRES, 9);
    ecrire(chemin("a.par"), fichier);
    charger_parametres(chemin("a.par"));
    // Collected in file order, 3 + 14 + 14 + 8 = 39 bytes. The last table starts at 73 * 7 = 511,
    // so offset 544 is its entry 33 and offset 582 its entry 71; entry 72 lies just beyond the
    // scalars.
    Octets scalaires;
    for (int8_t b : seuils_phase) scalaires.push_back(static_cast<uint8_t>(b));
    for (int8_t b : cases_structure_a) scalaires.push_back(static_cast<uint8_t>(b));
    for (int8_t b : cases_structure_b) scalaires.push_back(static_cast<uint8_t>(b));
    for (int8_t b : poids_tempo) scalaires.push_back(static_cast<uint8_t>(b));
    EXPECT_EQ(Octets(tables_pions[7].begin() + 33, tables_pions[7].begin() + 72), scalaires);

    // What memory holds there does not reach the file: the scalars are written over it.
    tables_pions[7][40] = static_cast<uint8_t>(tables_pions[7][40] + 1);
    // Entry 40 of the last table is byte 511 + 40 = 551, which belongs to cases_structure_a, so
    // the edit above is lost and the file comes out unchanged.
    sauver_parametres(chemin("b.par"));
    EXPECT_EQ(lire(chemin("b.par")), fichier);
    // A changed scalar does.
    poids_tempo[0] = static_cast<int8_t>(poids_tempo[0] + 1);
    sauver_parametres(chemin("c.par"));
    // The outer cast wraps 255 + 1 to 0, as the stored byte does.
    EXPECT_EQ(lire(chemin("c.par"))[575], static_cast<uint8_t>(fichier[575] + 1));
}

// The 100 bytes of the short file end inside the second table: 73 + 27 = 100, so its entries 0 to
// 26 are new, and entry 50, at offset 123, still comes from the long file.
TEST_F(ParameterFileTest, AShortFileKeepsThePreviousImageBeyondItsEnd) {
    const Octets long_ = au_hasard(TAILLE_FICHIER_PARAMETRES, 10);
    const Octets court = au_hasard(100, 11);
    ecrire(chemin("long.par"), long_);
    ecrire(chemin("court.par"), court);
    charger_parametres(chemin("long.par"));
    charger_parametres(chemin("court.par"));
    EXPECT_EQ(tables_pions[0][50], court[50]);
    EXPECT_EQ(tables_pions[1][50], long_[73 + 50]);
    EXPECT_EQ(static_cast<uint8_t>(poids_tempo[7]), long_[582]);
    // The expected save is the long file with its first 100 bytes replaced.
    Octets attendu = long_;
    std::copy(court.begin(), court.end(), attendu.begin());
    sauver_parametres(chemin("b.par"));
    EXPECT_EQ(lire(chemin("b.par")), attendu);
}

// Nothing has been loaded since the set-up zeroed the image, so the tail is written as zeros,
// while the edited table entry reaches the file from memory.
TEST_F(ParameterFileTest, TheTailIsThatOfTheLastFileLoaded) {
    tables_pions[2][5] = 77;
    sauver_parametres(chemin("neuf.par"));
    const Octets neuf = lire(chemin("neuf.par"));
    ASSERT_EQ(neuf.size(), static_cast<std::size_t>(TAILLE_FICHIER_PARAMETRES));
    EXPECT_EQ(neuf[73 * 2 + 5], 77);
    EXPECT_EQ(Octets(neuf.begin() + OFFSET_QUEUE, neuf.end()),
              Octets(TAILLE_FICHIER_PARAMETRES - OFFSET_QUEUE, 0));
}

TEST_F(ParameterFileTest, AFileThatCannotBeReadShowsTheErrorBoxAndChangesNothing) {
    const Octets fichier = au_hasard(TAILLE_FICHIER_PARAMETRES, 12);
    ecrire(chemin("a.par"), fichier);
    charger_parametres(chemin("a.par"));
    // Unsaved edits make memory differ from the image. A failed load that unpacked the old image
    // again would wipe them, which a test without edits could not notice.
    tables_pions[3][9] = static_cast<uint8_t>(tables_pions[3][9] + 1);  // an edit not yet saved
    poids_tempo[2] = static_cast<int8_t>(poids_tempo[2] + 1);
    const auto tables = tables_pions;
    const auto poids = poids_tempo;
    const auto image = tampon_parametres;

    fs::create_directory(chemin("dossier.par"));  // opens, but reading it fails
    for (const char* nom : {"absent.par", "dossier.par"}) {
        // Cleared on each pass, so the comparison demands exactly one message per failed load.
        host_.errors.clear();
        charger_parametres(chemin(nom));
        EXPECT_EQ(host_.errors, std::vector<std::string>{"Impossible d'ouvrir ce fichier"}) << nom;
        EXPECT_EQ(tables_pions, tables) << nom;
        EXPECT_EQ(poids_tempo, poids) << nom;
        EXPECT_EQ(tampon_parametres, image) << nom;
    }
}

TEST_F(ParameterFileTest, AFailedSaveShowsTheErrorBoxAndKeepsTheOldFile) {
    tables_pions[1][8] = 99;
    sauver_parametres(chemin("absent/b.par"));
    EXPECT_EQ(host_.errors, std::vector<std::string>{"Impossible d'ouvrir ce fichier"});
    // A save does not create the missing folder.
    EXPECT_FALSE(fs::exists(chemin("absent")));
    EXPECT_EQ(tampon_parametres[73 + 8], 0);  // the image is that of the last load (none)

    // A disk that fills up during the write: the old file stays whole, and alone.
    const Octets ancien = au_hasard(TAILLE_FICHIER_PARAMETRES, 13);
    ecrire(chemin("c.par"), ancien);
    {
        // The inner block confines the full disk to this one save; the checks below run after it
        // is gone.
        const FullDisk plein;
        sauver_parametres(chemin("c.par"));
    }
    // One message from the missing folder and one from the full disk.
    EXPECT_EQ(host_.errors.size(), 2u);
    EXPECT_EQ(lire(chemin("c.par")), ancien);
    EXPECT_EQ(noms(), std::vector<std::string>{"c.par"});
}

TEST_F(ParameterFileTest, TheDefaultFileIsBuiltAndSane) {
    const char* donnees = std::getenv("TRAMDEK_DATA_DIR");
    // Must stop the test here, because building a path from a null pointer is undefined.
    ASSERT_NE(donnees, nullptr);
    const std::string defaut = (fs::path(donnees) / "Parametres" / "defaut_tov.par").string();
    EXPECT_EQ(fs::file_size(defaut), static_cast<uintmax_t>(TAILLE_FICHIER_PARAMETRES));
    charger_parametres(defaut);
    ASSERT_TRUE(host_.errors.empty());
    // The three thresholds must fall strictly and stay above zero.
    EXPECT_GT(seuils_phase[0], seuils_phase[1]);
    EXPECT_GT(seuils_phase[1], seuils_phase[2]);
    EXPECT_GT(seuils_phase[2], 0);
}

}  // namespace
