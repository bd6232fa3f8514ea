// The archive's DEFLATE decoder against zlib: the input decoded as raw DEFLATE by both must give
// the same bytes as far as both go, the same verdict on a stream zlib completes, and the input
// compressed by zlib must decode back to itself.
#include <zlib.h>

#include <cstdlib>
#include <vector>

#include "installer/inflate.h"

namespace {

// Output beyond this is refused by both decoders' sinks; a few kilobytes of input can reach
// it, and decoding more would only slow the search down.
constexpr size_t kOutputCap = size_t{1} << 18;

class Source : public installer::InflateSource {
  public:
    Source(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    std::span<const uint8_t> NextBlock() override {
        // Small blocks, so codes run across block ends.
        const size_t n = std::min<size_t>(size_ - given_, 7);
        std::span<const uint8_t> block(data_ + given_, n);
        given_ += n;
        return block;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t given_ = 0;
};

class Sink : public installer::InflateSink {
  public:
    bool Write(std::span<const uint8_t> bytes) override {
        if (out.size() + bytes.size() > kOutputCap) return false;
        out.insert(out.end(), bytes.begin(), bytes.end());
        return true;
    }
    std::vector<uint8_t> out;
};

installer::InflateStatus Decode(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    Source source(data, size);
    Sink sink;
    const installer::InflateStatus status = installer::Inflate(source, sink);
    out = std::move(sink.out);
    return status;
}

// zlib's raw decoding: Z_STREAM_END for a complete stream, else where it stopped and why.
int ZlibDecode(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) std::abort();
    out.resize(kOutputCap);
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    out.resize(out.size() - z.avail_out);
    inflateEnd(&z);
    return result;
}

void CompareWithZlib(const uint8_t* data, size_t size) {
    std::vector<uint8_t> ours, theirs;
    const installer::InflateStatus status = Decode(data, size, ours);
    const int result = ZlibDecode(data, size, theirs);
    const size_t common = std::min(ours.size(), theirs.size());
    if (!std::equal(ours.begin(), ours.begin() + common, theirs.begin())) std::abort();
    if (result == Z_STREAM_END && theirs.size() < kOutputCap) {
        if (status != installer::InflateStatus::ok || ours != theirs) std::abort();
    }
    // A stream that zlib finds cut short is never complete for us either.
    if (result == Z_BUF_ERROR && theirs.size() < kOutputCap &&
        status == installer::InflateStatus::ok)
        std::abort();
}

void RoundTrip(const uint8_t* data, size_t size) {
    if (size < 2) return;
    const int level = data[0] % 10;
    const int strategy = data[1] % 5;  // default, filtered, Huffman only, RLE, fixed
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy) != Z_OK) std::abort();
    std::vector<uint8_t> packed(deflateBound(&z, static_cast<uLong>(size)));
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
    packed.resize(packed.size() - z.avail_out);
    deflateEnd(&z);
    std::vector<uint8_t> out;
    if (Decode(packed.data(), packed.size(), out) != installer::InflateStatus::ok) std::abort();
    if (out != std::vector<uint8_t>(data, data + size)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CompareWithZlib(data, size);
    RoundTrip(data, size);
    return 0;
}
