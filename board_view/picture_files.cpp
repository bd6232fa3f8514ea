/*
 * Loads a bitmap by name and turns failures into PictureError.
 */
#include "board_view/picture_files.h"

#include <fstream>

#include "platform/file_names.h"

Bitmap load_picture(const std::string& name) {
    const std::string path = resolve_path(name);
    // Opening the file first separates a file that cannot be opened from one with bad contents.
    // The message carries the requested name, not the resolved path.
    if (!std::ifstream(path, std::ios::binary))
        throw PictureError("Impossible d'ouvrir le fichier " + name);
    try {
        return Bitmap::load_bmp(path);
    } catch (const BitmapError&) {
        throw PictureError("Image bitmap incorrecte");
    }
}
