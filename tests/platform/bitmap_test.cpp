/*
 * Checks that pictures survive being saved and read back as BMP files, and that damaged or
 * oversized files are refused with a BitmapError. The reading tests build a file in memory with
 * palette_file, may damage single fields by byte offset, store the bytes through the fixture's
 * write and pass the returned path to Bitmap::load_bmp. The fixture gives each of its tests a
 * folder of its own, made before the test and deleted after it. The closing test needs no file and
 * looks at access outside the picture.
 */
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

class BitmapFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name together keep tests running at the same time out of
        // each other's folders.
        folder_ = fs::temp_directory_path() /
                  ("bitmap_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path path = folder_ / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is returned for reading.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
        return path.string();
    }

    fs::path folder_;
};

// Stores v lowest byte first over four existing bytes, so 300 becomes 0x2C 0x01 0 0. The indexing
// is unchecked: b must already reach at + 4.
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A bottom-up palette bitmap: header, palette (blue, green, red, 0), rows padded to 4 bytes.
std::vector<uint8_t> palette_file(int width, int height, int bits,
                                  const std::vector<Colour>& palette,
                                  const std::vector<std::vector<uint8_t>>& rows_bottom_up) {
    // 54 bytes are the 14-byte file header and the 40-byte picture header. Fields not set below
    // stay 0, among them the compression at offset 30, which means plain rows.
    std::vector<uint8_t> b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    // The pixels start right after the palette: with two colours at 54 + 8 = 62.
    put32(b, 10, static_cast<uint32_t>(54 + 4 * palette.size()));
    put32(b, 14, 40);
    put32(b, 18, width);
    put32(b, 22, height);
    // Planes and depth are 16-bit fields, lowest byte first; the values fit the low byte and the
    // high one stays 0.
    b[26] = 1;
    b[28] = static_cast<uint8_t>(bits);
    put32(b, 46, static_cast<uint32_t>(palette.size()));
    for (Colour c : palette) b.insert(b.end(), {blue_of(c), green_of(c), red_of(c), 0});
    for (const auto& row : rows_bottom_up) {
        b.insert(b.end(), row.begin(), row.end());
        // The outer % 4 keeps a full row from getting four needless bytes: a row of 3 gets 1, a
        // row of 4 gets 0.
        b.resize(b.size() + (4 - row.size() % 4) % 4, 0);
    }
    // The total size is known only once the last row is in.
    put32(b, 2, static_cast<uint32_t>(b.size()));
    return b;
}

constexpr Colour RED = rgb(255, 0, 0);
constexpr Colour GREEN = rgb(0, 255, 0);
constexpr Colour BLUE = rgb(0, 0, 255);
constexpr Colour WHITE = rgb(255, 255, 255);

TEST_F(BitmapFiles, RoundTripKeepsEveryPixelOfAnOddWidth) {
    // Every pixel gets a colour of its own, with no component above 200, so swapped rows, columns
    // or colour bytes would break the comparison.
    Bitmap b(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) b.set_pixel(x, y, rgb(x * 50, y * 100, 7 + x + y));
    const std::string path = (folder_ / "round.bmp").string();
    b.save_bmp(path);
    EXPECT_EQ(fs::file_size(path), 54u + 3 * 16);  // 15 bytes a row, padded to 16
    EXPECT_EQ(Bitmap::load_bmp(path), b);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "the temporary file stays behind";
}

TEST_F(BitmapFiles, ReadsPaletteDepths) {
    // 1 bit: row "1 0 1" over row "0 1 1", stored bottom row first.
    const Bitmap one = Bitmap::load_bmp(
        write("one.bmp", palette_file(3, 2, 1, {WHITE, RED}, {{0b0110'0000}, {0b1010'0000}})));
    // The row stored last is the top one, and the highest bit is the leftmost pixel: 1 0 1 picks
    // RED, WHITE, RED.
    EXPECT_EQ(one.pixel(0, 0), RED);
    EXPECT_EQ(one.pixel(1, 0), WHITE);
    EXPECT_EQ(one.pixel(0, 1), WHITE);
    EXPECT_EQ(one.pixel(2, 1), RED);

    // The high half of a byte comes first: 0x12 0x30 gives the indices 1, 2, 3, and the last half
    // byte lies beyond the width of 3.
    const Bitmap four = Bitmap::load_bmp(
        write("four.bmp", palette_file(3, 1, 4, {WHITE, RED, GREEN, BLUE}, {{0x12, 0x30}})));
    EXPECT_EQ(four.pixel(0, 0), RED);
    EXPECT_EQ(four.pixel(1, 0), GREEN);
    EXPECT_EQ(four.pixel(2, 0), BLUE);

    const Bitmap eight =
        Bitmap::load_bmp(write("eight.bmp", palette_file(2, 1, 8, {WHITE, RED, GREEN}, {{2, 1}})));
    EXPECT_EQ(eight.pixel(0, 0), GREEN);
    EXPECT_EQ(eight.pixel(1, 0), RED);
}

