// The RIFF/WAVE file format, for the PCM sounds the game plays: one reader, strict about every
// size it is given, and one writer, sharing the layout constants.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct WaveFormat {
    uint16_t channels = 1;
    uint32_t sample_rate = 44100;
    uint16_t bits_per_sample = 16;

    uint16_t block_align() const { return static_cast<uint16_t>(channels * bits_per_sample / 8); }
};

// 8-bit samples are unsigned, 16-bit samples signed little-endian, channels interleaved.
struct Wave {
    WaveFormat format;
    std::vector<uint8_t> data;

    uint32_t frames() const { return static_cast<uint32_t>(data.size() / format.block_align()); }
    double seconds() const { return static_cast<double>(frames()) / format.sample_rate; }
};

// The formats we play; anything else is refused rather than played as noise.
inline constexpr uint32_t MIN_SAMPLE_RATE = 4000;
inline constexpr uint32_t MAX_SAMPLE_RATE = 192000;

// Empty when the bytes are not a complete PCM wave of 8 or 16 bits, mono or stereo, at a rate
// in [MIN_SAMPLE_RATE, MAX_SAMPLE_RATE], or when any chunk claims more bytes than it has.
std::optional<Wave> parse_wave(std::span<const uint8_t> bytes);

// Empty when the file cannot be read or does not parse.
std::optional<Wave> read_wave(const std::string& path);

// The whole file: RIFF header, "fmt " chunk and "data" chunk, nothing else.
std::vector<uint8_t> encode_wave(const WaveFormat& format, std::span<const uint8_t> data);
