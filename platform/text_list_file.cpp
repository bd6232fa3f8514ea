/*
 * Loads and saves lists of lines as whole byte strings, converting the encoding line by line.
 */
#include "platform/text_list_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/file_replacement.h"
#include "platform/text_encoding.h"

std::vector<std::string> read_text_list(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Impossible d'ouvrir le fichier " + path);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Without a NUL, find gives npos and substr keeps everything.
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find_first_of("\r\n", start);
        // On a last line without an ending, end is npos and substr clips the count to what
        // remains.
        lines.push_back(cp1252_to_utf8(bytes.substr(start, end - start)));
        if (end == std::string::npos) break;
        // CR LF counts as one ending, so "a\r\n\r\nb" gives a, an empty entry and b; an ending
        // that closes the file adds no entry.
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

void write_text_list(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += utf8_to_cp1252(line) + "\r\n";
    if (!replace_file(path, bytes.data(), bytes.size())) {
        throw std::runtime_error("Impossible de créer le fichier " + path);
    }
}
