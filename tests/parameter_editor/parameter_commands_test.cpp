// Saving and loading the parameter block through the file dialogs, from a start folder of our
// own with its Parametres folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "parameter_editor/parameter_commands.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "tests/engine/recording_host.h"
#include "tests/parameter_editor/parameter_block.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own start folder, a scripted dialog backend and a random parameter block.
// The two dialogs are members, so what a command leaves in them can be checked after it returns.
class ParameterCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        depart_ = fs::temp_directory_path() /
                  ("tramdek_parametres_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(depart_);
        fs::create_directories(depart_ / "Parametres");
        set_current_folder(depart_.string());
        auto scripted = std::make_unique<ScriptedDialogs>();
        // The backend takes ownership below; this plain pointer is kept to script answers and read
        // the transcript.
        script_ = scripted.get();
        set_dialog_backend(std::move(scripted));
        remplir_au_hasard(::testing::UnitTest::GetInstance()->random_seed() + 2);
        // A known image, so that a change to the buffer by a failed command shows.
        tampon_parametres.fill(0);
    }
    void TearDown() override {
        // The guard goes first, while the start folder still exists; it was made before SetUp
        // changed the current folder.
        retour_.reset();
        fs::remove_all(depart_);
    }

    void sauver() { Sauverlesparamtres1Click(SaveDialog1, depart_.string()); }
    void charger() { Chargerdesparamtres1Click(OpenDialog1, depart_.string()); }
    // Every command leaves the start folder current and the dialog's initial folder there.
    void verifier_retour(const FileDialog& dialogue) {
        EXPECT_EQ(fs::current_path(), depart_);
        EXPECT_EQ(dialogue.initial_folder, depart_.string());
    }

    std::unique_ptr<FolderGuard> retour_ = std::make_unique<FolderGuard>();
    fs::path depart_;
    RecordingHost host_;
    ScriptedDialogs* script_ = nullptr;
    FileDialog SaveDialog1{FileDialogKind::save};
    FileDialog OpenDialog1{FileDialogKind::open};
};

TEST_F(ParameterCommandsTest, SaveThenLoadRoundTripsThroughParametres) {
    const auto avant = bloc_parametres();
    script_->choose_file("essai");  // the default extension is added
    sauver();
    verifier_retour(SaveDialog1);
    const fs::path fichier = depart_ / "Parametres" / "essai.par";
    ASSERT_TRUE(fs::exists(fichier));
    EXPECT_EQ(fs::file_size(fichier), static_cast<uintmax_t>(TAILLE_FICHIER_PARAMETRES));

    const std::string dossier = (depart_ / "Parametres").string();
    // The dialog has to open in Parametres, not in the start folder, with the mask already joined
    // to that path.
    const FileDialogRequest attendu{
        FileDialogKind::save, "", "parameters (*.par)|*.PAR| ", "par", dossier, dossier + "/*.par"};
    ASSERT_EQ(script_->transcript().size(), 1u);
    EXPECT_EQ(std::get<FileDialogRequest>(script_->transcript()[0]), attendu);

    // Other values go into the block, so the comparisons below pass only if the load really brings
    // the saved ones back.
    remplir_au_hasard(99);
    script_->choose_file("essai.par");
    charger();
    verifier_retour(OpenDialog1);
    EXPECT_EQ(std::get<FileDialogRequest>(script_->transcript()[1]).kind, FileDialogKind::open);
    EXPECT_TRUE(host_.errors.empty());
    // The file keeps everything but table 7's entries 33 to 71, which share their bytes with
    // the thresholds, lists and weights.
    EXPECT_EQ(std::get<1>(bloc_parametres()), std::get<1>(avant));
    EXPECT_EQ(cases_structure_a, std::get<2>(avant));
    EXPECT_EQ(cases_structure_b, std::get<3>(avant));
    EXPECT_EQ(poids_tempo, std::get<4>(avant));
    // In the shared bytes the scalars win, so 71 - 33 + 1 = 39 entries of table 7 are left out;
    // its entries 32 and 72, on either side, must still come back.
    for (int k = 0; k < NB_TABLES_PIONS; ++k)
        for (int i = 0; i < TAILLE_DAMIER; ++i)
            if (k != 7 || i < 33 || i > 71) {
                EXPECT_EQ(tables_pions[k][i], std::get<0>(avant)[k][i]) << k << " " << i;
            }
}

// No file is scripted, so both dialogs end without a choice. They are still shown, hence two
// requests, but no file appears and no error box either.
TEST_F(ParameterCommandsTest, ACancelledDialogChangesNothing) {
    const auto avant = bloc_parametres();
    sauver();
    verifier_retour(SaveDialog1);
    charger();
    verifier_retour(OpenDialog1);
    EXPECT_EQ(script_->transcript().size(), 2u);
    EXPECT_TRUE(fs::is_empty(depart_ / "Parametres"));
    EXPECT_TRUE(bloc_parametres() == avant);
    EXPECT_TRUE(host_.errors.empty());
}

TEST_F(ParameterCommandsTest, AFailedLoadOrSaveShowsTheErrorBoxAndChangesNothing) {
    const auto avant = bloc_parametres();
    const auto image = tampon_parametres;
    script_->choose_file("absent.par");
    charger();
    verifier_retour(OpenDialog1);
    // The folder "nulle_part" does not exist, so the file cannot be created, and saving must not
    // make the folder.
    script_->choose_file("nulle_part/essai.par");
    sauver();
    verifier_retour(SaveDialog1);
    // One message for the load and one for the save, with the same text.
    EXPECT_EQ(host_.errors, (std::vector<std::string>(2, "Impossible d'ouvrir ce fichier")));
    EXPECT_TRUE(bloc_parametres() == avant);
    // The buffer still holds the zeros from SetUp: neither command may leave half its work there.
    EXPECT_EQ(tampon_parametres, image);
    EXPECT_TRUE(fs::is_empty(depart_ / "Parametres"));
}

TEST_F(ParameterCommandsTest, WithoutParametresTheDialogOpensWhereItCan) {
    // The folder is still empty here, which this non-recursive remove needs.
    fs::remove(depart_ / "Parametres");
    script_->choose_file("essai.par");
    sauver();
    verifier_retour(SaveDialog1);
    // The bare name now resolves against the start folder, and the save succeeds there instead of
    // failing or making Parametres again.
    EXPECT_TRUE(fs::exists(depart_ / "essai.par"));
}

}  // namespace
