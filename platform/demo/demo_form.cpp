// A form declared from layout tables like the game's windows, with controls, a menu, a timer
// and a drawing on its canvas. Run it under a display to look at the platform layer; with
// "--seconds N" it closes itself after N seconds.
#include <FL/Fl.H>

#include <cstdlib>
#include <string>

#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/containers.h"
#include "platform/form_layout.h"
#include "platform/image_control.h"
#include "platform/list_box.h"
#include "platform/timer.h"

namespace {

// The constructor builds the menu and controls from the two tables, and the handlers named there
// then find controls by their names. A name used in get() or menu_item() must therefore match a
// table row, with the type that fits its kind.
class DemoForm : public Form {
  public:
    DemoForm() : Form("Demo", 640, 420, "Plateforme : démonstration") {
        // Both tables are declared before anything is looked up, since the calls below need the
        // items and controls to exist.
        declare_menu<DemoForm>(*this, MENU);
        declare_controls<DemoForm>(*this, CONTROLS);
        menu_item("Bip1").set_checked(true);
        menu_item("Cache1").set_visible(false);
        get<ListBox>("Liste").set_sorted(true);
        for (const char* line : {"12-17 33-28", "1.09-14 32-27", "Partie nulle", "Éric & Zoé"})
            get<ListBox>("Liste").add(line);
        // The index refers to a line of the list, so it is set after the lines are added.
        get<ListBox>("Liste").set_item_index(1);
        get<RadioButton>("Noir").set_checked(true);
        get<Edit>("Nom").set_text("Mister X");
        get<Label>("Heure").set_font({"MS Sans Serif", 19, rgb(0, 0, 0), true});
        get<Label>("Heure").set_colour(rgb(0x80, 0x80, 0));
        get<Button>("Retour").set_glyph(arrow());
        get<Button>("Retour").set_hint("Reculer d'un coup");
        // The board is drawn from the paint handler, whereas the small picture is drawn once,
        // here, into the image's own canvas.
        on_paint = [this](Component&) { draw_board(); };
        draw_picture();
    }

    void nouveau(Component&) { get<ListBox>("Liste").clear(); }
    void quitter(Component&) { close_request(); }
    void bip(Component& sender) {
        // The cast holds only while this handler is bound to menu items, as in the row of Bip1.
        auto& item = static_cast<MenuItem&>(sender);
        item.set_checked(!item.checked());
    }
    void ajouter(Component&) { get<ListBox>("Liste").add(get<Edit>("Nom").text()); }
    void tic(Component&) {
        ++seconds_;
        // The extra zero keeps the seconds at two digits: 65 gives 1:05. Minutes are not turned
        // into hours, so 3600 gives 60:00.
        std::string text = std::to_string(seconds_ / 60) + (seconds_ % 60 < 10 ? ":0" : ":");
        text += std::to_string(seconds_ % 60);
        get<Label>("Heure").set_caption(text);
    }

  private:
    // The second column names the parent, empty for the top level, and each parent stands above
    // its children.
    static constexpr MenuRow<DemoForm> MENU[] = {
        {"Fichier1", "", "Fichier"},
        {"Nouveau1", "Fichier1", "Nouveau", "Ctrl+N", &DemoForm::nouveau},
        {"Cache1", "Fichier1", "Caché", "Ctrl+K", &DemoForm::nouveau},
        {"N1", "Fichier1", "-"},
        {"Quitter1", "Fichier1", "Quitter", "Alt+X", &DemoForm::quitter},
        {"Options1", "", "Options"},
        {"Bip1", "Options1", "Bip à chaque coup", "", &DemoForm::bip},
        {"Langue1", "Options1", "Idioma/Langue/Language/Taal"},
        {"Francais1", "Langue1", "Français"},
        {"Aide1", "", "Aide & infos"},
        {"Apropos1", "Aide1", "A propos"},
    };
    // Bounds are relative to the parent: Heure at (16, 16) inside Horloge at (340, 8) appears at
    // (356, 24) of the form. Parents stand above their children here too. The tab sheets leave
    // their bounds empty because a page takes its place from its page control.
    static constexpr ControlRow<DemoForm> CONTROLS[] = {
        {"Horloge", ControlKind::panel, "", {340, 8, 281, 60}},
        {"Heure", ControlKind::label, "Horloge", {16, 16, 60, 24}, "0:00"},
        {"Nom_noir", ControlKind::label, "Horloge", {120, 20, 100, 16}, "Noirs"},
        {"Onglet", ControlKind::page_control, "", {340, 76, 281, 200}},
        {"Coups", ControlKind::tab_sheet, "Onglet", {}, "Coups joués"},
        {"Liste", ControlKind::list_box, "Coups", {0, 0, 150, 170}},
        {"Retour", ControlKind::speed_button, "Coups", {168, 16, 41, 41}},
        {"Calcul", ControlKind::tab_sheet, "Onglet", {}, "Calcul"},
        {"Couleur", ControlKind::group_box, "", {340, 284, 160, 80}, "Couleur de l'ordinateur"},
        {"Blanc", ControlKind::radio_button, "Couleur", {10, 22, 80, 20}, "Blanc"},
        {"Noir", ControlKind::radio_button, "Couleur", {10, 46, 80, 20}, "Noir"},
        {"Nom", ControlKind::edit, "", {510, 290, 110, 24}},
        {"Ajouter", ControlKind::button, "", {510, 322, 110, 25}, "Ajouter", &DemoForm::ajouter},
        {"Vignette", ControlKind::image, "", {8, 340, 120, 70}},
        {"Timer1", ControlKind::timer, "", {}, "", &DemoForm::tic},
    };