TEST_F(BitmapFiles, ReadsTopDownRows) {
    auto bytes = palette_file(1, 2, 8, {RED, BLUE}, {{0}, {1}});
    // A negative height marks rows stored from the top, so index 0, the first row in the file,
    // must come out as y = 0.
    put32(bytes, 22, static_cast<uint32_t>(-2));
    const Bitmap b = Bitmap::load_bmp(write("top_down.bmp", bytes));
    EXPECT_EQ(b.pixel(0, 0), RED);
    EXPECT_EQ(b.pixel(0, 1), BLUE);
}

TEST_F(BitmapFiles, RejectsBadFiles) {
    const auto good = palette_file(2, 2, 8, {WHITE, RED}, {{0, 1}, {1, 0}});
    // One field to spoil in a copy of the good file: its byte offset, the new value, and whether
    // to write four bytes or one.
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
        bool is_u32;
    };
    const Case cases[] = {
        {"not BM", 0, 'X', false},
        {"header size", 14, 12, true},
        {"zero width", 18, 0, true},
        {"huge height", 22, 100000, true},
        {"two planes", 26, 2, false},
        {"16 bits", 28, 16, false},
        {"compressed", 30, 1, true},
        {"palette larger than the depth", 46, 300, true},
        {"pixel data beyond the end", 10, 4000, true},
    };
    for (const auto& c : cases) {
        auto bytes = good;
        // The 16-bit fields take a single byte, because four bytes written at 26 would also wipe
        // the depth at 28.
        if (c.is_u32)
            put32(bytes, c.at, c.value);
        else
            bytes[c.at] = static_cast<uint8_t>(c.value);
        EXPECT_THROW(Bitmap::load_bmp(write("bad.bmp", bytes)), BitmapError) << c.what;
    }
    // Index 5 points past a palette of two colours.
    auto outside = palette_file(2, 1, 8, {WHITE, RED}, {{0, 5}});
    EXPECT_THROW(Bitmap::load_bmp(write("index.bmp", outside)), BitmapError);
    auto truncated = good;
    // Three bytes are more than the last row's two bytes of padding, so a real pixel is missing
    // too.
    truncated.resize(truncated.size() - 3);
    EXPECT_THROW(Bitmap::load_bmp(write("short.bmp", truncated)), BitmapError);
    EXPECT_THROW(Bitmap::load_bmp((folder_ / "missing.bmp").string()), BitmapError);
}

// A 1-bit picture is small on disk and 24 times larger once read: sides beyond any picture of
// the game or a screen are refused, complete data or not.
TEST_F(BitmapFiles, RefusesSidesNoPictureHas) {
    // The row length rounds up to whole bytes, 4097 pixels taking 513. 0x55 is 01010101, so even
    // columns are WHITE and odd ones RED.
    const auto one_bit = [](int width, int height) {
        const std::vector<uint8_t> row((width + 7) / 8, 0x55);
        return palette_file(width, height, 1, {WHITE, RED},
                            std::vector<std::vector<uint8_t>>(height, row));
    };
    EXPECT_THROW(Bitmap::load_bmp(write("wide.bmp", one_bit(4097, 1))), BitmapError);
    EXPECT_THROW(Bitmap::load_bmp(write("tall.bmp", one_bit(1, 4097))), BitmapError);
    const Bitmap widest = Bitmap::load_bmp(write("widest.bmp", one_bit(4096, 1)));
    // Column 4095 is the last bit of the last byte, a 1.
    EXPECT_EQ(widest.pixel(4095, 0), RED);
}

TEST_F(BitmapFiles, ErrorsCarryTheTextsOfTheErrorBox) {
    // Returns an empty text when nothing is thrown, so a file wrongly accepted fails the
    // comparison.
    const auto message = [](const std::string& path) {
        try {
            Bitmap::load_bmp(path);
        } catch (const BitmapError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(message("Images4c/pn4_30.bmp"), "Impossible d'ouvrir le fichier Images4c/pn4_30.bmp");
    EXPECT_EQ(message(write("text.bmp", {'h', 'e', 'l', 'l', 'o'})), "Image bitmap incorrecte");
    try {
        Bitmap(1, 1).save_bmp("/no/such/folder/image.bmp");
        ADD_FAILURE();
    } catch (const BitmapError& e) {
        EXPECT_STREQ(e.what(), "Impossible de créer le fichier /no/such/folder/image.bmp");
    }
}

TEST_F(BitmapFiles, SaveIntoAMissingFolderThrowsAndLeavesNothing) {
    const fs::path path = folder_ / "no_such_folder" / "x.bmp";
    EXPECT_THROW(Bitmap(2, 2).save_bmp(path.string()), BitmapError);
    // Saving must not create the folder it was asked to write into.
    EXPECT_FALSE(fs::exists(path.parent_path()));
}

TEST(BitmapPixels, OutsideReadsZeroAndIgnoresWrites) {
    Bitmap b(2, 2, WHITE);
    b.set_pixel(-1, 0, RED);
    b.set_pixel(2, 1, RED);
    EXPECT_EQ(b.pixel(-1, 0), 0u);
    EXPECT_EQ(b.pixel(0, 2), 0u);
    // Comparing the whole picture also catches a write that wrapped round to another row.
    EXPECT_EQ(b, Bitmap(2, 2, WHITE));
    b.set_pixel(1, 1, BLUE);
    EXPECT_EQ(b.data()[1 * b.stride() + 3], 255);  // rows top-down, blue byte first
}

}  // namespace
