/*
 * Checks the inflate decoder and the running CRC against zlib and against streams written bit by
 * bit. Decode joins a block-wise source and a collecting sink around one Inflate call, and gives
 * back both the status and whatever was written. Valid input comes from ZlibDeflate as raw deflate
 * data, while damaged input is spelled out with BitWriter. All random data comes from fixed seeds,
 * so a failure repeats on the next run.
 */
#include "installer/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "installer/crc32.h"

namespace installer {
namespace {

using Bytes = std::vector<uint8_t>;

// Hands the input over in blocks of a chosen size, to cross every refill boundary.
class BlockSource : public InflateSource {
  public:
    // With block 7 and 16 bytes of data, the calls give 7, 7, 2 and then 0 bytes; once the data is
    // used up, each further call gives an empty span. A block of 0 would give empty spans from the
    // start.
    BlockSource(const Bytes& data, size_t block) : data_(data), block_(block) {}
    std::span<const uint8_t> NextBlock() override {
        size_t n = std::min(block_, data_.size() - at_);
        auto span = std::span(data_.data() + at_, n);
        at_ += n;
        return span;
    }

  private:
    // Held by reference and not copied, so the vector must outlive the source.
    const Bytes& data_;
    size_t block_;
    size_t at_ = 0;
};

class CollectSink : public InflateSink {
  public:
    bool Write(std::span<const uint8_t> bytes) override {
        out.insert(out.end(), bytes.begin(), bytes.end());
        return true;
    }
    Bytes out;
};

// The output is handed over whatever the status, so that the tests of failing input can also look
// at what was written before the failure.
InflateStatus Decode(const Bytes& input, Bytes& output, size_t block = 32768) {
    BlockSource source(input, block);
    CollectSink sink;
    InflateStatus status = Inflate(source, sink);
    output = sink.out;
    return status;
}

Bytes ZlibDeflate(const Bytes& data, int level, int strategy) {
    z_stream stream{};
    // Negative window bits make zlib write raw deflate data with a 32 KB window and without its
    // own header and checksum, so the first byte already holds block bits.
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, -15, 9, strategy), Z_OK);
    // A single deflate call with Z_FINISH reaches Z_STREAM_END only if the whole result fits, so
    // the buffer is sized by deflateBound first and cut to total_out afterwards.
    Bytes out(deflateBound(&stream, data.size()) + 64);
    stream.next_in = const_cast<uint8_t*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

Bytes Text(size_t size) {
    static const std::string kWords[] = {"dame ", "pion ", "prise ", "coup ", "case ", "rafle\n"};
    std::mt19937 random(7);
    Bytes out;
    while (out.size() < size) {
        for (char c : kWords[random() % 6]) out.push_back(static_cast<uint8_t>(c));
    }
    // The last word may run past the wanted size and is cut, so the length is exact.
    out.resize(size);
    return out;
}

Bytes Noise(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes out(size);
    for (auto& b : out) b = static_cast<uint8_t>(random());
    return out;
}

// Text far apart repeated, so matches reach back the whole window across its wrap.
Bytes FarRepeats() {
    // Block i+1 starts 20000 + 12000 + i bytes after block i, so equal bytes lie 32000 to 32010
    // apart, just inside the 32768-byte window. The fillers use seeds 4 to 15 and the block seed
    // 3, so filler and block differ.
    Bytes block = Noise(20000, 3), out;
    for (int i = 0; i < 12; ++i) {
        out.insert(out.end(), block.begin(), block.end());
        Bytes filler = Noise(12000 + i, 4 + i);
        out.insert(out.end(), filler.begin(), filler.end());
    }
    return out;
}

// Bits least significant first, Huffman codes most significant bit first (RFC 1951).
class BitWriter {
  public:
    // Bits(1, 2) puts out 1 and then 0, which is how a header says block type 1.
    void Bits(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) Push((value >> i) & 1);
    }
    // Code(1, 5) puts out 0, 0, 0, 0, 1. Extra bits of a symbol are plain numbers and go through
    // Bits instead.
    void Code(uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) Push((code >> i) & 1);
    }
    // Fixed code of a literal/length symbol.
    void Fixed(int symbol) {
        // For example 'a' (97) becomes 0x91 in 8 bits, 256 becomes 0 in 7 bits and 286 becomes
        // 0xC6 in 8 bits. Extra bits are left to the caller; lengths 257 to 264 have none.
        if (symbol < 144)
            Code(0x30 + symbol, 8);
        else if (symbol < 256)
            Code(0x190 + symbol - 144, 9);
        else if (symbol < 280)
            Code(symbol - 256, 7);
        else
            Code(0xC0 + symbol - 280, 8);
    }
    Bytes Done() { return bytes_; }

  private:
    void Push(uint32_t bit) {
        // A byte is added as zero when its first bit arrives, so the unused high bits of the last
        // byte stay 0.
        if (used_ == 0) bytes_.push_back(0);
        bytes_.back() |= static_cast<uint8_t>(bit << used_);
        used_ = (used_ + 1) % 8;
    }
    Bytes bytes_;
    int used_ = 0;
};