    static Bitmap arrow() {
        Bitmap glyph(24, 24, rgb(0xC0, 0xC0, 0xC0));
        // Builds a black triangle pointing left on silver. Row 5 has one pixel, rows 11 and 12
        // have seven, row 18 has one again; the shift by 8 puts the tip at x = 5 and the upright
        // edge at x = 11.
        for (int y = 4; y < 20; ++y)
            for (int x = 20 - (y < 12 ? y - 4 : 19 - y); x < 20; ++x) glyph.set_pixel(x - 8, y, 0);
        return glyph;
    }

    // A small board in the manner of the game's 2D view: light and dark cells 41 pixels apart,
    // a double outline on one square, and square names on the silver brush.
    void draw_board() {
        Canvas& c = canvas();
        c.pen_colour = rgb(255, 255, 255);
        // Each line leaves out its end point, but the next one starts there, so the corners have
        // no gaps.
        c.move_to(7, 7);
        c.line_to(7 + 8 * 41, 7);
        c.line_to(7 + 8 * 41, 7 + 8 * 41);
        c.line_to(7, 7 + 8 * 41);
        c.line_to(7, 7);
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 8; ++k) {
                c.brush_colour = (r + k) % 2 ? rgb(0x60, 0x40, 0x20) : rgb(0xF0, 0xE0, 0xC0);
                // With the pen in the cell's own colour the outline does not show. A cell ends
                // before its right bound, so the first covers 9 to 49 and the next starts at 50.
                c.pen_colour = c.brush_colour;
                c.rectangle(9 + 41 * k, 9 + 41 * r, 50 + 41 * k, 50 + 41 * r);
            }
        c.brush_colour = rgb(0xC0, 0xC0, 0xC0);
        c.font.colour = 0;
        // Steps over every second column and writes 01 to 04 in the bottom row, at x = 50, 132,
        // 214 and 296.
        for (int k = 0; k < 8; k += 2)
            c.text_out(9 + 41 * k + 41, 9 + 41 * 7 + 30,
                       std::string("0").append(std::to_string(k / 2 + 1)));
        c.pen_colour = rgb(255, 0, 0);
        const int x = 41 * 3;
        const int y = 41 * 2;
        // One stroke goes round the square twice, a pixel apart, and gives a closed outline two
        // pixels wide. It reaches one pixel into the cells to the right and below, so it has to
        // come after all the cells.
        c.move_to(x + 9, y + 9);
        for (auto [px, py] :
             {std::pair{49, 9}, {49, 49}, {10, 49}, {10, 10}, {50, 10}, {50, 50}, {9, 50}, {9, 9}})
            c.line_to(x + px, y + py);
    }

    void draw_picture() {
        Canvas& c = get<Image>("Vignette").canvas();
        c.brush_colour = rgb(0, 0x80, 0);
        // The size repeats the bounds of Vignette in the control table; a change there needs one
        // here.
        c.rectangle(0, 0, 120, 70);
        c.brush_colour = rgb(255, 255, 255);
        // Five pixels each way, of which the outline takes the outer ring and leaves a white
        // middle of 3 by 3. The brush stays white for the text's background below.
        c.rectangle(25, 25, 30, 30);
        c.font.colour = rgb(0, 0, 0xFF);
        c.text_out(40, 25, "Image5");
    }

    // Starts at zero to agree with the caption 0:00 in the control table.
    int seconds_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    application().title = "Démonstration";
    DemoForm form;
    form.show();
    // The option counts only with exactly one value after it. A value that is not a number reads
    // as 0 and closes the program as soon as the event loop runs.
    if (argc == 3 && std::string(argv[1]) == "--seconds")
        Fl::add_timeout(std::atof(argv[2]), [](void*) { application().terminate(); });
    application().run();
    return 0;
}
