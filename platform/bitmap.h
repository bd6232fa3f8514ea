// An in-memory 24-bit picture, and Windows bitmap (.bmp) files.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/colour.h"

// A bitmap file that cannot be read or written, or whose header is not one we accept. The
// message is the one the user sees in the error box; `detail` says what was wrong.
class BitmapError : public std::runtime_error {
  public:
    explicit BitmapError(const std::string& message, std::string detail = "")
        : std::runtime_error(message), detail_(std::move(detail)) {}
    const std::string& detail() const { return detail_; }

  private:
    std::string detail_;
};

class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, Colour fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Pixels outside the picture read as 0 and ignore writes.
    Colour pixel(int x, int y) const;
    void set_pixel(int x, int y, Colour c);

    // Rows from the top, 3 bytes a pixel in the order blue, green, red, no padding.
    const uint8_t* data() const { return pixels_.data(); }
    uint8_t* data() { return pixels_.data(); }
    int stride() const { return width_ * 3; }

    // Reads a 1, 4, 8 or 24-bit uncompressed bitmap file; throws BitmapError.
    static Bitmap load_bmp(const std::string& path);
    // Writes a 24-bit bitmap file through a temporary name; throws BitmapError.
    void save_bmp(const std::string& path) const;

    bool operator==(const Bitmap&) const = default;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};
