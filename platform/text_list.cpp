/*
 * Splits a stream at LF, drops one CR before it and converts each line to UTF-8.
 */
#include "platform/text_list.h"

#include "platform/text_encoding.h"

std::vector<std::string> read_text_list(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(cp1252_to_utf8(line));
    }
    return lines;
}
