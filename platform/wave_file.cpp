/*
 * Turns WAVE bytes into a format with its samples, and back. Reading takes the whole file into one
 * buffer, then walks its chunks, handing the "fmt " body to the format parser and keeping the
 * "data" body as a view that is copied only once everything has passed. A claimed size is compared
 * with the bytes left, never added first, so a huge one cannot wrap around. The small byte readers
 * check no bounds; their callers do so beforehand.
 */
#include "platform/wave_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// "RIFF", size of the rest, "WAVE"; then chunks of a 4-byte id, a 4-byte size and the body,
// padded to an even length. Every number is little-endian.
constexpr std::size_t RIFF_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
// Format tag, channels, rate, bytes per second, block align, bits per sample.
constexpr uint32_t PCM_FORMAT_SIZE = 16;
constexpr uint16_t FORMAT_PCM = 1;
// A sound that long would hold the window for minutes; beyond it the file is not ours.
constexpr std::uintmax_t MAX_WAVE_BYTES = 64u << 20;

// The bytes become int before the shift, so the high one is not lost: 0x44 0xAC gives 0xAC44,
// which is 44100.
uint16_t read_u16(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

uint32_t read_u32(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint32_t>(read_u16(b, at)) | static_cast<uint32_t>(read_u16(b, at + 2))
                                                        << 16;
}

// A four-letter literal is an array of five with its terminating zero, hence the parameter type;
// the zero is not compared.
bool has_id(std::span<const uint8_t> b, std::size_t at, const char (&id)[5]) {
    return std::equal(id, id + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

void put_id(std::vector<uint8_t>& out, const char (&id)[5]) {
    out.insert(out.end(), id, id + 4);
}

void put_u16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    put_u16(out, static_cast<uint16_t>(v));
    put_u16(out, static_cast<uint16_t>(v >> 16));
}

// A body longer than 16 bytes is accepted and its extra bytes are ignored.
std::optional<WaveFormat> parse_format(std::span<const uint8_t> chunk) {
    if (chunk.size() < PCM_FORMAT_SIZE || read_u16(chunk, 0) != FORMAT_PCM) return std::nullopt;
    WaveFormat format;
    format.channels = read_u16(chunk, 2);
    format.sample_rate = read_u32(chunk, 4);
    const uint32_t byte_rate = read_u32(chunk, 8);
    const uint16_t block_align = read_u16(chunk, 12);
    format.bits_per_sample = read_u16(chunk, 14);
    const bool supported = (format.channels == 1 || format.channels == 2) &&
                           (format.bits_per_sample == 8 || format.bits_per_sample == 16) &&
                           format.sample_rate >= MIN_SAMPLE_RATE &&
                           format.sample_rate <= MAX_SAMPLE_RATE;
    // The two derived fields must agree with the others: 44100 Hz, stereo, 16 bits needs a block
    // align of 4 and a byte rate of 176400. The product is reached only with a supported format,
    // so it is at most 192000 * 4 and fits.
    if (!supported || block_align != format.block_align() ||
        byte_rate != format.sample_rate * block_align)
        return std::nullopt;
    return format;
}

}  // namespace

std::optional<Wave> parse_wave(std::span<const uint8_t> bytes) {
    if (bytes.size() < RIFF_HEADER_SIZE || !has_id(bytes, 0, "RIFF") || !has_id(bytes, 8, "WAVE"))
        return std::nullopt;
    const uint32_t riff_size = read_u32(bytes, 4);
    // The size field counts from byte 8, so it includes the four letters "WAVE" and the whole is 8
    // bytes longer than it says. Bytes beyond that end are ignored.
    if (riff_size < 4 || riff_size > bytes.size() - CHUNK_HEADER_SIZE) return std::nullopt;
    const std::span<const uint8_t> body = bytes.subspan(0, CHUNK_HEADER_SIZE + riff_size);

    std::optional<WaveFormat> format;
    std::optional<std::span<const uint8_t>> data;
    std::size_t at = RIFF_HEADER_SIZE;
    while (at < body.size()) {
        // One to seven bytes left over cannot hold a chunk header, and reading the size would run
        // past the end.
        if (body.size() - at < CHUNK_HEADER_SIZE) return std::nullopt;
        const uint32_t size = read_u32(body, at + 4);
        const std::size_t start = at + CHUNK_HEADER_SIZE;
        if (size > body.size() - start) return std::nullopt;
        const std::span<const uint8_t> chunk = body.subspan(start, size);
        // A chunk with any other id matches neither branch and is stepped over.
        if (has_id(body, at, "fmt ")) {
            if (format) return std::nullopt;
            format = parse_format(chunk);
            if (!format) return std::nullopt;
        } else if (has_id(body, at, "data")) {
            // The format has to come first, because it tells how long a frame is; the data must
            // then be whole frames. An accepted format has a block align of at least 1, so the
            // remainder is defined. An empty data chunk passes.
            if (!format || data || size % format->block_align() != 0) return std::nullopt;
            data = chunk;
        }
        // Some writers leave out the pad byte of a last odd-sized chunk.
        at = std::min<std::size_t>(start + size + (size & 1), body.size());
    }
    if (!data) return std::nullopt;
    // The samples are copied because the view points into the caller's bytes.
    return Wave{*format, std::vector<uint8_t>(data->begin(), data->end())};
}

std::optional<Wave> read_wave(const std::string& path) {
    // Opened at its end, so that the position is the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    // Checked before the buffer is allocated; a failed position query gives -1 and is refused here
    // too.
    if (size < 0 || static_cast<std::uintmax_t>(size) > MAX_WAVE_BYTES) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    // A short read fails. An empty file passes this point and is refused by the header check.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return parse_wave(bytes);
}

std::vector<uint8_t> encode_wave(const WaveFormat& format, std::span<const uint8_t> data) {
    const uint32_t data_size = static_cast<uint32_t>(data.size());
    // The pad byte counts in the RIFF size but not in the data size: 3 bytes of samples give a
    // data size of 3, a RIFF size of 40 and a file of 48 bytes.
    const uint32_t padded = data_size + (data_size & 1);
    std::vector<uint8_t> out;
    out.reserve(RIFF_HEADER_SIZE + 2 * CHUNK_HEADER_SIZE + PCM_FORMAT_SIZE + padded);
    put_id(out, "RIFF");
    put_u32(out, static_cast<uint32_t>(4 + 2 * CHUNK_HEADER_SIZE + PCM_FORMAT_SIZE + padded));
    put_id(out, "WAVE");
    put_id(out, "fmt ");
    put_u32(out, PCM_FORMAT_SIZE);
    put_u16(out, FORMAT_PCM);
    put_u16(out, format.channels);
    put_u32(out, format.sample_rate);
    put_u32(out, format.sample_rate * format.block_align());
    put_u16(out, format.block_align());
    put_u16(out, format.bits_per_sample);
    put_id(out, "data");
    put_u32(out, data_size);
    out.insert(out.end(), data.begin(), data.end());
    if (data_size & 1) out.push_back(0);
    return out;
}
