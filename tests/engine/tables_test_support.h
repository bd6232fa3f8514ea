// Small helpers shared by the table tests: the recording host, a scratch folder
// that is the current folder for the test's lifetime, and a board from a list of pieces.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/position.h"
#include "tests/engine/recording_host.h"

// Makes a fresh folder current; the previous current folder comes back at the end.
class ScratchFolder {
  public:
    ScratchFolder() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tables_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        std::filesystem::current_path(path_);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The folder the build lays the data files in.
inline std::filesystem::path data_folder() {
    const char* d = std::getenv("TRAMDEK_DATA_DIR");
    return d ? d : ".";
}

// An empty board with these (square, content code) pieces, and the piece counts to match.
inline void poser_pieces(std::initializer_list<std::pair<int, uint8_t>> pieces) {
    position.damier.fill(VIDE);
    position.damier[0] = BORD;
    position.nb_pieces.fill(0);
    for (const auto& [s, code] : pieces) {
        position.damier[s] = code;
        ++position.nb_pieces[code];
    }
}
