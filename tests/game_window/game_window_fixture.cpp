/*
 * Brings the program's forms up once per process and gives each test a restored state to play
 * from. The suite setup installs scripted dialogs, enters the data folder, builds the four global
 * forms and then notes the global state; the per-test setup puts that state back. Tests then lay a
 * position and click squares through the helpers, all of which work on the same global form and
 * game variables. Tests that write files use a temporary folder instead.
 */
#include "game_window_fixture.h"
#include "engine/position.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "board_view/display_state.h"
#include "board_view/start_folder.h"
#include "board_view/tile_positions.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/position_notation.h"
#include "engine/random.h"
#include "game_window/move_entry.h"
#include "game_window/small_forms.h"
#include "game_window/window_state.h"
#include "platform/file_names.h"
#include "platform/menu.h"
#include "platform/text_list_file.h"
#include "start_state.h"

// Does not own the object: the dialog backend does, so the pointer is good only while that backend
// is alive.
ScriptedDialogs* FenetreJeu::script_ = nullptr;

void FenetreJeu::SetUpTestSuite() {
    // Runs once for each suite built on this fixture, so later suites reuse the existing forms.
    if (Form1) return;
    auto scripted = std::make_unique<ScriptedDialogs>();
    script_ = scripted.get();
    set_dialog_backend(std::move(scripted));
    const char* data = std::getenv("TRAMDEK_DATA_DIR");
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(set_current_folder(data));
    Form1 = new TForm1;
    Form2 = new TFormOuvertures(BLANC);
    Form3 = new TFormOuvertures(NOIR);
    Form4 = new TForm4;
    Form1->Introduction(*Form1);
    // The engine talks to no window.
    set_host(nullptr);
    // Noted after the introduction has run, so each test starts from the state it leaves.
    etat_de_depart::noter();
}

void FenetreJeu::SetUp() {
    etat_de_depart::remettre();
    // The computer's choices repeat from run to run, whichever tests ran before.
    semer_aleatoire(1);
    form().remplir(form());
    temps_calcul = 1;
}

void FenetreJeu::poser_partie(std::string_view texte) {
    uint8_t side = BLANC;
    // A text that does not parse ends only this helper; the calling test records the failure and
    // runs on.
    ASSERT_EQ(parse_position(texte, position.damier, side), "") << texte;
    trait = side;
    calcul_en_cours = 0;
    fenetre.piece_en_main = 0;
    fenetre.saisie_etapes = 0;
    affichage.damier_affiche = position.damier;
    coup_courant = 0;
    dernier_coup = 0;
    historique = {};
    // Comes after the history is emptied and the position and side are set, so the laid position
    // is its first entry.
    memoriser_position();
    form().placer_pions();
}

void FenetreJeu::cliquer(int square) {
    // Converts the square first, so the click also lands on it when the board is shown reversed.
    const Point2 o = origine_case_2d(position_ecran(square, affichage.damier_inverse));
    form().clic1(o.x + 20, o.y + 20);
}

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() : depart_(repertoire_depart) {
    // The process id keeps parallel runs apart. The test name is read from the running test, so
    // the object must be created inside one.
    chemin_ = fs::temp_directory_path() /
              ("tramdek_fenetre_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(chemin_);
    set_current_folder(chemin_.string());
    repertoire_depart = chemin_.string();
}

DossierTemporaire::~DossierTemporaire() {
    // The folder guard member is destroyed after this body, once the folder is already removed.
    repertoire_depart = depart_;
    fs::remove_all(chemin_);
}

void DossierTemporaire::copier_vignettes() const {
    for (const auto& f : fs::directory_iterator(std::getenv("TRAMDEK_DATA_DIR")))
        if (f.path().filename().string().starts_with("mini"))
            fs::copy_file(f.path(), chemin_ / f.path().filename());
}

void DossierTemporaire::ecrire(const std::string& nom,
                               const std::vector<std::string>& lignes) const {
    write_text_list((chemin_ / nom).string(), lignes);
}

std::vector<std::string> DossierTemporaire::lire(const std::string& nom) const {
    return read_text_list((chemin_ / nom).string());
}

std::vector<std::string> FenetreJeu::items_coches(std::span<const char* const> groupe) {
    std::vector<std::string> coches;
    for (const char* item : groupe)
        if (form().coche(item)) coches.push_back(item);
    return coches;
}
