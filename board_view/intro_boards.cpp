/*
 * Dresses the intro screen and opens the game on the board of the chosen button. The thumbnails
 * are found through the board number of each button, and the start itself is handed to the
 * commands of the display menu.
 */
#include "board_view/intro_boards.h"

#include "board_view/board_images.h"
#include "board_view/board_styles.h"
#include "board_view/picture_files.h"
#include "board_view/tile_positions.h"
#include "platform/basic_controls.h"
#include "platform/form.h"

namespace {

// Styles whose name is the same in every language.
struct NomFixe {
    int style;
    const char* label;
    const char* nom;
};
constexpr std::array<NomFixe, 4> noms_fixes = {{
    {4, "Label67", "Toronto"},
    {5, "Label68", "Saint-Laurent"},
    {6, "Label71", "Vancouver"},
    {8, "Label73", "Montreal"},
}};

constexpr const char* TITRE = "QUOREL 3D";

}  // namespace

void styles_edition(Form& form) {
    for (const NomFixe& n : noms_fixes) form.menu_item(nom_item_style(n.style)).set_caption(n.nom);
    // The menu names above are set on every call; the thumbnails, titles and labels only while the
    // form's tag is 0.
    if (form.tag != 0) return;
    for (const BoutonIntro& b : boutons_intro)
        form.get<Button>(b.bouton).set_glyph(load_picture(vignettes[b.board]));
    form.get<Control>("Label3").set_caption(TITRE);
    form.get<Control>("Label5").set_caption(TITRE);
    for (const NomFixe& n : noms_fixes) form.get<Control>(n.label).set_caption(n.nom);
}

void charger_damier_intro(Form& form, int board) {
    if (board == 0) {
        charge3d(1);
        Damier2D1Click(form);
        return;
    }
    // Only styles 3 to 8 are tested for a disabled item: a disabled 5 becomes 1, while 1 and 2 are
    // taken as they are.
    const int style = board > 2 && !form.menu_item(nom_item_style(board)).enabled() ? 1 : board;
    // With no style loaded yet, Damier3DClick reads no image set for styles 1 and 2, so set 1 is
    // loaded first. From 3 up the command reads its own.
    if (style <= 2) charge3d(1);
    Damier3DClick(form, style);
}
