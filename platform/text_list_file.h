// Text list files: one entry per line, stored as Windows-1252 bytes with CR LF endings, held in
// memory as UTF-8. The opening lists, the players' names and their ratings are such files.
#pragma once

#include <string>
#include <vector>

// Reads the file up to its first NUL byte and splits it at CR LF, LF or CR. Throws
// std::runtime_error when the file cannot be opened.
std::vector<std::string> read_text_list(const std::string& path);
// Writes one line per entry, each ended by CR LF, through a temporary file renamed into place,
// so the file is either replaced whole or left as it was. Throws std::runtime_error on failure.
void write_text_list(const std::string& path, const std::vector<std::string>& lines);
