/*
 * Holds pixels as packed blue, green, red rows from the top and converts them to and from bitmap
 * files. load_bmp reads the whole file, checks each header field before using it, then unpacks
 * every accepted depth through set_pixel. save_bmp builds a complete 24-bit file in memory and
 * hands it to replace_file. Files pad their rows to 4 bytes and usually store the bottom one
 * first, so both directions convert stride and row order.
 */
#include "platform/bitmap.h"

#include <array>
#include <fstream>
#include <iterator>

#include "platform/file_replacement.h"

namespace {

// Sizes in bytes; the info header follows the file header directly, so its fields start at offset
// 14.
constexpr int FILE_HEADER = 14;
constexpr int INFO_HEADER = 40;
// No picture of the game (its boards are below 800 x 600) or of an installer's backdrop (a
// screen) is larger. The bound counts because a 1-bit file unpacks to 24 bits: 4096 x 4096
// takes 2 MiB on disk and 48 MiB in memory.
constexpr int MAX_SIDE = 4096;

// Little-endian, with no bounds check: the caller must know that at + 3 lies inside the buffer.
// The top byte is widened to unsigned before its shift, which could otherwise reach the sign bit
// of an int.
uint32_t read_u32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t read_u16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
void put_u32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Rounds the row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 4 words or 16
// bytes, one of them padding.
size_t row_bytes(int width, int bits) {
    return ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 3) {
    for (size_t i = 0; i < pixels_.size(); i += 3) {
        pixels_[i] = blue_of(fill);
        pixels_[i + 1] = green_of(fill);
        pixels_[i + 2] = red_of(fill);
    }
}

Colour Bitmap::pixel(int x, int y) const {
    // This test also protects the index below, since an x past the width would otherwise land in
    // the next row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
    return rgb(p[2], p[1], p[0]);
}

void Bitmap::set_pixel(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
    p[0] = blue_of(c);
    p[1] = green_of(c);
    p[2] = red_of(c);
}

Bitmap Bitmap::load_bmp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BitmapError("Impossible d'ouvrir le fichier " + path);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    auto fail = [&](const char* why) {
        return BitmapError("Image bitmap incorrecte", path + ": " + why);
    };

    // At least 54 bytes are present after this test, which covers every fixed offset read below,
    // the last being 46 to 49.
    if (file.size() < FILE_HEADER + INFO_HEADER || file[0] != 'B' || file[1] != 'M')
        throw fail("not a bitmap file");
    const uint32_t data_offset = read_u32(file, 10);
    const uint32_t header_size = read_u32(file, FILE_HEADER);
    if (header_size != 40 && header_size != 108 && header_size != 124)
        throw fail("unsupported header");
    const int32_t width = static_cast<int32_t>(read_u32(file, 18));
    const int32_t raw_height = static_cast<int32_t>(read_u32(file, 22));
    const uint16_t planes = read_u16(file, 26);
    const uint16_t bits = read_u16(file, 28);
    const uint32_t compression = read_u32(file, 30);
    const uint32_t colours_used = read_u32(file, 46);
    // A negative height marks rows stored from the top down.
    const bool top_down = raw_height < 0;
    // Widened before the negation, because the lowest 32-bit value has no positive counterpart in
    // 32 bits.
    const int64_t height = top_down ? -static_cast<int64_t>(raw_height) : raw_height;
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw fail("bad dimensions");
    if (planes != 1 || compression != 0) throw fail("compressed or multi-plane bitmap");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) throw fail("unsupported pixel depth");

    std::vector<Colour> palette;
    if (bits <= 8) {
        // A count of 0 stands for the full palette of the depth: 16 entries for 4 bits.
        const uint32_t entries = colours_used ? colours_used : 1u << bits;
        if (entries > (1u << bits)) throw fail("bad palette size");
        const size_t at = FILE_HEADER + header_size;
        // Entries take 4 bytes each: blue, green, red and one that is skipped. The limit above
        // keeps this sum small.
        if (at + entries * 4 > file.size()) throw fail("truncated palette");
        for (uint32_t i = 0; i < entries; ++i)
            palette.push_back(rgb(file[at + 4 * i + 2], file[at + 4 * i + 1], file[at + 4 * i]));
    }
    const size_t stride = row_bytes(width, bits);
    // Checked for the whole picture at once, so the row pointers in the loop need no test of their
    // own.
    if (data_offset < FILE_HEADER + header_size ||
        data_offset + stride * static_cast<size_t>(height) > file.size())
        throw fail("truncated pixel data");

    Bitmap b(width, static_cast<int>(height));
    for (int y = 0; y < height; ++y) {
        // For a height of 10 stored bottom-up, y 0 reads file row 9.
        const int file_row = top_down ? y : static_cast<int>(height) - 1 - y;
        const uint8_t* row = &file[data_offset + stride * file_row];
        for (int x = 0; x < width; ++x) {
            if (bits == 24) {
                b.set_pixel(x, y, rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
                continue;
            }
            const int bit = x * bits;
            // The leftmost pixel sits in the highest bits of a byte. With 4 bits and x 3, bit is
            // 12: byte 1, shifted by 8 - 4 - 4 = 0, so its low half.
            const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            // A file may declare fewer colours than its depth can index, so each index is checked.
            if (index >= palette.size()) throw fail("pixel outside the palette");
            b.set_pixel(x, y, palette[index]);
        }
    }
    return b;
}

void Bitmap::save_bmp(const std::string& path) const {
    const size_t file_stride = row_bytes(width_, 24);
    const size_t data_size = file_stride * height_;
    // Zero-filled, so the header fields not set below, compression among them, and the padding at
    // the end of each row are already right.
    std::vector<uint8_t> file(FILE_HEADER + INFO_HEADER + data_size, 0);
    file[0] = 'B';
    file[1] = 'M';
    put_u32(file, 2, static_cast<uint32_t>(file.size()));
    put_u32(file, 10, FILE_HEADER + INFO_HEADER);
    put_u32(file, 14, INFO_HEADER);
    put_u32(file, 18, width_);
    put_u32(file, 22, height_);
    file[26] = 1;   // planes
    file[28] = 24;  // bits per pixel
    put_u32(file, 34, static_cast<uint32_t>(data_size));
    for (int y = 0; y < height_; ++y) {
        // Rows in memory have no padding, so the source advances by stride() and the target by
        // file_stride.
        const uint8_t* src = &pixels_[static_cast<size_t>(y) * stride()];
        std::copy(src, src + stride(),
                  file.begin() + FILE_HEADER + INFO_HEADER + file_stride * (height_ - 1 - y));
    }

    if (!replace_file(path, file.data(), file.size())) {
        throw BitmapError("Impossible de créer le fichier " + path);
    }
}
