/*
 * Gives the toolkit our pictures in its own red, green, blue order, in two ways. draw_bitmap
 * converts line by line while drawing and keeps nothing; toolkit_image makes a converted copy that
 * no longer depends on the Bitmap.
 */
#include "platform/bitmap_view.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include <vector>

namespace {

// The toolkit reads red, green, blue; our rows hold blue, green, red.
void bgr_line(void* data, int x, int y, int w, uchar* out) {
    // The toolkit may ask for part of a line, so x offsets the start within the row.
    const auto* picture = static_cast<const Bitmap*>(data);
    const uint8_t* in = picture->data() + y * picture->stride() + x * 3;
    for (int i = 0; i < w; ++i, in += 3, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    }
}

// Keeps the pixels alive as long as the image that points to them.
class OwnedImage : public Fl_RGB_Image {
  public:
    OwnedImage(std::vector<uchar> pixels, int w, int h)
        : Fl_RGB_Image(nullptr, w, h, 3), pixels_(std::move(pixels)) {
        // Set here because the base class is constructed before pixels_ exists.
        array = pixels_.data();
    }

  private:
    std::vector<uchar> pixels_;
};

}  // namespace

void draw_bitmap(const Bitmap& picture, int x, int y) {
    if (picture.empty()) return;
    fl_draw_image(bgr_line, const_cast<Bitmap*>(&picture), x, y, picture.width(), picture.height(),
                  3);
}

std::unique_ptr<Fl_RGB_Image> toolkit_image(const Bitmap& picture) {
    if (picture.empty()) return nullptr;
    std::vector<uchar> pixels;
    pixels.reserve(static_cast<size_t>(picture.width()) * picture.height() * 3);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Colour c = picture.pixel(x, y);
            pixels.insert(pixels.end(), {red_of(c), green_of(c), blue_of(c)});
        }
    return std::make_unique<OwnedImage>(std::move(pixels), picture.width(), picture.height());
}
