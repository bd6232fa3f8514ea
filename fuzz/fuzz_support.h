// What the harnesses share: a scratch folder of their own, the input written as a file for
// the readers that take a path, and the engine brought up as the game brings it up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

// A folder of this process, made at the first call and removed when the process ends.
const std::filesystem::path& scratch_folder();

// Sets HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_DESKTOP_DIR to a home folder in the scratch
// folder, at the first call, so that nothing a harness does reaches the user's own menus, desktop
// or session start; gives that folder.
const std::filesystem::path& scratch_home();

// Writes the bytes to the file, replacing it, and returns its path as text.
std::string write_file(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// The engine as a benchmark brings it up, in the scratch folder: no parameter file, no endgame
// database, and position keys of zero, so that every position has the same key and the learned
// positions and table entries of any input are met.
void bring_up_engine();

// A short search of the position (compact notation) for its side to move, at a fixed depth.
void search_position(std::string_view texte, int depth);

// Positions that reach the evaluation terms: the start, a middle game with structures, an
// ending of kings.
inline constexpr std::string_view kProbePositions[] = {
    "W:W43-72:B1-30",
    "B:W37,38,41,43,45,46,49,50,52,55,56,58,61,64:B8,11,13,15,17,19,20,22,23,26,29,32,35",
    "W:WK3,K60,48:BK14,K57,25",
};

}  // namespace fuzz
