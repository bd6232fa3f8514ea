// Reading the board pictures. A picture that cannot be read throws an error whose text is the
// one the error box shows: "Impossible d'ouvrir le fichier <name>" for a file that cannot be
// opened, "Image bitmap incorrecte" for a file that is not a bitmap we accept.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/bitmap.h"

class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// `name` is relative to the current folder, any letter case.
Bitmap load_picture(const std::string& name);
