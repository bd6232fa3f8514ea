// perft [--unique] DEPTH [POSITION]: leaf counts of the move tree for depths 1 to DEPTH, from
// the start position or from POSITION (see engine/position_notation.h), with the time of each.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/move_lists.h"
#include "engine/perft.h"
#include "engine/position.h"
#include "engine/position_notation.h"

namespace {
int usage() {
    std::fprintf(stderr,
                 "usage: perft [--unique] DEPTH [POSITION]\n"
                 "  POSITION like %s (side to move, then W and B piece lists,\n"
                 "  K before a king, ranges a-b)\n",
                 std::string(POSITION_DEPART).c_str());
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    int arg = 1;
    bool unique = false;
    // The flag counts only as the first argument; placed after DEPTH it would be read as POSITION.
    if (arg < argc && std::string_view(argv[arg]) == "--unique") {
        unique = true;
        ++arg;
    }
    if (arg >= argc) return usage();
    char* end = nullptr;
    const long depth = std::strtol(argv[arg++], &end, 10);
    // strtol leaves end at the first character it cannot read, so "5x" is refused here. An empty
    // argument gives 0 and fails the lower bound, and a number too large for long is clamped and
    // fails the upper one.
    if (*end != '\0' || depth < 1 || depth > PLI_MAX) return usage();
    const std::string_view text = arg < argc ? std::string_view(argv[arg++]) : POSITION_DEPART;
    if (arg != argc) return usage();

    uint8_t side = BLANC;
    // The parser fills the global board and side directly; an empty string means success.
    if (const std::string error = parse_position(text, position.damier, side); !error.empty()) {
        std::fprintf(stderr, "perft: %s in position '%s'\n", error.c_str(),
                     std::string(text).c_str());
        return 2;
    }
    init_listes();
    for (int d = 1; d <= depth; ++d) {
        // Each depth counts again from the same root, so the node depth goes back to 1 before
        // every call.
        listes.profondeur_noeud = 1;
        const auto start = std::chrono::steady_clock::now();
        const uint64_t leaves = perft(d, side, unique);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("perft(%d) = %llu  %.3f s\n", d, static_cast<unsigned long long>(leaves),
                    took.count());
        // Deeper counts take longer, so each line is flushed at once to show up even through a
        // pipe.
        std::fflush(stdout);
    }
    return 0;
}