// Bit 0 is the final-block flag and bits 1 and 2 are the type: 0x03 gives type 1. The stream must
// not be empty.
int FirstBlockType(const Bytes& deflated) {
    return (deflated[0] >> 1) & 3;
}

TEST(Crc32, MatchesTheCheckValueAndZlib) {
    const std::string check = "123456789";
    // UpdateCrc returns the running value without the closing inversion, so it can be fed to the
    // next call; the caller inverts it at the end, as the split at byte 333 below shows.
    EXPECT_EQ(~UpdateCrc(kCrcStart, reinterpret_cast<const uint8_t*>(check.data()), check.size()),
              0xCBF43926u);
    Bytes noise = Noise(100000, 1);
    uint32_t split = UpdateCrc(kCrcStart, noise.data(), 333);
    split = UpdateCrc(split, noise.data() + 333, noise.size() - 333);
    EXPECT_EQ(~split, crc32(0, noise.data(), static_cast<uInt>(noise.size())));
}

struct ZlibCase {
    const char* name;
    Bytes data;
    // A block_type of -1 leaves zlib's choice of type unchecked.
    int level, strategy, block_type;
};

TEST(Inflate, DecodesWhatZlibMakesInEveryBlockType) {
    const std::vector<ZlibCase> cases = {
        {"stored", Text(70000), 0, Z_DEFAULT_STRATEGY, 0},
        {"fixed", Text(50000), 6, Z_FIXED, 1},
        {"dynamic", Text(50000), 9, Z_DEFAULT_STRATEGY, 2},
        {"dynamic, far matches", FarRepeats(), 9, Z_DEFAULT_STRATEGY, 2},
        {"fixed, overlapping runs", Bytes(100000, 'x'), 6, Z_FIXED, 1},
        {"dynamic, runs", Bytes(100000, 'x'), 6, Z_DEFAULT_STRATEGY, 2},
        {"noise", Noise(40000, 2), 6, Z_DEFAULT_STRATEGY, -1},
        {"literals only", Text(3000), 6, Z_HUFFMAN_ONLY, 2},
        {"empty", Bytes(), 6, Z_DEFAULT_STRATEGY, 1},
        {"one byte", Bytes(1, 'a'), 6, Z_DEFAULT_STRATEGY, 1},
    };
    for (const ZlibCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes deflated = ZlibDeflate(c.data, c.level, c.strategy);
        if (c.block_type >= 0) {
            EXPECT_EQ(FirstBlockType(deflated), c.block_type);
        }
        // The whole input in few blocks, then one byte per refill, then 7 bytes, so that refills
        // fall at changing places within codes and stored data.
        for (size_t block : {size_t{32768}, size_t{1}, size_t{7}}) {
            Bytes out;
            EXPECT_EQ(Decode(deflated, out, block), InflateStatus::ok);
            EXPECT_TRUE(out == c.data);
        }
    }
}

TEST(Inflate, EveryCutOfAStreamFails) {
    Bytes data = Text(5000);
    for (int level : {0, 6}) {
        for (int strategy : {Z_FIXED, Z_DEFAULT_STRATEGY}) {
            Bytes deflated = ZlibDeflate(data, level, strategy);
            // Cut 0 is the empty input and the last cut drops a single byte. Even that byte holds
            // stored data or part of the end-of-block code, so no cut leaves a complete stream.
            for (size_t cut = 0; cut < deflated.size(); ++cut) {
                Bytes input(deflated.begin(), deflated.begin() + static_cast<long>(cut)), out;
                InflateStatus status = Decode(input, out);
                EXPECT_NE(status, InflateStatus::ok) << "cut at " << cut;
                EXPECT_LE(out.size(), data.size());
            }
        }
    }
}

// Writes the final flag and type 1 before the symbols. No end code is added, so a block that
// should end needs 256 in its list.
Bytes FixedBlock(const std::vector<int>& symbols_and_bits) {
    BitWriter w;
    w.Bits(1, 1);
    w.Bits(1, 2);
    for (int s : symbols_and_bits) w.Fixed(s);
    return w.Done();
}

