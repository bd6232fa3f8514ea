/*
 * Nearest-pixel scaling by integer division: 2 columns widened to 5 take source columns 0, 0, 0,
 * 1, 1; an empty picture gives a zero-filled result.
 */
#include "platform/bitmap_scale.h"

Bitmap stretched(const Bitmap& picture, int width, int height) {
    Bitmap result(width, height);
    if (picture.empty()) return result;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            result.set_pixel(
                x, y, picture.pixel(x * picture.width() / width, y * picture.height() / height));
        }
    }
    return result;
}
