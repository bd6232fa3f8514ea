// The settings menu runs the parameter commands from the start folder.
#include <filesystem>

#include "game_window_fixture.h"
#include "platform/file_names.h"

namespace {

using ParameterMenuTest = FenetreJeu;

// The window itself is shown by the parameter editor's own tests, which take their turn on
// the screen; here it only has to be bound.
TEST_F(ParameterMenuTest, TheItemsOpenTheDialogsOnParametresAndComeBack) {
    EXPECT_TRUE(form().menu_item("Changerlesparamtres1").on_click);
    const std::string depart = current_folder();
    const size_t vus = script_->transcript().size();
    form().menu_item("Sauverlesparamtres1").click();  // both dialogs cancelled
    form().menu_item("Chargerdesparamtres1").click();
    ASSERT_EQ(script_->transcript().size(), vus + 2);
    for (size_t i = vus; i < vus + 2; ++i) {
        const auto& demande = std::get<FileDialogRequest>(script_->transcript()[i]);
        EXPECT_EQ(std::filesystem::path(demande.initial_folder).filename(), "Parametres");
        EXPECT_EQ(demande.kind, i == vus ? FileDialogKind::save : FileDialogKind::open);
    }
    EXPECT_EQ(current_folder(), depart);
    EXPECT_EQ(form().SaveDialog1.initial_folder, depart);
    EXPECT_EQ(form().OpenDialog1.initial_folder, depart);
}

}  // namespace
