// Text list files (opening lists, player lists): one entry a line, ended by CR LF or LF,
// Windows-1252 in the file and UTF-8 in memory.
#pragma once

#include <istream>
#include <string>
#include <vector>

std::vector<std::string> read_text_list(std::istream& in);
