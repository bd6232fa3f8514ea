// Opening lists (Ouvert_b.ouv, Ouvert_n.ouv, a library's .ouv): the lines as the list files are
// read, then the book lookup at every half-move of a game that follows their first opening.
#include <cstdlib>

#include "engine/board.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/opening_book.h"
#include "fuzz/fuzz_support.h"
#include "platform/text_list_file.h"

namespace {

class Lists : public Host {
  public:
    int opening_count(int) override { return static_cast<int>(lines.size()); }
    std::string opening_line(int, int index) override { return lines.at(index); }
    std::vector<std::string> lines;
};

// The first half-moves of the first opening of the lists the build lays out.
constexpr uint8_t kGame[][2] = {{44, 38}, {26, 33}, {45, 39}, {33, 44}, {49, 38},
                                {27, 34}, {50, 45}, {21, 27}, {55, 49}, {20, 26}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Lists lists;
    set_host(&lists);
    lists.lines =
        read_text_list(fuzz::write_file(fuzz::scratch_folder() / "Ouvert_b.ouv", {data, size}));
    for (int n = 1; n <= static_cast<int>(std::size(kGame)); ++n) {
        historique[n].depart = kGame[n - 1][0];
        historique[n].arrivee = kGame[n - 1][1];
    }
    for (coup_courant = 0; coup_courant <= static_cast<int>(std::size(kGame)); ++coup_courant) {
        trait = coup_courant % 2 ? NOIR : BLANC;
        chercher_coups_bibliotheque();
        const TCoupsBibliotheque& c = coups_bibliotheque;
        if (c.nombre < 0 || c.nombre > NB_CANDIDATS_MAX) std::abort();
        for (int i = 0; i < c.nombre; ++i) {
            if (c.depart[i] < 1 || c.depart[i] > NB_CASES) std::abort();
            if (c.arrivee[i] < 1 || c.arrivee[i] > NB_CASES) std::abort();
        }
    }
    return 0;
}
