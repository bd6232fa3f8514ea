// The main window's controls are bound when the window is built: the layout as declared binds,
// and a name that a command reaches but the layout lacks, or declares as another kind, stops it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game_window/form1.h"
#include "game_window/form1_controls.h"

namespace {

// A form holding the main window's layout without its handlers, with one row left out or given
// another kind.
std::unique_ptr<Form> disposition(const std::string& sans = "",
                                  const std::string& autre_genre = "") {
    auto form = std::make_unique<Form>("Form1", 812, 586);
    for (const auto& row : menus_form1())
        if (row.name != sans) form->menu().add(row.name, row.parent, row.caption);
    for (const auto& row : controles_form1()) {
        if (row.name == sans) continue;
        const ControlKind kind = row.name == autre_genre ? ControlKind::panel : row.kind;
        form->add(kind, row.name, row.parent, row.bounds, row.caption);
    }
    return form;
}

std::string erreur(const Form& form) {
    try {
        TControlesForm1 ui(form);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

TEST(ControlesForm1, TheDeclaredLayoutBindsEveryControlOfItsKind) {
    const auto form = disposition();
    const TControlesForm1 ui(*form);
    EXPECT_EQ(&ui.Nbpionsblancs, &form->get<Label>("Nbpionsblancs"));
    EXPECT_EQ(&ui.Pause2, &form->menu_item("Pause2"));
    EXPECT_EQ(&ui.Onglet, &form->get<PageControl>("Onglet"));
}

TEST(ControlesForm1, AMissingOrMistypedNameStopsTheBinding) {
    const struct {
        const char* sans;
        const char* autre_genre;
        const char* nom;
    } cas[] = {
        {"Nbpionsblancs", "", "Nbpionsblancs"},  // a label a command writes
        {"Pause2", "", "Pause2"},                // a menu item a command checks
        {"Niveau05", "", "Niveau05"},            // an item of the level table
        {"N15Mo2", "", "N15Mo2"},                // an item of the table-size table
        {"", "ListBox1", "ListBox1"},            // a list declared as a panel
        {"", "Nbminutes", "Nbminutes"},          // an edit declared as a panel
    };
    for (const auto& c : cas) {
        const std::string message = erreur(*disposition(c.sans, c.autre_genre));
        EXPECT_NE(message.find(c.nom), std::string::npos) << c.nom << ": " << message;
    }
}

}  // namespace
