// Writes the seeds that no data file of the build provides as it is: game files of the game's
// own making, positions in the notation, DEFLATE streams that zlib makes, and the players' two
// files of the data folder joined into one input.
//   make_seeds OUTPUT_FOLDER [DATA_FOLDER]   (one sub-folder per harness)
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/apply_move.h"
#include "engine/board.h"
#include "engine/game_file.h"
#include "engine/game_settings.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/position_notation.h"
#include "fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A game of the first legal move at every turn, with the settings of a level.
void write_game(const fs::path& file, int half_moves, int32_t budget, int32_t limit) {
    uint8_t side = BLANC;
    parse_position(POSITION_DEPART, position.damier, side);
    historique = {};
    trait = side;
    horloges = {};
    coup_courant = 0;
    memoriser_position();
    for (int n = 1; n <= half_moves && coups_legaux(trait) > 0; ++n) {
        const TCoup coup = liste_coups[1][0];
        case_depart = coup.depart;
        case_arrivee = coup.arrivee;
        appliquer_coup(coup);
        (trait == BLANC ? horloges.temps_blanc : horloges.temps_noir) += 7;
        trait = trait == BLANC ? NOIR : BLANC;
        coup_courant = n;
        memoriser_position();
    }
    dernier_coup = coup_courant;
    noter_longueur_partie();
    temps_calcul = budget;
    temps_limite = limit;
    if (!sauver_partie(file.string())) std::exit(1);
}

std::string deflated(const std::string& text, int level, int strategy) {
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy);
    std::string packed(deflateBound(&z, text.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = static_cast<uInt>(packed.size());
    deflate(&z, Z_FINISH);
    packed.resize(packed.size() - z.avail_out);
    deflateEnd(&z);
    return packed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_seeds OUTPUT_FOLDER [DATA_FOLDER]\n");
        return 2;
    }
    const fs::path out = argv[1];
    init_listes();
    fs::create_directories(out / "game_file");
    write_game(out / "game_file" / "opening.dam", 12, 160, 178);
    write_game(out / "game_file" / "long.dam", 120, 320000, 319998);

    int n = 0;
    write(out / "position_notation" / "start.txt", std::string(POSITION_DEPART));
    for (std::string_view position : fuzz::kProbePositions)
        write(out / "position_notation" / ("probe" + std::to_string(n++) + ".txt"),
              std::string(position));

    std::string text;
    for (int i = 0; text.size() < 3000; ++i) text += "44-38 26-33 " + std::to_string(i * 37 % 101);
    const std::pair<int, int> settings[] = {
        {0, Z_DEFAULT_STRATEGY}, {1, Z_FIXED}, {6, Z_DEFAULT_STRATEGY}, {9, Z_HUFFMAN_ONLY}};
    for (const auto& [level, strategy] : settings)
        write(out / "deflate" / ("level" + std::to_string(level) + ".bin"),
              deflated(text, level, strategy));

    // The players' harness reads the names file, a NUL byte, then the ratings file.
    if (argc == 3 && fs::exists(fs::path(argv[2]) / "joueurs.dat") &&
        fs::exists(fs::path(argv[2]) / "points.dat"))
        write(out / "players" / "shipped.dat", contents(fs::path(argv[2]) / "joueurs.dat") +
                                                   std::string(1, '\0') +
                                                   contents(fs::path(argv[2]) / "points.dat"));
    return 0;
}
