#pragma once
// Decoder for raw DEFLATE data (RFC 1951): stored, fixed and dynamic blocks.
#include <cstdint>
#include <span>

namespace installer {

// Supplies the compressed bytes in blocks; an empty block means the input has ended (or
// failed: the owner of the source knows which).
class InflateSource {
  public:
    virtual ~InflateSource() = default;
    virtual std::span<const uint8_t> NextBlock() = 0;
};

// Receives the decoded bytes in blocks of at most one window (32768 bytes).
class InflateSink {
  public:
    virtual ~InflateSink() = default;
    virtual bool Write(std::span<const uint8_t> bytes) = 0;
};

enum class InflateStatus {
    ok,
    truncated,      // the input ended before the final block did
    damaged,        // an invalid code, table, block type, length or distance
    output_failed,  // the sink refused a block
};

// Decodes blocks until the final one ends. Nothing is read past the input that a code needs,
// nothing is copied from before the start of the output, and every byte decoded before a
// failure has been handed to the sink (the caller decides what to keep).
InflateStatus Inflate(InflateSource& source, InflateSink& sink);

}  // namespace installer
