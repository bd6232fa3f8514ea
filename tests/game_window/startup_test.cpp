/*
 * Checks what happens when the game window is first activated and when the last saved game is
 * resumed. The activation tests build a fresh TForm1 and count the boxes shown over repeated
 * activations. The resume tests play or record a game, save it as last72.dam in a temporary
 * folder, disturb the live state, then resume on the shared form and compare. The settings are
 * globals shared by the engine and the window, so values are changed between saving and resuming
 * to show that they come from the file.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board_view/display_state.h"
#include "engine/game_file.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "game_window/player_names.h"
#include "game_window/window_host.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/file_names.h"

namespace {

using Demarrage = FenetreJeu;

// Counts the dialogs requested so far. The tests compare it with an earlier reading, so only the
// difference matters.
size_t boites() {
    return FenetreJeu::script_->transcript().size();
}

// The thumbnails are copied in because their absence would itself raise a box. The second
// activation shows that repeating it stays silent too. The local form hides the global window
// state of the same name.
TEST_F(Demarrage, AFirstStartWithoutALastGameShowsNoBox) {
    DossierTemporaire dossier;
    dossier.copier_vignettes();
    TForm1 fenetre;
    const size_t avant = boites();
    fenetre.FormActivate(fenetre);
    fenetre.FormActivate(fenetre);
    EXPECT_EQ(boites(), avant);
    EXPECT_TRUE(fenetre.coche("Franais1"));
}

// The host is detached before the first ASSERT, which returns from the test when it fails: the
// engine would otherwise keep a pointer to a local that is gone.
TEST_F(Demarrage, AnUnreadableLastGameIsReportedOnce) {
    DossierTemporaire dossier;
    dossier.copier_vignettes();
    std::ofstream(dossier.chemin() / "last72.dam") << "trop court";
    TForm1 fenetre;
    WindowHost hote(fenetre);
    set_host(&hote);
    const size_t avant = boites();
    for (int i = 0; i < 3; ++i) fenetre.FormActivate(fenetre);
    set_host(nullptr);
    ASSERT_EQ(boites(), avant + 1);
    const auto& boite = std::get<MessageBoxRequest>(script_->transcript().back());
    EXPECT_EQ(boite.title, "Erreur");
}

// Here the folder is left without thumbnails, and three activations must add a single box.
TEST_F(Demarrage, AMissingThumbnailIsReportedAtTheFirstActivationOnly) {
    DossierTemporaire dossier;
    TForm1 fenetre;
    const size_t avant = boites();
    for (int i = 0; i < 3; ++i) fenetre.FormActivate(fenetre);
    EXPECT_EQ(boites(), avant + 1);
}

TEST_F(Demarrage, TheLastGameIsResumedWithItsMovesAndTableSize) {
    DossierTemporaire dossier;
    poser_partie("W:W43-72:B1-30");
    cliquer(43);
    taille_hash = 350;
    // The length is noted before the save, once the move has been played.
    noter_longueur_partie();
    ASSERT_TRUE(sauver_partie("last72.dam"));
    form().remplir(form());
    // A size other than the saved 350, so that the 350 expected below can only come from the file.
    taille_hash = 100;

    reprendre_derniere_partie(form());
    EXPECT_EQ(coup_courant, 1);
    EXPECT_EQ(dernier_coup, 1);
    EXPECT_EQ(affichage.damier_affiche[37], PION_BLANC);
    EXPECT_EQ(affichage.damier_affiche[43], VIDE);
    EXPECT_EQ(form().liste("ListBox1").line(0), " 1.43-37");
    EXPECT_EQ(taille_hash, 350);
    EXPECT_TRUE(form().coche("N5Mo1"));
    EXPECT_FALSE(form().coche("N15Mo1"));
    EXPECT_TRUE(form().coche("Niveau05"));
    EXPECT_EQ(fenetre.sans_reflexion, 1);
    // The start state put back before every test leaves the table size out, so the test resets it
    // itself.
    taille_hash = 100;
}

// A language byte the game does not know gives French, and the game itself comes back.
TEST_F(Demarrage, ALastGameOfAnUnknownLanguageResumesInFrench) {
    DossierTemporaire dossier;
    dossier.copier_vignettes();
    poser_partie("W:W43-72:B1-30");
    cliquer(43);
    noter_longueur_partie();
    ASSERT_TRUE(sauver_partie("last72.dam"));
    {
        // Opening for both reading and writing keeps the file's contents, so a single byte changes
        // and the rest remains a valid saved game.
        std::fstream f(dossier.chemin() / "last72.dam",
                       std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(65226);  // the language byte of the settings, in record 509
        f.put(6);
    }
    form().remplir(form());
    // Activation is tried on a fresh form, then the resume on the shared one. Neither may show a
    // box: an unknown language does not count as an unreadable file.
    TForm1 fenetre;
    const size_t avant = boites();
    fenetre.FormActivate(fenetre);
    EXPECT_EQ(boites(), avant);
    EXPECT_TRUE(fenetre.coche("Franais1"));

    reprendre_derniere_partie(form());
    EXPECT_EQ(boites(), avant);
    EXPECT_EQ(coup_courant, 1);
    EXPECT_EQ(form().liste("ListBox1").line(0), " 1.43-37");
}

// A game the computer was playing against itself (each half-move recorded with its mover as the
// computer's colour) resumes in that mode. Any other game resumes against the computer, which
// plays the side its name is on: also after a swap of the players, which records two
// half-moves in a row with their movers.
TEST_F(Demarrage, TheResumeGivesTheComputerBothSidesOrTheSideOfItsName) {
    DossierTemporaire dossier;
    // In the swap row the last recorded colour is 0, yet 1 is expected, because the name on
    // Black's side decides. In the rows with two humans the expected side equals the recorded
    // colour.
    struct {
        const char* partie;
        std::vector<uint8_t> couleurs;  // record 0 first
        const char *blanc, *noir;
        bool les_deux;
        uint8_t ordinateur_noir;
    } cas[] = {
        {"computer against computer", {1, 0, 1, 0, 1}, "Inconnu", "Quorel", true, 1},
        {"training, then a swap", {1, 1, 1, 0}, "Inconnu", "Quorel", false, 1},
        {"training, the computer White", {0, 0, 0, 0, 0}, "Quorel", "Anne", false, 0},
        {"two humans", {1, 1, 1, 1}, "Anne", "Bob", false, 1},
        {"two humans", {0, 0, 0, 0}, "Anne", "Bob", false, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.partie);
        // The start position stands for every board; record n keeps c.couleurs[n].
        poser_partie("W:W43-72:B1-30");
        nommer_joueurs(form(), c.blanc, c.noir);
        // memoriser_position takes no arguments, so the half-move number, the squares and the
        // computer's colour must be set in the globals before each call.
        for (size_t n = 1; n < c.couleurs.size(); ++n) {
            coup_courant = static_cast<int32_t>(n);
            case_depart = 43;
            case_arrivee = 37;
            ordinateur_noir = c.couleurs[n];
            memoriser_position();
        }
        dernier_coup = coup_courant;
        // White moves at even half-moves: five colours end on half-move 4 with White to play, four
        // end on 3 with Black.
        trait = coup_courant % 2 == 0 ? BLANC : NOIR;
        noter_longueur_partie();
        ASSERT_TRUE(sauver_partie("last72.dam"));
        form().remplir(form());

        reprendre_derniere_partie(form());
        EXPECT_EQ(form().coche("Ordinateurcontreordinateur1"), c.les_deux);
        if (!c.les_deux) {
            EXPECT_EQ(ordinateur_noir, c.ordinateur_noir);
        }
        // Unchecked so that the next case does not start with the mode this one may have switched
        // on.
        form().menu_item("Ordinateurcontreordinateur1").set_checked(false);
    }
    ordinateur_noir = 1;
}

// With no file in the folder the resume is silent and leaves half-move 0, with White's man still
// on 43.
TEST_F(Demarrage, WithoutALastGameTheResumeKeepsTheStartPosition) {
    DossierTemporaire dossier;
    const size_t avant = boites();
    reprendre_derniere_partie(form());
    EXPECT_EQ(boites(), avant);
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(affichage.damier_affiche[43], PION_BLANC);
}

}  // namespace
