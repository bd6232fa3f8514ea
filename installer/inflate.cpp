/*
 * Decodes a chain of compressed blocks from a source into a sink. Decoder reads each block's
 * header, then copies stored bytes or takes a pair of Huffman tables and runs Codes over them;
 * literals and matches alike go through Put into a ring window, which is both the history for
 * matches and the output buffer. BitReader hands out bits and tells when they ran out. A failing
 * step records its status in status_ and returns false, which its callers pass up to Run.
 */
#include "installer/inflate.h"

#include <array>
#include <optional>

#include "installer/huffman_table.h"

namespace installer {

namespace {

// Also the farthest distance a code can express: 24577 plus 13 extra bits, at most 8191, is 32768.
constexpr size_t kWindowSize = 32768;
constexpr int kLiteralCodes = 288;
constexpr int kMaxLiteralCodes = 286;
constexpr int kDistanceCodes = 30;
constexpr int kCodeLengthCodes = 19;
constexpr int kEndOfBlock = 256;

// Indexed by symbol minus 257: symbol 266 has base 13 and one extra bit, so it means 13 or 14.
constexpr std::array<uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                  15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                    4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                    9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::array<uint8_t, kCodeLengthCodes> kCodeLengthOrder = {
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Bits least significant first. Past the end of the input the buffer is filled with one bits,
// so that a lookup near the end may look further than the last code reaches; taking any of
// those bits means the input was cut short.
class BitReader {
  public:
    explicit BitReader(InflateSource& source) : source_(source) {}

    // The largest request is 16 bits, so at most 23 bits are held and the 64-bit buffer cannot
    // overflow.
    uint32_t Peek(int n) {
        while (count_ < n) {
            int byte = NextByte();
            if (byte < 0) {
                buffer_ |= uint64_t{0xFF} << count_;
                phantom_ += 8;
            } else {
                buffer_ |= uint64_t(byte) << count_;
            }
            count_ += 8;
        }
        return static_cast<uint32_t>(buffer_ & ((uint64_t{1} << n) - 1));
    }

    bool Drop(int n) {
        if (n > count_ - phantom_) return false;
        buffer_ >>= n;
        count_ -= n;
        return true;
    }

    bool Take(int n, uint32_t& value) {
        value = Peek(n);
        return Drop(n);
    }

    // Bytes enter whole, so the remainder of count_ by 8 is the unread part of the current byte:
    // with 13 bits held, 5 are dropped.
    void AlignToByte() { Drop(count_ % 8); }

  private:
    int NextByte() {
        // An empty block sets ended_, after which the source is not asked again. block_ is a view,
        // so the source must keep its bytes until the next call.
        while (position_ == block_.size()) {
            if (ended_) return -1;
            block_ = source_.NextBlock();
            position_ = 0;
            if (block_.empty()) ended_ = true;
        }
        return block_[position_++];
    }

    InflateSource& source_;
    std::span<const uint8_t> block_;
    size_t position_ = 0;
    bool ended_ = false;
    uint64_t buffer_ = 0;
    int count_ = 0;
    int phantom_ = 0;
};

class Decoder {
  public:
    Decoder(InflateSource& source, InflateSink& sink) : in_(source), sink_(sink) {}

    InflateStatus Run() {
        uint32_t final_block = 0;
        do {
            uint32_t type;
            if (!Take(1, final_block) || !Take(2, type)) return status_;
            bool done = type == 0   ? Stored()
                        : type == 1 ? Fixed()
                        : type == 2 ? Dynamic()
                                    : Fail(InflateStatus::damaged);
            if (!done) return status_;
        } while (!final_block);
        // Put flushes when the window is full, so the last partial window is written here.
        if (!Flush()) return status_;
        return InflateStatus::ok;
    }

  private:
    bool Fail(InflateStatus status) {
        status_ = status;
        return false;
    }

    bool Take(int n, uint32_t& value) {
        return in_.Take(n, value) || Fail(InflateStatus::truncated);
    }

    bool Flush() {
        if (window_pos_ == 0) return true;
        // The sink gets a view of the window, which later Puts overwrite, so it must use the bytes
        // before Write returns. The window's contents stay as history for matches.
        bool written = sink_.Write(std::span(window_.data(), window_pos_));
        window_pos_ = 0;
        return written || Fail(InflateStatus::output_failed);
    }

    bool Put(uint8_t byte) {
        window_[window_pos_++] = byte;
        ++total_out_;
        return window_pos_ < kWindowSize || Flush();
    }

    bool CopyMatch(uint32_t length, uint32_t distance) {
        // total_out_ rather than window_pos_ is the limit, as the position restarts at each flush
        // while older bytes remain in the window.
        if (distance > total_out_) return Fail(InflateStatus::damaged);
        for (uint32_t i = 0; i < length; ++i) {
            // The unsigned subtraction may wrap, which the modulo by a power of two absorbs:
            // position 10 and distance 20 give slot 32758. Going byte by byte lets a match read
            // its own output: distance 1 and length 5 repeat the last byte five times.
            if (!Put(window_[(window_pos_ - distance) % kWindowSize])) return false;
        }
        return true;
    }

    bool Stored() {
        in_.AlignToByte();
        uint32_t length, complement;
        if (!Take(16, length) || !Take(16, complement)) return false;
        if ((length ^ 0xFFFF) != complement) return Fail(InflateStatus::damaged);
        for (uint32_t i = 0; i < length; ++i) {
            uint32_t byte;
            if (!Take(8, byte) || !Put(static_cast<uint8_t>(byte))) return false;
        }
        return true;
    }

    bool Fixed() {
        // Built at the first fixed block and kept for later ones. The literal lengths use up the
        // code space exactly: 152 codes of 8 bits, 112 of 9 and 24 of 7.
        if (!fixed_literals_) {
            std::array<uint8_t, kLiteralCodes> lengths{};
            for (int s = 0; s < kLiteralCodes; ++s) {
                lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
            }
            fixed_literals_.emplace().Assign(lengths, 9);
            std::array<uint8_t, kDistanceCodes> distances;
            distances.fill(5);
            // Incomplete (codes 30 and 31 are unused), accepted by the format.
            fixed_distances_.emplace().Assign(distances, 5);
        }
        return Codes(*fixed_literals_, *fixed_distances_);
    }

    bool Dynamic() {
        uint32_t hlit, hdist, hclen;
        if (!Take(5, hlit) || !Take(5, hdist) || !Take(4, hclen)) return false;
        const uint32_t literal_count = hlit + 257, distance_count = hdist + 1;
        // The 5-bit fields reach 288 and 32, more than the lengths array below has room for.
        if (literal_count > kMaxLiteralCodes || distance_count > kDistanceCodes) {
            return Fail(InflateStatus::damaged);
        }
        std::array<uint8_t, kCodeLengthCodes> code_lengths{};
        for (uint32_t i = 0; i < hclen + 4; ++i) {
            uint32_t length;
            if (!Take(3, length)) return false;
            code_lengths[kCodeLengthOrder[i]] = static_cast<uint8_t>(length);
        }
        HuffmanTable length_code;
        if (!Usable(length_code.Assign(code_lengths, 7), length_code)) {
            return Fail(InflateStatus::damaged);
        }

        std::array<uint8_t, kMaxLiteralCodes + kDistanceCodes> lengths{};
        const uint32_t total = literal_count + distance_count;
        // Literal and distance lengths form one run, so a repeat may cross from the first set to
        // the second.
        for (uint32_t i = 0; i < total;) {
            int symbol;
            if (!Decode(length_code, symbol)) return false;
            if (symbol < 16) {
                lengths[i++] = static_cast<uint8_t>(symbol);
                continue;
            }
            uint32_t repeat, extra;
            uint8_t value = 0;
            if (symbol == 16) {
                if (i == 0) return Fail(InflateStatus::damaged);
                value = lengths[i - 1];
                if (!Take(2, extra)) return false;
                repeat = 3 + extra;
            } else if (symbol == 17) {
                if (!Take(3, extra)) return false;
                repeat = 3 + extra;
            } else {
                if (!Take(7, extra)) return false;
                repeat = 11 + extra;
            }
            if (i + repeat > total) return Fail(InflateStatus::damaged);
            while (repeat-- > 0) lengths[i++] = value;
        }
        // Without a code for the end symbol, Codes would have no way to finish the block.
        if (lengths[kEndOfBlock] == 0) return Fail(InflateStatus::damaged);

        HuffmanTable literals, distances;
        auto literal_lengths = std::span(lengths.data(), literal_count);
        auto distance_lengths = std::span(lengths.data() + literal_count, distance_count);
        if (!Usable(literals.Assign(literal_lengths, 9), literals)) {
            return Fail(InflateStatus::damaged);
        }
        HuffmanTable::Build built = distances.Assign(distance_lengths, 6);
        // A block of literals only may declare no distance code at all.
        if (built != HuffmanTable::Build::empty && !Usable(built, distances)) {
            return Fail(InflateStatus::damaged);
        }
        return Codes(literals, distances);
    }

    // An incomplete set passes when its longest code is one bit, that is, with a single used
    // symbol; the other bit value then decodes as damaged.
    static bool Usable(HuffmanTable::Build built, const HuffmanTable& table) {
        return built == HuffmanTable::Build::complete ||
               (built == HuffmanTable::Build::incomplete && table.OneBitCode());
    }

    bool Decode(const HuffmanTable& table, int& symbol) {
        // The root bits are dropped before the sub-table lookup, whose entry counts just the bits
        // beyond them: with 9 root bits, an 11-bit code drops 9 and then 2.
        const HuffmanTable::Entry* entry = &table.At(in_.Peek(table.RootBits()));
        if (entry->kind == HuffmanTable::Kind::link) {
            if (!in_.Drop(table.RootBits())) return Fail(InflateStatus::truncated);
            entry = &table.At(entry->value + in_.Peek(entry->bits));
        }
        if (entry->kind != HuffmanTable::Kind::symbol) return Fail(InflateStatus::damaged);
        if (!in_.Drop(entry->bits)) return Fail(InflateStatus::truncated);
        symbol = entry->value;
        return true;
    }

    bool Codes(const HuffmanTable& literals, const HuffmanTable& distances) {
        for (;;) {
            int symbol;
            if (!Decode(literals, symbol)) return false;
            if (symbol < kEndOfBlock) {
                if (!Put(static_cast<uint8_t>(symbol))) return false;
                continue;
            }
            if (symbol == kEndOfBlock) return true;
            // From here the symbol is an index from 0; the fixed table also has codes for 286 and
            // 287, which become 29 and 30 and are refused.
            symbol -= kEndOfBlock + 1;
            if (symbol >= static_cast<int>(kLengthBase.size())) {
                return Fail(InflateStatus::damaged);
            }
            uint32_t extra;
            if (!Take(kLengthExtra[symbol], extra)) return false;
            uint32_t length = kLengthBase[symbol] + extra;
            int distance_symbol;
            // In an empty distance table both entries are invalid, so a match in such a block ends
            // here as damaged.
            if (!Decode(distances, distance_symbol)) return false;
            if (distance_symbol >= kDistanceCodes) return Fail(InflateStatus::damaged);
            if (!Take(kDistanceExtra[distance_symbol], extra)) return false;
            if (!CopyMatch(length, kDistanceBase[distance_symbol] + extra)) return false;
        }
    }

    BitReader in_;
    InflateSink& sink_;
    InflateStatus status_ = InflateStatus::ok;
    std::array<uint8_t, kWindowSize> window_{};
    size_t window_pos_ = 0;
    uint64_t total_out_ = 0;
    std::optional<HuffmanTable> fixed_literals_, fixed_distances_;
};

}  // namespace

// The Decoder, with its 32 KB window, lives on the stack for this one call, so calls share no
// decoding state.
InflateStatus Inflate(InflateSource& source, InflateSink& sink) {
    return Decoder(source, sink).Run();
}

}  // namespace installer
