// Where the game window reaches the board display and the sound output.
//
// Interim: until the board display's painting is in, the window draws the flat board from its
// 2D tiles itself and every style shows the flat board; sounds stay silent.
#include "board_view/display_state.h"
#include "board_view/tile_positions.h"
#include "engine/game_settings.h"
#include "game_window/form1.h"

namespace {

constexpr const char* STYLES[] = {"Damier2D1", "Damier3D1", "Damier3D2", "Damier3D3", "Damier3D4",
                                  "Damier3D5", "Damier3D6", "Damier3D7", "Damier3D8"};

}  // namespace

void TForm1::dessiner_case(int square, int code) {
    if (square < 1 || square > NB_CASES) return;
    const Point2 o = origine_case_2d(position_ecran(square, damier_inverse));
    canvas().draw(o.x, o.y, images2d[code]);
}

void TForm1::marquer_case(int square, Colour colour) {
    const Point2 o = origine_case_2d(position_ecran(square, damier_inverse));
    Canvas& c = canvas();
    c.pen_colour = colour;
    for (int d : {0, 1}) {
        c.move_to(o.x + d, o.y + d);
        c.line_to(o.x + 40 - d, o.y + d);
        c.line_to(o.x + 40 - d, o.y + 40 - d);
        c.line_to(o.x + d, o.y + 40 - d);
        c.line_to(o.x + d, o.y + d);
    }
}

void TForm1::placer_pions() {
    if (tag == 0 || image_cache.empty()) return;
    for (int t = 1; t <= NB_CASES; ++t) {
        const Point2 o = origine_case_claire(t);
        canvas().draw(o.x - 1, o.y - 1, image_cache);
    }
    for (int s = 1; s <= NB_CASES; ++s) dessiner_case(s, damier_affiche[s]);
}

void TForm1::charger_fond_damier(int) {}

void TForm1::montrer_style(int) {
    for (const char* item : STYLES) menu_item(item).set_checked(false);
    menu_item("Damier2D1").set_checked(true);
    panel("Panel10").set_visible(false);
    menu_item("Ouvertures1").set_enabled(true);
    menu_item("Numroterlescase1").set_enabled(true);
    placer_pions();
}

void jouer_son(const char*) {}
