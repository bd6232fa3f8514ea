/*
 * Paints the board's tiles and markers into the 3D picture, turns a press on it into a 2D click,
 * and saves it to a file. A press does not play a move itself: it raises arret_calcul and leaves
 * its coordinates in affichage for the game loop. Move entry thus reads presses on either view in
 * the same 2D coordinates.
 */
#include "board_view/painting_3d.h"

#include <stdexcept>

#include "board_view/board_images.h"
#include "board_view/display_state.h"
#include "engine/game_settings.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "platform/form.h"
#include "platform/image_control.h"

Image& image_3d(Form& form) {
    return form.get<Image>("Image5");
}

void dessiner_case_3d(Form& form, int square, int code) {
    Canvas& canvas = image_3d(form).canvas();
    const int p = position_ecran(square, affichage.damier_inverse != 0);
    // The tile is picked by screen position, as each place in the picture has its own image; the
    // name below still follows the square.
    if (code >= 0 && code < NB_CODES)
        canvas.draw(coord3d_x[p], coord3d_y[p], images_damier.images3d[code][p]);
    if (affichage.numeros_affiches == 1)
        canvas.text_out(coord3d_x[p], coord3d_y[p], noms_cases[square].data());
}

void marquer_case_3d(Form& form, int square) {
    if (calcul_en_cours != 0 && !form.menu_item("Indicationdesmouvements1").checked()) return;
    const int p = position_ecran(square, affichage.damier_inverse != 0);
    image_3d(form).canvas().rectangle(coord3d_x[p] + DEBUT_MARQUE_3D,
                                      coord3d_y[p] + DEBUT_MARQUE_3D, coord3d_x[p] + FIN_MARQUE_3D,
                                      coord3d_y[p] + FIN_MARQUE_3D);
}

void DamierImage1Click(Form& form, int x, int y) {
    // During a search a press counts only if etat_match is 0 and the menu item for stopping by
    // click is checked.
    if (calcul_en_cours != 0 &&
        (etat_match != 0 || !form.menu_item("Arretrflexionparclicsouris1").checked()))
        return;
    const int touchee = position_touchee(x, y);
    // A press beside the tiles becomes (-1, -1), which position_du_clic_2d reads as no position,
    // so the test below is false for it.
    const Point2 clic = touchee != 0 ? clic_de_position(touchee) : Point2{-1, -1};
    if (clic_sur_coup_joue(clic.x, clic.y)) return;
    // This comes before the test for a missed tile, so a press beside the board also stops the
    // search but queues no click.
    arret_calcul = 1;
    if (touchee == 0) return;
    affichage.clic_x = clic.x;
    affichage.clic_y = clic.y;
    affichage.clic_en_attente = 1;
}

void Editerlimagefichierbmp1Click(Form& form, FileDialog& SaveDialog1) {
    SaveDialog1.filter = "Picture (*.bmp)|*.BMP| ";
    SaveDialog1.default_extension = "bmp";
    SaveDialog1.file_name = "*.bmp";
    // The dialog enters the chosen file's folder; the board pictures are read from the start
    // folder by relative names, so it must stay current.
    FolderGuard dossier;
    // A cancelled dialog writes nothing, and the guard goes out of scope on this path as on the
    // others.
    if (!SaveDialog1.execute()) return;
    try {
        image_3d(form).picture().save_bmp(SaveDialog1.file_name);
    } catch (const BitmapError&) {
        throw std::runtime_error("Impossible de créer le fichier " + SaveDialog1.file_name);
    }
}
