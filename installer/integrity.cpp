/*
 * Turns the stored ID back into text and compares its number with a sum over the package's texts;
 * CheckId decodes first and tests afterwards.
 */
#include "installer/integrity.h"

#include <stdexcept>

#include "installer/ins_file.h"

namespace installer {

std::string DecodeStoredValue(const std::string& text) {
    std::string decoded;
    size_t divisor = 0;
    for (size_t start = 0; start + 1 < text.size(); start += 4) {
        const std::string group = text.substr(start, 4);
        int32_t value;
        if (!ParseInteger("$" + group, value)) {
            throw std::runtime_error("'$" + group + "' is not a valid integer value");
        }
        // With the first divisor, 37, the group "0715" is 1813, and 1813 / 37 = 49, the character
        // '1'.
        decoded += static_cast<char>((value / kIdDivisors[divisor]) & 0xFF);
        divisor = (divisor + 1) % kIdDivisors.size();
    }
    return decoded;
}

int32_t PackageTextSum(const std::string& name, const std::string& title,
                       const std::string& copyright) {
    uint32_t sum = 0;
    for (const std::string* text : {&name, &title, &copyright}) {
        // Reading bytes as unsigned keeps accented letters from lowering the sum. "A", "B" and ""
        // give 65 + 1 + 66 + 1 + 0 = 133.
        for (unsigned char c : *text) sum += c;
        sum += static_cast<uint32_t>(text->size());
    }
    return static_cast<int32_t>(sum);
}

bool IdMatches(int32_t value, int32_t text_sum) {
    if (value > kIdOffset) {
        return value == static_cast<int32_t>(static_cast<uint32_t>(text_sum) + kIdOffset);
    }
    return value == text_sum;
}

}  // namespace installer
