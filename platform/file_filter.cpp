/*
 * Reads the dialogs' filter strings, tests file names against their masks and rewrites a filter
 * for the toolkit's chooser. toolkit_filter builds on parse_filter, so both drop the same entries,
 * while entry_matches reaches the recursive matches_from through mask_matches. Nothing here
 * touches the disk or keeps state between calls.
 */
#include "platform/file_filter.h"

#include <cctype>
#include <filesystem>
#include <sstream>

namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Compares the mask from `m` with the name from `n`; both must be used up together. A '*' tries
// every possible rest of the name, the empty one included, so a final '*' may stand for nothing.
// With "*.dam" and "a.dam", k = 0 fails on 'a' against '.', and k = 1 matches to the end. The dot
// is an ordinary letter: "*.*" does not match "README".
bool matches_from(const std::string& mask, size_t m, const std::string& name, size_t n) {
    while (m < mask.size()) {
        if (mask[m] == '*') {
            for (size_t k = n; k <= name.size(); ++k)
                if (matches_from(mask, m + 1, name, k)) return true;
            return false;
        }
        if (n == name.size()) return false;
        if (mask[m] != '?' && std::tolower(static_cast<unsigned char>(mask[m])) !=
                                  std::tolower(static_cast<unsigned char>(name[n])))
            return false;
        ++m;
        ++n;
    }
    return n == name.size();
}

// "*.DAM" becomes "*.[dD][aA][mM]": the chooser compares letters with their case.
std::string caseless_mask(const std::string& mask) {
    std::string out;
    for (char c : mask) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            out += '[';
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::vector<FilterEntry> parse_filter(const std::string& filter) {
    std::vector<std::string> fields;
    std::stringstream in(filter);
    for (std::string field; std::getline(in, field, '|');) fields.push_back(field);

    std::vector<FilterEntry> entries;
    // Fields are taken in pairs, so a last description without a pattern is passed over: "a|*.x|b"
    // gives one entry.
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        FilterEntry entry{fields[i], {}};
        std::stringstream masks(fields[i + 1]);
        for (std::string mask; std::getline(masks, mask, ';');)
            if (!trimmed(mask).empty()) entry.masks.push_back(trimmed(mask));
        if (!entry.masks.empty()) entries.push_back(entry);
    }
    return entries;
}

bool mask_matches(const std::string& mask, const std::string& file_name) {
    return matches_from(mask, 0, file_name, 0);
}

bool entry_matches(const FilterEntry& entry, const std::string& file_name) {
    for (const auto& mask : entry.masks)
        if (mask_matches(mask, file_name)) return true;
    return false;
}

std::string with_default_extension(const std::string& file_name, const std::string& extension) {
    // An empty name stays empty rather than turning into a bare ".pdf".
    if (extension.empty() || file_name.empty()) return file_name;
    // The extension is judged as std::filesystem does: "partie." counts as having one, while
    // ".profile" has none and becomes ".profile.dam".
    if (std::filesystem::path(file_name).has_extension()) return file_name;
    return file_name + "." + extension;
}

std::string toolkit_filter(const std::string& filter) {
    std::string out;
    for (const FilterEntry& entry : parse_filter(filter)) {
        // Masks already written in the description are cut off, since they are added again below:
        // "Games (*.DAM)|*.DAM;*.pdn" gives "Games ({*.[dD][aA][mM],*.[pP][dD][nN]})".
        std::string description = entry.description.substr(0, entry.description.find('('));
        while (!description.empty() && description.back() == ' ') description.pop_back();
        std::string masks;
        for (const auto& mask : entry.masks) {
            if (!masks.empty()) masks += ',';
            masks += caseless_mask(mask);
        }
        if (entry.masks.size() > 1) masks = '{' + masks + '}';
        if (!out.empty()) out += '\t';
        out += description + " (" + masks + ")";
    }
    return out;
}
