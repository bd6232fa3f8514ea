// The main window's controls are bound when the window is built: the layout as declared binds,
// and a name that a command reaches but the layout lacks, or declares as another kind, stops it.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "board_view/intro_boards.h"
#include "board_view/tile_positions.h"
#include "game_window/form1.h"
#include "game_window/form1_controls.h"
#include "languages/language.h"
#include "languages/language_switch.h"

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

template <class Row>
const Row* rangee(std::span<const Row> rows, const std::string& nom) {
    for (const Row& row : rows)
        if (row.name == nom) return &row;
    return nullptr;
}

// The intro's board buttons and the style items share a handler each, which takes the board or
// the style from the row's tag.
TEST(DispositionForm1, EachBoardButtonAndStyleItemCarriesItsNumber) {
    for (const BoutonIntro& b : boutons_intro) {
        const auto* row = rangee(controles_form1(), b.bouton);
        ASSERT_NE(row, nullptr) << b.bouton;
        EXPECT_EQ(row->handler, &TForm1::choisir_plateau) << b.bouton;
        EXPECT_EQ(row->tag, b.board) << b.bouton;
    }
    for (int style = 1; style <= NB_STYLES; ++style) {
        const auto* row = rangee(menus_form1(), "Damier3D" + std::to_string(style));
        ASSERT_NE(row, nullptr) << style;
        EXPECT_EQ(row->handler, &TForm1::choisir_style) << style;
        EXPECT_EQ(row->tag, style);
    }
}

// Each intro button and language item selects the language it names.
TEST(DispositionForm1, EachLanguageButtonAndItemCarriesItsLanguage) {
    for (int langue = 0; langue < NB_LANGUES; ++langue) {
        const auto* bouton = rangee(controles_form1(), BOUTONS_LANGUE[langue]);
        const auto* item = rangee(menus_form1(), ITEMS_LANGUE[langue]);
        ASSERT_NE(bouton, nullptr) << langue;
        ASSERT_NE(item, nullptr) << langue;
        EXPECT_EQ(bouton->handler, &TForm1::choisir_langue) << langue;
        EXPECT_EQ(item->handler, &TForm1::choisir_langue) << langue;
        EXPECT_EQ(bouton->tag, langue);
        EXPECT_EQ(item->tag, langue);
    }
}

}  // namespace
