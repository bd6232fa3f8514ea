/*
 * Checks the reading, writing and playing of wave files, then the length and loudness of the
 * game's own sounds. Most inputs are built in memory: fmt and data make chunks, and riff joins
 * them into a file with sizes that are right unless a case overrides them, so that a bad file
 * differs from a good one at a chosen spot. The writer is compared byte for byte with that same
 * layout and then read back. Playback runs in a scratch folder made current for the test, while
 * the last test needs TRAMDEK_DATA_DIR to name the folder of the sounds.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/wave_file.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Low byte first, as RIFF stores its numbers: 22050 is 0x5622 and goes out as 0x22, 0x56. Bits
// above the sixteenth are dropped.
void put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(Bytes& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// An id must be four characters long, since riff copies it without checking or filling it up.
struct Chunk {
    std::string id;
    Bytes body;
    std::optional<uint32_t> claimed_size = std::nullopt;  // a size that lies about the body
};

// A RIFF file laid out by hand, chunk by chunk, padded as the format wants.
Bytes riff(const std::vector<Chunk>& chunks, std::optional<uint32_t> claimed_size = {},
           const char* form = "WAVE") {
    // The form type belongs to the body because the RIFF size counts it.
    Bytes body(form, form + 4);
    for (const Chunk& c : chunks) {
        body.insert(body.end(), c.id.begin(), c.id.end());
        put32(body, c.claimed_size.value_or(static_cast<uint32_t>(c.body.size())));
        body.insert(body.end(), c.body.begin(), c.body.end());
        // The pad byte is left out of the chunk's own size but counts in the RIFF size: a 3-byte
        // body says 3 and takes 8 + 3 + 1 = 12 bytes.
        if (c.body.size() % 2) body.push_back(0);
    }
    Bytes file{'R', 'I', 'F', 'F'};
    // The size leaves out the first 8 bytes of the file. With mono16 and 4 bytes of data it is 4 +
    // 24 + 12 = 40, in a file of 48.
    put32(file, claimed_size.value_or(static_cast<uint32_t>(body.size())));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// The defaults make a valid mono 16-bit PCM format, so a case names just the fields it changes.
// Designated initialisers must follow the order of declaration here.
struct Fmt {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    std::optional<uint32_t> byte_rate = std::nullopt;
    std::optional<uint16_t> block_align = std::nullopt;
    Bytes extra = {};
};

Chunk fmt(const Fmt& f) {
    // Stereo 8-bit gives 2 * 8 / 8 = 2 bytes per frame, and at 8000 Hz a byte rate of 16000. A
    // block_align set by the case also feeds the byte rate, so the two still agree with each
    // other.
    const uint16_t align = f.block_align.value_or(static_cast<uint16_t>(f.channels * f.bits / 8));
    Bytes b;
    put16(b, f.tag);
    put16(b, f.channels);
    put32(b, f.rate);
    put32(b, f.byte_rate.value_or(f.rate * align));
    put16(b, align);
    put16(b, f.bits);
    b.insert(b.end(), f.extra.begin(), f.extra.end());
    return {"fmt ", b};
}

Chunk data(std::size_t bytes) {
    Bytes b(bytes);
    // The pattern runs 1, 38, 75, 112 and repeats no value within 256 bytes, so a shifted or lost
    // byte shows. Equal lengths give equal contents, which lets a test call data again for the
    // expected bytes.
    for (std::size_t i = 0; i < bytes; ++i) b[i] = static_cast<uint8_t>(i * 37 + 1);
    return {"data", b};
}

const Chunk mono16 = fmt({});

TEST(WaveParsing, AcceptsPcmWavesAndReadsTheirFormat) {
    Bytes odd_last_chunk_unpadded = riff({mono16, data(4), {"note", {'x'}}});
    // Drops the pad byte that riff added after the 1-byte note, then lowers the RIFF size to
    // match, from 50 to 49. Changing its low byte is enough, as nothing is borrowed from the next
    // one.
    odd_last_chunk_unpadded.pop_back();
    odd_last_chunk_unpadded[4] -= 1;
    const struct {
        const char* what;
        Bytes file;
        WaveFormat format;
        // Data bytes divided by the bytes of one frame: 6 bytes of stereo 8-bit make 3 frames, 8
        // bytes of stereo 16-bit make 2.
        uint32_t frames;
    } cases[] = {
        {"mono 16-bit", riff({mono16, data(8)}), {1, 22050, 16}, 4},
        {"stereo 8-bit",
         riff({fmt({.channels = 2, .rate = 8000, .bits = 8}), data(6)}),
         {2, 8000, 8},
         3},
        {"odd data padded", riff({fmt({.bits = 8}), data(3)}), {1, 22050, 8}, 3},
        {"format with extension size",
         riff({fmt({.channels = 2, .rate = 44100, .extra = {0, 0}}), data(8)}),
         {2, 44100, 16},
         2},
        {"other chunks around",
         riff({{"LIST", Bytes(5, 'a')}, mono16, {"fact", Bytes(4)}, data(2), {"LIST", Bytes(3)}}),
         {1, 22050, 16},
         1},
        {"last odd chunk without its pad byte", odd_last_chunk_unpadded, {1, 22050, 16}, 2},
        {"no frames", riff({mono16, data(0)}), {1, 22050, 16}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Wave> wave = parse_wave(c.file);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->format.channels, c.format.channels);
        EXPECT_EQ(wave->format.sample_rate, c.format.sample_rate);
        EXPECT_EQ(wave->format.bits_per_sample, c.format.bits_per_sample);
        EXPECT_EQ(wave->frames(), c.frames);
    }
    const std::optional<Wave> wave = parse_wave(riff({mono16, data(6)}));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->data, data(6).body);
}

TEST(WaveParsing, RefusesBadHeadersAndSizes) {
    // Three bytes are too few for a chunk header of 8. The RIFF size grows with them, so the outer
    // size still fits the file and the leftover is what must be refused.
    Bytes trailing = riff({mono16, data(4)});
    trailing.insert(trailing.end(), {'a', 'b', 'c'});
    trailing[4] += 3;
    // Other fields are kept consistent where they could hide the fault: three channels get 12
    // bytes, two whole frames of 6, and zero channels keep a block align of 2. A chunk size of
    // 0xFFFFFFFF would wrap round if added to an offset in 32 bits.
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"shorter than the RIFF header", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V'}},
        {"not RIFF",
         [] {
             Bytes b = riff({mono16, data(4)});
             b[3] = 'X';
             return b;
         }()},
        {"not WAVE", riff({mono16, data(4)}, {}, "AVI ")},
        {"RIFF size beyond the file", riff({mono16, data(4)}, 100)},
        {"RIFF size below the form type", riff({mono16, data(4)}, 3)},
        {"chunk size beyond the RIFF", riff({mono16, {"data", Bytes(4), 6}})},
        {"chunk size near 4 GiB", riff({mono16, {"data", Bytes(4), 0xFFFFFFFF}})},
        {"bytes left over after the chunks", trailing},
        {"no format", riff({data(4)})},
        {"no data", riff({mono16})},
        {"data before format", riff({data(4), mono16})},
        {"two formats", riff({mono16, mono16, data(4)})},
        {"two data chunks", riff({mono16, data(4), data(4)})},
        {"format too short",
         riff({{"fmt ", Bytes(mono16.body.begin(), mono16.body.end() - 2)}, data(4)})},
        {"float samples", riff({fmt({.tag = 3, .bits = 32}), data(8)})},
        {"extensible format", riff({fmt({.tag = 0xFFFE, .extra = Bytes(24)}), data(4)})},
        {"zero channels", riff({fmt({.channels = 0, .block_align = 2}), data(4)})},
        {"three channels", riff({fmt({.channels = 3}), data(12)})},
        {"24-bit samples", riff({fmt({.bits = 24}), data(6)})},
        {"rate zero", riff({fmt({.rate = 0}), data(4)})},
        {"rate far too high", riff({fmt({.rate = 1000000}), data(4)})},
        {"block align wrong", riff({fmt({.block_align = 4}), data(4)})},
        {"byte rate wrong", riff({fmt({.byte_rate = 22050}), data(4)})},
        {"data not whole frames", riff({fmt({.channels = 2}), data(6)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(parse_wave(c.file));
    }
}

TEST(WaveParsing, RefusesEveryTruncationOfAGoodFile) {
    // The file has 72 bytes, and its RIFF size goes on claiming that length in each prefix of 0 to
    // 71 bytes tried below.
    const Bytes good = riff({{"LIST", Bytes(4)}, fmt({.channels = 2}), data(16)});
    ASSERT_TRUE(parse_wave(good));
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(parse_wave(std::span(good).first(size))) << size << " bytes";
}

TEST(WaveWriting, LaysOutTheHeaderAndReadsBack) {
    // The 5 bytes of the last case are odd in number, so the writer must add a pad byte and the
    // reader must leave it out of the samples.
    const struct {
        WaveFormat format;
        std::size_t bytes;
    } cases[] = {{{1, 44100, 16}, 10}, {{2, 8000, 8}, 4}, {{1, 11025, 8}, 5}};
    for (const auto& c : cases) {
        const Chunk samples = data(c.bytes);
        const Bytes file = encode_wave(c.format, samples.body);
        EXPECT_EQ(file, riff({fmt({.channels = c.format.channels,
                                   .rate = c.format.sample_rate,
                                   .bits = c.format.bits_per_sample}),
                              samples}));
        const std::optional<Wave> wave = parse_wave(file);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->data, samples.body);
    }
}

// A scratch folder made current for the test, holding one good and one broken wave file.
class SoundFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("sound_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        // The current folder belongs to the whole process, so it is kept here for TearDown to
        // restore.
        previous_ = fs::current_path();
        fs::current_path(folder_);
        // Zero bytes are silence in 16-bit samples; in 8-bit ones the middle is 128.
        const Bytes quiet = encode_wave({1, 22050, 16}, Bytes(2 * 220));  // 10 ms of silence
        std::ofstream("Quiet.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(quiet.data()), std::ssize(quiet));
        // The four dots stand where the RIFF size goes and read as 0x2E2E2E2E, far more than the
        // 16 bytes of the file.
        std::ofstream("broken.wav") << "RIFF....WAVEfmt ";
    }
    void TearDown() override {
        // The folder is left before it is removed, or the process would stay in one that no longer
        // exists.
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    fs::path folder_;
    fs::path previous_;
};

TEST_F(SoundFolder, PlaysGoodFilesAndRefusesOthersWithoutAWord) {
    const struct {
        const char* name;
        bool played;
    } cases[] = {
        {"missing.wav", false},
        {"broken.wav", false},
        {"Quiet.wav", true},
        {"quiet.WAV", true},  // names match without regard to case, as everywhere in the game
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(play_wave(c.name), c.played);
        // Fetching the text also ends the capture, which has to happen before the next case starts
        // another.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
}

TEST(GameSounds, AreShortModerateAndStartAndEndInSilence) {
    const char* folder = std::getenv("TRAMDEK_DATA_DIR");
    // Stops here when the variable is not set, as a null pointer must not reach the std::string
    // below.
    ASSERT_NE(folder, nullptr);
    const struct {
        const char* name;
        // Both bounds are in seconds and are themselves allowed.
        double shortest;
        double longest;
    } cases[] = {{"son.wav", 0.05, 0.12}, {"gagne.wav", 0.8, 1.4}, {"Perdu.wav", 0.8, 1.4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Wave> wave = read_wave(std::string(folder) + "/" + c.name);
        ASSERT_TRUE(wave);
        EXPECT_EQ(wave->format.channels, 1);
        EXPECT_EQ(wave->format.bits_per_sample, 16);
        EXPECT_GE(wave->seconds(), c.shortest);
        EXPECT_LE(wave->seconds(), c.longest);

        std::vector<int> samples;
        // Joins two bytes, low one first, and the cast brings back the sign: 0x00, 0x80 gives
        // 32768, then -32768. This reading holds for 16-bit mono, which was checked above.
        for (std::size_t i = 0; i + 1 < wave->data.size(); i += 2)
            samples.push_back(static_cast<int16_t>(wave->data[i] | wave->data[i + 1] << 8));
        int peak = 0;
        for (int s : samples) peak = std::max(peak, std::abs(s));
        // The loudest sample must lie between a quarter and three quarters of full scale, 8191 and
        // 24575, both excluded.
        EXPECT_GT(peak, 32767 / 4) << "too quiet";
        EXPECT_LT(peak, 32767 * 3 / 4) << "too loud";
        // A sound that begins or ends far from zero makes the loudspeaker jump, which is heard as
        // a click; 100 is about 0.3 % of full scale.
        EXPECT_LT(std::abs(samples.front()), 100) << "clicks on starting";
        EXPECT_LT(std::abs(samples.back()), 100) << "clicks on stopping";
    }
}

}  // namespace
