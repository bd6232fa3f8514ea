/*
 * Turns a list of code lengths into a lookup table that yields a symbol in one or two steps.
 * Assign counts the lengths, rejects sets with too many codes, gives out canonical codes in symbol
 * order and bit-reverses them. Sub-tables are sized and appended before the entries are filled,
 * since filling needs their start and width.
 */
#include "installer/huffman_table.h"

#include <algorithm>
#include <array>

namespace installer {

namespace {

// Codes are numbered from their first bit down but looked up from the low bit up: 110 (6) becomes
// 011 (3).
uint32_t Reverse(uint32_t code, int length) {
    uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) {
        reversed = (reversed << 1) | (code & 1);
        code >>= 1;
    }
    return reversed;
}

}  // namespace

HuffmanTable::Build HuffmanTable::Assign(std::span<const uint8_t> lengths, int root_bits) {
    std::array<int, kMaxCodeBits + 1> count{};
    max_length_ = 0;
    for (uint8_t length : lengths) {
        if (length > kMaxCodeBits) return Build::over_subscribed;
        ++count[length];
        max_length_ = std::max<int>(max_length_, length);
    }
    // Unused symbols take no code; left in, their number would shift the first code of length 1.
    count[0] = 0;
    root_bits_ = std::max(1, std::min(root_bits, max_length_));
    entries_.assign(size_t{1} << root_bits_, Entry{});
    if (max_length_ == 0) return Build::empty;

    int left = 1;
    for (int length = 1; length <= kMaxCodeBits; ++length) {
        // left is the number of codes of this length still free: lengths 1, 2, 2 give 1, then 0, a
        // complete set.
        left = (left << 1) - count[length];
        if (left < 0) return Build::over_subscribed;
    }

    std::array<uint32_t, kMaxCodeBits + 2> next_code{};
    uint32_t code = 0;
    for (int length = 1; length <= kMaxCodeBits; ++length) {
        // Lengths 2, 1, 3, 3 give first codes 0, 2 and 6, so the symbols get 10, 0, 110 and 111.
        code = (code + count[length - 1]) << 1;
        next_code[length] = code;
    }
    std::vector<uint32_t> reversed(lengths.size());
    for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        int length = lengths[symbol];
        if (length > 0) reversed[symbol] = Reverse(next_code[length]++, length);
    }

    // Each first-level slot of a long code gets one sub-table, as wide as its longest code.
    const uint32_t root_mask = (1u << root_bits_) - 1;
    std::vector<uint8_t> sub_bits(entries_.size(), 0);
    for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        int extra = lengths[symbol] - root_bits_;
        if (extra > 0) {
            uint8_t& width = sub_bits[reversed[symbol] & root_mask];
            width = std::max<uint8_t>(width, static_cast<uint8_t>(extra));
        }
    }
    for (size_t slot = 0; slot < sub_bits.size(); ++slot) {
        if (sub_bits[slot] == 0) continue;
        entries_[slot] = Entry{static_cast<uint16_t>(entries_.size()), sub_bits[slot], Kind::link};
        entries_.resize(entries_.size() + (size_t{1} << sub_bits[slot]));
    }

    for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        int length = lengths[symbol];
        if (length == 0) continue;
        uint32_t bits = reversed[symbol];
        if (length <= root_bits_) {
            // Every index whose low bits are the code gets the same entry: with 9 root bits, a
            // 7-bit code fills 4 slots.
            for (uint32_t i = bits; i <= root_mask; i += 1u << length) {
                entries_[i] = Entry{static_cast<uint16_t>(symbol), static_cast<uint8_t>(length),
                                    Kind::symbol};
            }
            continue;
        }
        const Entry& link = entries_[bits & root_mask];
        int extra = length - root_bits_;
        for (uint32_t i = bits >> root_bits_; i < (1u << link.bits); i += 1u << extra) {
            entries_[link.value + i] =
                Entry{static_cast<uint16_t>(symbol), static_cast<uint8_t>(extra), Kind::symbol};
        }
    }
    return left > 0 ? Build::incomplete : Build::complete;
}

}  // namespace installer
