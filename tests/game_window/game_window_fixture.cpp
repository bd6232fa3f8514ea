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

ScriptedDialogs* FenetreJeu::script_ = nullptr;

namespace {

// The window's state as the start-up leaves it, which every test starts from, and the
// players' names it shows.
TEtatFenetre fenetre_au_depart;
std::string nom_blanc_au_depart, nom_noir_au_depart;

// Each menu item's check mark, and whether it is enabled and shown.
struct EtatItem {
    MenuItem* item;
    bool coche, actif, visible;
};
std::vector<EtatItem> menus_au_depart;

void noter_menus(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items) {
        menus_au_depart.push_back({item, item->checked(), item->enabled(), item->visible()});
        noter_menus(item->items());
    }
}

}  // namespace

void FenetreJeu::SetUpTestSuite() {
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
    // The computer's choices repeat from run to run, and the engine talks to no window.
    semer_aleatoire(1);
    set_host(nullptr);
    fenetre_au_depart = fenetre;
    nom_blanc_au_depart = Form1->label("Nom_blanc").caption();
    nom_noir_au_depart = Form1->label("Nom_noir").caption();
    noter_menus(Form1->menu().menus());
}

void FenetreJeu::SetUp() {
    fenetre = fenetre_au_depart;
    form().label("Nom_blanc").set_caption(nom_blanc_au_depart);
    form().label("Nom_noir").set_caption(nom_noir_au_depart);
    form().remplir(form());
    // The menus as the start-up leaves them, whatever a game of the test before switched off.
    for (const EtatItem& e : menus_au_depart) {
        e.item->set_checked(e.coche);
        e.item->set_enabled(e.actif);
        e.item->set_visible(e.visible);
    }
    form().panel("fin_de_parties").set_visible(false);  // a game ended by the test before
    // The new-game and new-player panels' choices as the window is made.
    for (const char* choix : {"Sorvenda_noir", "Sorvenda_noir1", "K1800"})
        form().get<RadioButton>(choix).set_checked(true);
    calcul_en_cours = 0;
    calcul_abandonne = 0;
    affichage.clic_en_attente = 0;
    temps_calcul = 1;
    form().liste("ListBox1").clear();
}

void FenetreJeu::poser_partie(std::string_view texte) {
    uint8_t side = BLANC;
    ASSERT_EQ(parse_position(texte, position.damier, side), "") << texte;
    trait = side;
    calcul_en_cours = 0;
    fenetre.piece_en_main = 0;
    fenetre.saisie_etapes = 0;
    affichage.damier_affiche = position.damier;
    coup_courant = 0;
    dernier_coup = 0;
    historique = {};
    memoriser_position();
    form().placer_pions();
}

void FenetreJeu::cliquer(int square) {
    const Point2 o = origine_case_2d(position_ecran(square, affichage.damier_inverse));
    form().clic1(o.x + 20, o.y + 20);
}

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() : depart_(repertoire_depart) {
    chemin_ = fs::temp_directory_path() /
              ("tramdek_fenetre_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(chemin_);
    set_current_folder(chemin_.string());
    repertoire_depart = chemin_.string();
}

DossierTemporaire::~DossierTemporaire() {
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