TEST(Inflate, RefusesDamagedBlocks) {
    struct Case {
        const char* name;
        Bytes input;
        InflateStatus expected;
    };
    BitWriter reserved;
    reserved.Bits(1, 1);
    reserved.Bits(3, 2);
    BitWriter bad_nlen;
    bad_nlen.Bits(1, 1);
    bad_nlen.Bits(0, 2);
    // Five zero bits fill up the byte after the three header bits, because the stored length
    // starts on a byte border. The complement of length 3 would be 0xFFFC.
    bad_nlen.Bits(0, 5);
    bad_nlen.Bits(3, 16);
    bad_nlen.Bits(0x1234, 16);
    // Literal 'a', then a match of length 3 at distance 2: one byte before the output starts.
    BitWriter too_far;
    too_far.Bits(1, 1);
    too_far.Bits(1, 2);
    too_far.Fixed('a');
    too_far.Fixed(257);
    // Distances in a fixed block are 5-bit codes; code 1 stands for distance 2 and has no extra
    // bits.
    too_far.Code(1, 5);
    too_far.Fixed(256);
    // HLIT of 30 declares 287 literal/length codes, more than the format has.
    BitWriter too_many_codes;
    too_many_codes.Bits(1, 1);
    too_many_codes.Bits(2, 2);
    too_many_codes.Bits(30, 5);
    too_many_codes.Bits(0, 5);
    too_many_codes.Bits(0, 4);
    // Code-length code with every length 1: over-subscribed.
    BitWriter over_subscribed;
    over_subscribed.Bits(1, 1);
    over_subscribed.Bits(2, 2);
    over_subscribed.Bits(0, 5);
    over_subscribed.Bits(0, 5);
    // 15 + 4 declares all 19 code lengths, though only two codes of length 1 can exist.
    over_subscribed.Bits(15, 4);
    for (int i = 0; i < 19; ++i) over_subscribed.Bits(1, 3);
    // Code lengths 1 and 1 for symbols 16 and 0 (complete), then symbol 16 first: nothing to
    // repeat.
    BitWriter repeat_first;
    repeat_first.Bits(1, 1);
    repeat_first.Bits(2, 2);
    repeat_first.Bits(0, 5);
    repeat_first.Bits(0, 5);
    repeat_first.Bits(0, 4);
    repeat_first.Bits(1, 3);  // 16
    repeat_first.Bits(0, 3);  // 17
    repeat_first.Bits(0, 3);  // 18
    repeat_first.Bits(1, 3);  // 0
    repeat_first.Code(1, 1);  // symbol 16 (code 1; symbol 0 has code 0)
    // The two extra bits of symbol 16 ask for 3 + 0 repeats, so the stream does not simply run out
    // at this point.
    repeat_first.Bits(0, 2);

    // Damaged means bits that break the format, truncated means input that ends too early. Byte
    // 0x03 is a final fixed block followed by five zero bits, two short of the 7-bit end code.
    const std::vector<Case> cases = {
        {"reserved block type", reserved.Done(), InflateStatus::damaged},
        {"stored length without its complement", bad_nlen.Done(), InflateStatus::damaged},
        {"distance before the start", too_far.Done(), InflateStatus::damaged},
        {"literal/length code 286", FixedBlock({'a', 286}), InflateStatus::damaged},
        {"too many literal/length codes", too_many_codes.Done(), InflateStatus::damaged},
        {"over-subscribed code lengths", over_subscribed.Done(), InflateStatus::damaged},
        {"repeat with nothing before it", repeat_first.Done(), InflateStatus::damaged},
        {"final fixed block with no end", Bytes{0x03}, InflateStatus::truncated},
        {"nothing at all", Bytes{}, InflateStatus::truncated},
    };
    for (const Case& c : cases) {
        Bytes out;
        EXPECT_EQ(Decode(c.input, out), c.expected) << c.name;
    }
}

TEST(Inflate, TwoFixedBlocksAndAMatchFromTheFirst) {
    BitWriter w;
    w.Bits(0, 1);
    w.Bits(1, 2);
    for (char c : std::string("ab")) w.Fixed(c);
    w.Fixed(256);
    w.Bits(1, 1);
    w.Bits(1, 2);
    // The second block follows the first without byte alignment. Its match copies 4 bytes from 2
    // back, so it starts in the output of the first block and goes on over bytes that it has just
    // written itself.
    w.Fixed(258);  // length 4
    w.Code(1, 5);  // distance 2
    w.Fixed(256);
    Bytes out;
    ASSERT_EQ(Decode(w.Done(), out), InflateStatus::ok);
    EXPECT_EQ(std::string(out.begin(), out.end()), "ababab");
}

TEST(Inflate, RandomInputEndsWithoutOverrunningItsOutput) {
    std::mt19937 random(11);
    Bytes valid = ZlibDeflate(Text(20000), 9, Z_DEFAULT_STRATEGY);
    for (int round = 0; round < 3000; ++round) {
        Bytes input = round % 2 ? Noise(1 + random() % 300, round) : valid;
        if (round % 2 == 0) {
            for (int flips = 0; flips < 3; ++flips) {
                // The mask runs from 1 to 255 and is never 0, so each step really changes its
                // byte.
                input[random() % input.size()] ^= static_cast<uint8_t>(1 + random() % 255);
            }
        }
        Bytes out;
        // The status is ignored, since changed or random bytes may happen to form a valid stream;
        // what counts is that decoding ends and its output stays bounded.
        Decode(input, out);
        // A block can at most emit 258 bytes per input bit.
        EXPECT_LE(out.size(), input.size() * 8 * 258 + 65535 * 8);
    }
}

}  // namespace
}  // namespace installer
