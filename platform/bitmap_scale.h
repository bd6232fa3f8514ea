// Pictures shown at another size than their own, as a stretched image control shows them.
#pragma once

#include "platform/bitmap.h"

// Each pixel of the result takes the pixel of the picture that falls on its top-left corner.
Bitmap stretched(const Bitmap& picture, int width, int height);
