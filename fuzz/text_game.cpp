// Text game records (.txt, .damt, .pdn): the reader, with the chooser answered from the input's
// last byte when the file holds several games.
#include <cstdlib>

#include "engine/board.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/text_game_reader.h"
#include "fuzz/fuzz_support.h"

namespace {

class Chooser : public Host {
  public:
    int choose_text_game(const std::vector<std::string>& titles) override {
        if (titles.size() < 2) std::abort();
        return answer;
    }
    int answer = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Chooser chooser;
    set_host(&chooser);
    chooser.answer = size ? data[size - 1] % 4 - 1 : 0;  // -1 none selected, then 0 to 2
    const std::string path = fuzz::write_file(fuzz::scratch_folder() / "partie.txt", {data, size});
    if (!lire_fichier_texte(path)) return 0;
    if (nb_coups_texte < 0 || nb_coups_texte > MAX_COUPS_TEXTE || nb_coups_texte % 2) std::abort();
    for (int t = 0; t < nb_coups_texte; ++t) {
        const int32_t depart = coups_texte_depart[t], arrivee = coups_texte_arrivee[t];
        if (depart < 0 || depart > NB_CASES || arrivee < 0 || arrivee > NB_CASES) std::abort();
        if (coups_texte_ecrits[t].size() > LONGUEUR_TEXTE_COUP) std::abort();
    }
    if (nom_joueur_blanc.back() != 0 || nom_joueur_noir.back() != 0) std::abort();
    return 0;
}
