/*
 * Function-local statics make each folder path once per process, at first use, and later calls
 * return the same path. The engine works on global state, so bring_up_engine has to run before
 * search_position, which overwrites the board, side to move, clocks and time settings.
 */
#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <fstream>

#include "bench/engine_setup.h"
#include "engine/board.h"
#include "engine/position.h"
#include "engine/position_keys.h"
#include "engine/position_notation.h"

namespace fuzz {

namespace {

std::filesystem::path make_scratch_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tramdek-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the pattern afterwards holds the folder's real
    // name.
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratch_folder(), ignored);
    });
    return pattern;
}

}  // namespace

const std::filesystem::path& scratch_folder() {
    static const std::filesystem::path folder = make_scratch_folder();
    return folder;
}

const std::filesystem::path& scratch_home() {
    static const std::filesystem::path home = [] {
        const std::filesystem::path folder = scratch_folder() / "home";
        // Only the variables are set here; the home folder itself is not created.
        setenv("HOME", folder.c_str(), 1);
        setenv("XDG_DATA_HOME", (folder / ".local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder / ".config").c_str(), 1);
        setenv("XDG_DESKTOP_DIR", (folder / "Desktop").c_str(), 1);
        return folder;
    }();
    return home;
}

std::string write_file(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails late still shows in the check below.
    out.close();
    if (!out) std::abort();
    return file.string();
}

void bring_up_engine() {
    static bool up = false;
    if (up) return;
    up = true;
    const std::string zero_keys(TAILLE_FICHIER_CLES, '\0');
    write_file(scratch_folder() / FICHIER_CLES,
               std::span(reinterpret_cast<const uint8_t*>(zero_keys.data()), zero_keys.size()));
    demarrer_moteur(scratch_folder());
}

void search_position(std::string_view texte, int depth) {
    uint8_t side = BLANC;
    if (!parse_position(texte, position.damier, side).empty()) std::abort();
    trait = side;
    coup_courant = 0;
    horloges = {};
    // Depth 3 gives a budget of 2, which stops after depth 3; the rule covers depths 2 to 6.
    temps_calcul = depth - 1;  // a budget of 1 to 5 stops after depth budget + 1
    temps_limite = 58;
    reflechir(side);
}

}  // namespace fuzz
