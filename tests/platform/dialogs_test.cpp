/*
 * Checks the dialog layer without opening a window. The base fixture swaps in a scripted backend,
 * a test queues answers on it, and message_box or FileDialog::execute then draws from that queue
 * while each request goes into a transcript to be compared afterwards. The derived fixture adds a
 * scratch folder and makes it the current one, because a confirmed file dialog changes the
 * process's current folder. Both fixtures undo their changes in TearDown, since backend and
 * current folder are shared by the whole process.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/file_names.h"

namespace {

namespace fs = std::filesystem;

// Installs a scripted backend for one test and keeps a pointer to it.
class ScriptedDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto scripted = std::make_unique<ScriptedDialogs>();
        // The raw pointer has to be taken before the move: afterwards the backend belongs to the
        // dialog layer and the local unique_ptr is empty.
        script_ = scripted.get();
        previous_ = set_dialog_backend(std::move(scripted));
    }
    // Puts back the backend that was in force before the test, so script_ must not be used after
    // this.
    void TearDown() override { set_dialog_backend(std::move(previous_)); }

    ScriptedDialogs* script_ = nullptr;
    std::unique_ptr<DialogBackend> previous_;
};

TEST_F(ScriptedDialogsTest, BoxesTakeQueuedAnswersInOrderAndAreRecorded) {
    script_->answer(MessageResult::no);
    script_->answer(MessageResult::cancel);
    EXPECT_EQ(message_box("Quitter ?", "Quorel", MessageIcon::question, MessageButtons::yes_no),
              MessageResult::no);
    EXPECT_EQ(
        message_box("Sauver ?", "Quorel", MessageIcon::warning, MessageButtons::yes_no_cancel),
        MessageResult::cancel);
    // Nothing queued: the first button.
    EXPECT_EQ(message_box("Impossible d'ouvrir ce fichier", "Erreur", MessageIcon::error),
              MessageResult::ok);
    // An empty queue answers with the first button of the set: yes here, ok in the call before.
    EXPECT_EQ(message_box("?", "", MessageIcon::none, MessageButtons::yes_no), MessageResult::yes);

    // Boxes answered by default are recorded too, so two queued answers still give four entries.
    ASSERT_EQ(script_->transcript().size(), 4u);
    // The call named no buttons, and the request records the default, a lone ok.
    EXPECT_EQ(std::get<MessageBoxRequest>(script_->transcript()[2]),
              (MessageBoxRequest{"Impossible d'ouvrir ce fichier", "Erreur", MessageIcon::error,
                                 MessageButtons::ok}));
}

TEST_F(ScriptedDialogsTest, AnswerOfTheWrongKindIsAFaultOfTheScript) {
    script_->choose_file("/tmp/x.dam");
    EXPECT_THROW(message_box("Erreur", "Erreur"), std::logic_error);
    // The opposite mismatch: a box answer waits when a file dialog asks.
    script_->answer(MessageResult::ok);
    FileDialog dialog(FileDialogKind::open);
    EXPECT_THROW(dialog.execute(), std::logic_error);
}

class FileDialogTest : public ScriptedDialogsTest {
  protected:
    void SetUp() override {
        // This override hides the base one, which must run first so that script_ and the scripted
        // backend exist.
        ScriptedDialogsTest::SetUp();
        // Process id and test name keep the folders of tests running side by side apart.
        folder_ = fs::temp_directory_path() /
                  ("dialogs_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_ / "Sauve");
        previous_folder_ = fs::current_path();
        fs::current_path(folder_);
    }
    void TearDown() override {
        // Leave the folder before deleting it, or the process would be left standing in a folder
        // that is gone.
        fs::current_path(previous_folder_);
        fs::remove_all(folder_);
        ScriptedDialogsTest::TearDown();
    }

    fs::path folder_;
    fs::path previous_folder_;
};

TEST_F(FileDialogTest, ConfirmedSaveAddsTheDefaultExtensionAndEntersTheChosenFolder) {
    FileDialog save(FileDialogKind::save);
    save.filter = "Fichiers Quorel (*.dam)|*.DAM| ";
    save.default_extension = "dam";
    save.initial_folder = (folder_ / "Sauve").string();
    save.file_name = "*.dam";
    // The script spells the folder "sauve" while the disk has "Sauve". The result takes the
    // spelling on disk and gains the extension: sauve/partie becomes Sauve/partie.dam.
    script_->choose_file((folder_ / "sauve" / "partie").string());
    ASSERT_TRUE(save.execute());
    EXPECT_EQ(save.file_name, (folder_ / "Sauve" / "partie.dam").string());
    EXPECT_EQ(fs::current_path(), folder_ / "Sauve");

    // The transcript keeps the request as it was shown, so its file_name is still "*.dam" although
    // execute has replaced the dialog's own.
    const auto& shown = std::get<FileDialogRequest>(script_->transcript().at(0));
    EXPECT_EQ(shown.kind, FileDialogKind::save);
    EXPECT_EQ(shown.filter, "Fichiers Quorel (*.dam)|*.DAM| ");
    EXPECT_EQ(shown.default_extension, "dam");
    EXPECT_EQ(shown.initial_folder, (folder_ / "Sauve").string());
    EXPECT_EQ(shown.file_name, "*.dam");
}

TEST_F(FileDialogTest, TypedExtensionIsKeptAndCancelChangesNothing) {
    FileDialog save(FileDialogKind::save);
    save.default_extension = "bmp";
    // A bare name is completed with the current folder, and its .jpg wins over the default bmp.
    script_->choose_file("image.jpg");
    ASSERT_TRUE(save.execute());
    EXPECT_EQ(save.file_name, (folder_ / "image.jpg").string());

    FileDialog open(FileDialogKind::open);
    open.file_name = "*.txt";
    script_->cancel_file();
    EXPECT_FALSE(open.execute());
    EXPECT_EQ(open.file_name, "*.txt");
    EXPECT_FALSE(open.execute());  // nothing queued: cancelled
    EXPECT_EQ(fs::current_path(), folder_);
    // Both the choice and the explicit cancel were used up, so the last execute really ran on an
    // empty queue.
    EXPECT_EQ(script_->unanswered(), 0u);
}

}  // namespace
