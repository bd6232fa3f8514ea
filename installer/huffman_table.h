#pragma once
// Decoding tables for the canonical Huffman codes of DEFLATE (RFC 1951, 3.2.2). Input bits
// come least significant first, so the tables are indexed by bit-reversed codes: a first-level
// table of `root_bits` bits, and sub-tables for the codes that are longer.
#include <cstdint>
#include <span>
#include <vector>

namespace installer {

inline constexpr int kMaxCodeBits = 15;

class HuffmanTable {
  public:
    enum class Build { complete, incomplete, over_subscribed, empty };
    enum class Kind : uint8_t { invalid, symbol, link };
    struct Entry {
        uint16_t value = 0;  // the symbol, or the first entry of a sub-table
        uint8_t bits = 0;    // bits the code takes at this level, or the sub-table's width
        Kind kind = Kind::invalid;
    };

    // Builds the table from one code length per symbol (0: symbol unused). Codes left unused
    // by an incomplete or empty set look up as invalid entries.
    Build Assign(std::span<const uint8_t> lengths, int root_bits);

    // True when the longest code has one bit: a single code of one bit counts as complete.
    bool OneBitCode() const { return max_length_ == 1; }
    int RootBits() const { return root_bits_; }
    const Entry& At(uint32_t index) const { return entries_[index]; }

  private:
    std::vector<Entry> entries_;
    int root_bits_ = 0;
    int max_length_ = 0;
};

}  // namespace installer
