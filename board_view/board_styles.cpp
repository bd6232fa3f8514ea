/*
 * Switches the board between its 3D styles and the 2D view, and turns blind play on and off. A
 * style command compares the wanted style with affichage.style_damier, reads the files it needs
 * into locals, then moves them into images_damier and repaints through placer_pions. Since reading
 * comes before installing, a failed load cannot leave half of a new style in place.
 */
#include "board_view/board_styles.h"

#include <optional>

#include "board_view/board_images.h"
#include "board_view/display_state.h"
#include "board_view/painting_2d.h"
#include "board_view/painting_3d.h"
#include "board_view/picture_files.h"
#include "platform/form.h"
#include "platform/image_control.h"

namespace {

struct FondDamier {
    Bitmap damier_nu;
    Bitmap image;
};

// The bare board first: when it fails the picture is not tried.
FondDamier lire_fond(int style) {
    Bitmap damier_nu = load_picture(nom_damier_nu(style));
    return {std::move(damier_nu), load_picture(nom_fond_damier(style))};
}

// The bare board is drawn after set_picture, which would otherwise replace it. No tiles are left
// on the picture afterwards: a caller that wants pieces calls placer_pions next.
void installer_fond(Form& form, FondDamier fond) {
    images_damier.fond3d = std::move(fond.damier_nu);
    Image& image = image_3d(form);
    image.set_picture(fond.image);
    image.canvas().draw(0, 0, images_damier.fond3d);
}

// What a style command reloads, judged by the style loaded before it.
bool recharge_jeu(int style, int avant) {
    // Styles 1 and 2 share image set 1, so going from 1 to 2 reloads no tiles. With avant at 0 the
    // answer is also false: set 1 must be loaded beforehand, as charger_damier_intro does.
    if (style <= 2) return avant > 2;
    if (style == 3) return avant != 3;
    return true;
}
bool recharge_fond(int style, int avant) {
    return style > 3 || avant != style;
}

}  // namespace

std::string nom_item_style(int style) {
    return "Damier3D" + std::to_string(style);
}

int style_coche(const Form& form) {
    for (int style = 1; style <= NB_STYLES; ++style)
        if (form.menu_item(nom_item_style(style)).checked()) return style;
    return 0;
}

void charger_fond_damier(Form& form, int style) {
    installer_fond(form, lire_fond(style));
}

void decocher_damiers(Form& form) {
    form.menu_item("Damier2D1").set_checked(false);
    for (int style = 1; style <= NB_STYLES; ++style)
        form.menu_item(nom_item_style(style)).set_checked(false);
}

void Damier3DClick(Form& form, int style) {
    form.get<Control>("Panel10").set_visible(true);
    decocher_damiers(form);
    form.menu_item(nom_item_style(style)).set_checked(true);
    form.menu_item("Jeuenaveugle1").set_enabled(true);
    form.menu_item("Ouvertures1").set_enabled(true);

    std::optional<TImages3d> jeu;
    if (recharge_jeu(style, affichage.style_damier)) jeu = lire_jeu_3d(jeu_du_style(style));
    std::optional<FondDamier> fond;
    if (recharge_fond(style, affichage.style_damier)) fond = lire_fond(style);
    if (jeu) images_damier.images3d = std::move(*jeu);
    if (fond) installer_fond(form, std::move(*fond));

    // A new background has no tiles on it, so all are painted again; the style is recorded last,
    // once nothing is left to load.
    placer_pions(form);
    affichage.style_damier = static_cast<uint8_t>(style);
}

void Damier2D1Click(Form& form) {
    // From style 3 up, style 1 is put back behind the panel. The loads come before the menu
    // changes, so an error leaves the old view and its checks.
    if (affichage.style_damier > 2) {
        TImages3d jeu = lire_jeu_3d(1);
        FondDamier fond = lire_fond(1);
        images_damier.images3d = std::move(jeu);
        installer_fond(form, std::move(fond));
        placer_pions(form);
        affichage.style_damier = 1;
    }
    form.get<Control>("Panel10").set_visible(false);
    decocher_damiers(form);
    form.menu_item("Damier2D1").set_checked(true);
    form.menu_item("Ouvertures1").set_enabled(true);
    form.menu_item("Numroterlescase1").set_enabled(true);
}

void Jeuenaveugle1Click(Form& form) {
    MenuItem& aveugle = form.menu_item("Jeuenaveugle1");
    if (aveugle.checked()) {
        placer_pions(form);
        aveugle.set_checked(false);
        return;
    }
    // Putting the background back without its tiles is what hides the pieces. In the 2D view
    // style_coche gives 0 and nothing is redrawn.
    if (const int style = style_coche(form)) charger_fond_damier(form, style);
    aveugle.set_checked(true);
    form.menu_item("Arretrflexionparclicsouris1").set_checked(false);
}
