#pragma once
// The backdrop: the window half of the installer's main form. It covers the whole screen
// behind the dialogs and shows the package's title with its shadow, two comments, the
// copyright line and the logo, over a gradient of the backdrop colour or its plain colour.
#include <cstdint>

#include "installer/user_interface.h"
#include "platform/bitmap.h"
#include "platform/form.h"

namespace installer {

class BackdropForm : public Form {
  public:
    BackdropForm();

    // The package's texts, colours and logo. Throws for a logo of a kind the picture loader
    // does not know or cannot read.
    void Apply(const Backdrop& backdrop);

    void FormShow();
    void FormPaint(Component& sender);
    void FormResize(Component& sender);

    bool GradientRed = false, GradientGreen = false, GradientBlue = false;
    uint32_t BackgroundColor = 0;
    bool PaintGradient = false;
};

// The picture the backdrop shows until a package brings its own logo: 32 × 32 pixels in the
// 16 colours of the standard palette.
Bitmap DefaultLogo();

}  // namespace installer
