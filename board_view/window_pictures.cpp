/*
 * Puts the window's own pictures on their buttons and image controls, then sets the application
 * icon. Each file is optional, but one that exists and cannot be read stops the loading with
 * load_picture's error, and controls already set keep their new pictures.
 */
#include "board_view/window_pictures.h"

#include <filesystem>

#include "board_view/picture_files.h"
#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/file_names.h"
#include "platform/form.h"
#include "platform/image_control.h"

namespace {

// Resolves the name as load_picture does, so both look at the same file.
bool present(const char* fichier) {
    return std::filesystem::exists(resolve_path(fichier));
}

}  // namespace

void charger_images_fenetre(Form& form) {
    for (const ImageFenetre& image : images_fenetre) {
        if (!present(image.fichier)) continue;
        const Bitmap picture = load_picture(image.fichier);
        // The cast gives null for a control that is not a button, which is then treated as an
        // image.
        if (auto* bouton = dynamic_cast<Button*>(form.find(image.controle)))
            bouton->set_glyph(picture);
        else
            form.get<Image>(image.controle).set_picture(picture);
    }
    if (present(ICONE_FENETRE.fichier)) application().set_icon(load_picture(ICONE_FENETRE.fichier));
}
