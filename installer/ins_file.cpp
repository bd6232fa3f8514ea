/*
 * Keeps a text file of bracketed sections and key=value lines as a plain vector of lines, and
 * answers every read by scanning that vector again from the section's header. FindHeader and
 * FindKey return the first match, so of duplicate headers or keys the earlier one counts. Writes
 * change only the vector and set modified_; the disk is untouched until Save. The integer parsers
 * work without a store, and DecodeStoredValue uses them too.
 */
#include "installer/ins_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "installer/safe_write.h"

namespace installer {

namespace {

// Any line that begins with '[' ends the section before it, even one without a closing bracket;
// FindHeader is stricter and compares the whole line.
bool IsHeader(const std::string& line) {
    return !line.empty() && line[0] == '[';
}

// The '=' must follow the key directly, so "Name =x" does not match "Name". The size test comes
// first because it guards the index into the line. Callers lower the key once, before their loop.
bool MatchesKey(const std::string& line, const std::string& lowered_key) {
    if (line.size() <= lowered_key.size() || line[lowered_key.size()] != '=') return false;
    return LowerAscii(line.substr(0, lowered_key.size())) == lowered_key;
}

}  // namespace

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && LowerAscii(a) == LowerAscii(b);
}

bool ParseInteger64(const std::string& text, int64_t& value) {
    std::string digits = text;
    const bool hexadecimal = !digits.empty() && digits[0] == '$';
    const bool negative = !hexadecimal && !digits.empty() && digits[0] == '-';
    if (hexadecimal || negative || (!digits.empty() && digits[0] == '+')) digits.erase(0, 1);
    // The digit limits keep the loop below from overflowing: 18 decimal digits stay under 10^18,
    // and 16 hexadecimal digits fill exactly 64 bits. Leading zeros count towards the limit.
    if (digits.empty() || digits.size() > (hexadecimal ? 16u : 18u)) return false;
    uint64_t number = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (hexadecimal && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (hexadecimal && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return false;
        }
        number = number * (hexadecimal ? 16 : 10) + static_cast<uint64_t>(digit);
    }
    // Hexadecimal texts name the bit pattern, so $FFFFFFFF reads as 4294967295 here and as
    // -1 in the 32-bit reading.
    value = negative ? -static_cast<int64_t>(number) : static_cast<int64_t>(number);
    return true;
}

bool ParseInteger(const std::string& text, int32_t& value) {
    int64_t number;
    if (!ParseInteger64(text, number)) return false;
    // A 16-digit text with its top bit set arrives here as a negative number and is refused, as is
    // $100000000; $80000000 passes and becomes -2147483648.
    if (!text.empty() && text[0] == '$') {
        if (number < 0 || number > 0xFFFFFFFFLL) return false;
        value = static_cast<int32_t>(static_cast<uint32_t>(number));
        return true;
    }
    if (number < INT32_MIN || number > INT32_MAX) return false;
    value = static_cast<int32_t>(number);
    return true;
}

TInsFile::TInsFile(std::filesystem::path file_name) : file_name_(std::move(file_name)) {
    std::error_code error;
    if (!std::filesystem::exists(file_name_, error)) return;
    std::ifstream in(file_name_, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open file " + file_name_.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("Cannot read file " + file_name_.string());
    // The text ends at the first NUL byte; when there is none, find gives npos and substr keeps
    // everything.
    bytes = bytes.substr(0, bytes.find('\0'));
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines_.push_back(line);
            line.clear();
            // CR LF counts as one line end. Taken as two, it would put an empty line after each
            // entry, and WriteString treats an empty line as the end of a section.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines_.push_back(line);
}

long TInsFile::FindHeader(const std::string& section) const {
    const std::string header = "[" + section + "]";
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (SameTextIgnoringCase(lines_[i], header)) return static_cast<long>(i);
    }
    return -1;
}

long TInsFile::FindKey(const std::string& section, const std::string& key) const {
    long header = FindHeader(section);
    if (header < 0) return -1;
    const std::string lowered = LowerAscii(key);
    // Unlike WriteString, a lookup passes over empty lines and stops only at the next header.
    for (size_t i = header + 1; i < lines_.size(); ++i) {
        if (IsHeader(lines_[i])) break;
        if (MatchesKey(lines_[i], lowered)) return static_cast<long>(i);
    }
    return -1;
}

std::string TInsFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& default_value) const {
    long line = FindKey(section, key);
    if (line < 0) return default_value;
    // FindKey has established that '=' follows the key, so the offset is within the line. "Name="
    // gives an empty text, not the default.
    return lines_[line].substr(key.size() + 1);
}

bool TInsFile::ReadBool(const std::string& section, const std::string& key,
                        bool default_value) const {
    long line = FindKey(section, key);
    if (line < 0) return default_value;
    // Only the exact text "0" is false; an empty value or "false" reads as true.
    return lines_[line].substr(key.size() + 1) != "0";
}

int32_t TInsFile::ReadInteger(const std::string& section, const std::string& key,
                              int32_t default_value) const {
    long line = FindKey(section, key);
    int32_t value;
    if (line < 0 || !ParseInteger(lines_[line].substr(key.size() + 1), value)) {
        return default_value;
    }
    return value;
}

void TInsFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    const std::string entry = key + "=" + value;
    modified_ = true;
    long header = FindHeader(section);
    if (header < 0) {
        // The empty line separates the new section from the one before it; an empty store needs
        // none.
        if (!lines_.empty()) lines_.emplace_back();
        lines_.push_back("[" + section + "]");
        lines_.push_back(entry);
        return;
    }
    // A write takes the first empty line as the end of its section, so entries that the
    // store itself adds stay in one block before the blank line that separates sections.
    const std::string lowered = LowerAscii(key);
    size_t i = header + 1;
    for (; i < lines_.size(); ++i) {
        if (lines_[i].empty() || IsHeader(lines_[i])) break;
        if (MatchesKey(lines_[i], lowered)) {
            lines_[i] = entry;
            return;
        }
    }
    // The new entry lands before the empty line, the next header or the end of the file. If the
    // same key also stands after that empty line, reads find this one first.
    lines_.insert(lines_.begin() + static_cast<long>(i), entry);
}

void TInsFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

std::vector<std::string> TInsFile::ReadSectionValues(const std::string& section) const {
    std::vector<std::string> values;
    long header = FindHeader(section);
    if (header < 0) return values;
    for (size_t i = header + 1; i < lines_.size(); ++i) {
        if (IsHeader(lines_[i])) break;
        if (lines_[i].find('=') != std::string::npos) values.push_back(lines_[i]);
    }
    return values;
}

std::vector<std::string> TInsFile::ReadSection(const std::string& section) const {
    std::vector<std::string> keys = ReadSectionValues(section);
    // ReadSectionValues returns only lines that contain '='. The erase depends on that, since a
    // position of npos would throw.
    for (std::string& line : keys) line.erase(line.find('='));
    return keys;
}

// The mark is cleared only after the write has returned, so a write that throws leaves the changes
// pending for another call.
void TInsFile::Save() {
    if (!modified_) return;
    std::string bytes;
    for (const std::string& line : lines_) bytes += line + "\r\n";
    WriteFileReplacing(file_name_, bytes);
    modified_ = false;
}

}  // namespace installer
