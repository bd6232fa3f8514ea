#include "board_view/board_images.h"

#include "board_view/picture_files.h"
#include "board_view/start_folder.h"
#include "platform/file_names.h"

TImagesDamier images_damier;

namespace {

// Enters a folder under the start folder and makes the start folder current again however the
// load ends. A folder that cannot be entered leaves the start folder current, where the first
// tile is then looked for.
class DossierDuJeu {
  public:
    explicit DossierDuJeu(const std::string& dossier) {
        set_current_folder(repertoire_depart + "\\" + dossier);
    }
    ~DossierDuJeu() { set_current_folder(repertoire_depart); }
    DossierDuJeu(const DossierDuJeu&) = delete;
    DossierDuJeu& operator=(const DossierDuJeu&) = delete;
};

}  // namespace

void charger_tuiles_2d() {
    std::array<Bitmap, NB_CODES> tuiles;
    Bitmap cache;
    {
        DossierDuJeu dossier(dossier_jeu(1));
        for (int code = 0; code < NB_CODES; ++code) tuiles[code] = load_picture(tuiles_2d[code]);
        cache = load_picture(TUILE_CASE_CLAIRE);
    }
    images_damier.images2d = std::move(tuiles);
    images_damier.image_cache = std::move(cache);
}

TImages3d lire_jeu_3d(int jeu) {
    if (jeu == 1 || jeu == 3) repertoire_courant(repertoire_depart);
    TImages3d jeu_lu;
    DossierDuJeu dossier(dossier_jeu(jeu));
    for (int p = 1; p <= NB_POSITIONS; ++p)
        for (int code = 0; code < NB_CODES; ++code)
            jeu_lu[code][p] = load_picture(nom_tuile_3d(jeu, code, p));
    return jeu_lu;
}

void charge3d(int jeu) {
    images_damier.images3d = lire_jeu_3d(jeu);
}
