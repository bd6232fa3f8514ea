/*
 * Checks that games survive being saved and opened again, and that the window shows what the file
 * holds: move list, clocks, names and side to move. Most tests write a record straight into the
 * global historique, save it through the window's command, change the state in memory and open the
 * file, so that what they then read must come from the file. File dialogs are answered by script_,
 * whose answer has to be given before the command that asks for it. The lesson tests do the same
 * on a copy of the Problemes folder, with the comment window added.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "board_view/display_state.h"
#include "engine/game_file.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "game_window/player_names.h"
#include "game_window/window_host.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/menu.h"
#include "platform/text_window.h"
#include "tests/platform/gui_fixture.h"

namespace {

namespace fs = std::filesystem;

// Read in binary so that no byte is translated; a file that cannot be opened gives an empty
// string.
std::string octets(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game of n half-moves, the man on 67 and the one on 5 going up and down the side: only the
// record matters here.
void partie_de(int n) {
    // Emptied first, so that no half-move of a longer game stays behind the new end.
    historique = {};
    // Record 0 is the start, so n half-moves fill n + 1 records. Odd ones are White's 67 to 61,
    // even ones Black's 5 to 11.
    for (int h = 0; h <= n; ++h) {
        TFichePartie& f = historique[h];
        // Squares count from 1 but cases from 0, hence the - 1.
        f.cases[67 - 1] = PION_BLANC;
        f.cases[5 - 1] = PION_NOIR;
        f.depart = static_cast<uint8_t>(h % 2 ? 67 : 5);
        f.arrivee = static_cast<uint8_t>(h % 2 ? 61 : 11);
        // One capture in each record whose number divides by 3, so that the list shows both signs:
        // half-move 9 reads 67x61, half-move 7 reads 67-61.
        f.nb_prises = static_cast<uint8_t>(h % 3 == 0);
    }
    coup_courant = n;
    dernier_coup = n;
    trait = n % 2 ? NOIR : BLANC;
}

class FichiersDeParties : public FenetreJeu {
  protected:
    void TearDown() override { form().liste("ListBox1").clear(); }
    DossierTemporaire dossier_;
    ListBox& coups() { return form().liste("ListBox1"); }
    // Saves the current game under the Sauve folder and returns the full path, ready to be given
    // to choose_file for opening. The choice is queued before save, which asks for it.
    std::string sauver_sous(const std::string& nom) {
        const std::string chemin = (dossier_.chemin() / "Sauve" / nom).string();
        script_->choose_file(chemin);
        form().save(form());
        return chemin;
    }
};

TEST_F(FichiersDeParties, SavingAndOpeningGiveTheSameGameByteForByte) {
    partie_de(9);
    form().ouvre(form());  // cancelled: the Sauve folder is made, nothing changes
    EXPECT_EQ(dernier_coup, 9);
    const std::string premier = sauver_sous("partie.dam");
    EXPECT_EQ(historique[0].longueur, BORD) << "the length byte is set back after writing";
    // Wipes the game from memory, so that the second save can only match the first if opening
    // restored everything.
    historique = {};
    coup_courant = dernier_coup = 0;
    script_->choose_file(premier);
    form().ouvre(form());
    EXPECT_EQ(coup_courant, 9);
    EXPECT_EQ(dernier_coup, 9);
    EXPECT_EQ(fs::current_path(), dossier_.chemin()) << "back in the start folder";
    const std::string second = sauver_sous("encore.dam");
    EXPECT_EQ(octets(premier), octets(second));
    EXPECT_EQ(octets(premier).size(), TAILLE_FICHIER_PARTIE);
}

// Nine half-moves make five lines: the fourth pairs half-moves 7 and 8, the fifth has only the
// ninth, and the list selects that last line.
TEST_F(FichiersDeParties, AnOddGameListsWhitesLastHalfMoveAlone) {
    partie_de(9);
    const std::string chemin = sauver_sous("neuf.dam");
    script_->choose_file(chemin);
    form().ouvre(form());
    ASSERT_EQ(coups().count(), 5);
    EXPECT_EQ(coups().line(4), " 5.67x61");
    EXPECT_EQ(coups().line(3), " 4.67-61 05-11");
    EXPECT_EQ(coups().item_index(), 4);
}

// An opened game shows its own clocks and carries no result of the game before it.
TEST_F(FichiersDeParties, AnOpenedGameShowsItsClocksAndNoEarlierResult) {
    partie_de(4);
    // The times are in seconds and stand in the record of the current half-move: 75 must show as
    // 1:15 and 130 as 2:10.
    historique[4].temps_blanc = 75;
    historique[4].temps_noir = 130;
    const std::string chemin = sauver_sous("horloges.dam");
    // Clocks, labels and result get values unlike the file's, so that anything left over from
    // before fails the checks.
    horloges.temps_blanc = horloges.temps_noir = 599;
    for (const char* label : {"minblanc", "minnoir"}) form().label(label).set_caption("9");
    fenetre.resultat_partie = 1;
    script_->choose_file(chemin);
    form().ouvre(form());
    EXPECT_EQ(form().label("minblanc").caption() + ":" + form().label("secblanc").caption(),
              "1:15");
    EXPECT_EQ(form().label("minnoir").caption() + ":" + form().label("secnoir").caption(), "2:10");
    EXPECT_EQ(fenetre.resultat_partie, 3);
}

TEST_F(FichiersDeParties, AGameLongerThan255HalfMovesComesBackWhole) {
    partie_de(300);
    const std::string chemin = sauver_sous("longue.dam");
    // 300 is 256 + 44, so the first byte alone would bring back a game of 44 half-moves.
    EXPECT_EQ(static_cast<uint8_t>(octets(chemin)[0]), 44) << "the length's low byte";
    partie_de(2);
    script_->choose_file(chemin);
    form().ouvre(form());
    EXPECT_EQ(dernier_coup, 300);
    ASSERT_EQ(coups().count(), 150);
    // Half-move 299 does not divide by 3 and 300 does, hence one move with a dash and one with a
    // capture sign.
    EXPECT_EQ(coups().line(149), "150.67-61 05x11");
}

TEST_F(FichiersDeParties, ACancelledOrUnreadableOpenChangesNothing) {
    partie_de(4);
    form().menu_item("Niveau05").set_checked(true);
    std::ofstream(dossier_.chemin() / "abime.dam") << "pas une partie";
    WindowHost hote(form());
    set_host(&hote);
    const size_t boites = script_->transcript().size();
    // The cancelled dialog comes first and the unreadable file second, so the error box is the
    // last entry of the transcript.
    for (bool annule : {true, false}) {
        if (annule)
            script_->cancel_file();
        else
            script_->choose_file((dossier_.chemin() / "abime.dam").string());
        form().ouvre(form());
        EXPECT_EQ(dernier_coup, 4);
        EXPECT_TRUE(form().coche("Niveau05"));
    }
    set_host(nullptr);
    const auto& boite = std::get<MessageBoxRequest>(script_->transcript().back());
    EXPECT_EQ(boite.text, "Impossible d'ouvrir ce fichier");
    EXPECT_EQ(script_->transcript().size(), boites + 3) << "two dialogs and one box";
}

// A game read with the computer's colour to move goes on with the computer's move at the loop's
// next turn, so the player keeps the colour the names show: the computer plays the side its
// name is on, whatever colour the record keeps; with its name on neither side, the record's
// colour. Black's man on 6 has the one move 6-12; with White's men on 12 and 17 it has none,
// and the game is over.
TEST_F(FichiersDeParties, AGameReadWithTheComputersColourToMoveGoesOnWithItsMove) {
    // Row 2 plays although the record says 0, because Quorel's name is on Black; row 3 does not,
    // because the name is on White. In rows 4 and 5 neither name is the computer's, so the
    // recorded 1 plays and the 0 does not. Row 6 is between two humans, and row 7 has no move to
    // play.
    struct {
        const char* partie;
        uint8_t ordinateur_noir;
        const char *blanc, *noir;
        bool humains;
        bool joue;
    } cas[] = {{"B:W67:B6", 1, "Bob", "Quorel", false, true},
               {"B:W67:B6", 0, "Bob", "Quorel", false, true},
               {"B:W67:B6", 1, "Quorel", "Bob", false, false},
               {"B:W67:B6", 1, "Anne", "Bob", false, true},
               {"B:W67:B6", 0, "Anne", "Bob", false, false},
               {"B:W67:B6", 1, "Bob", "Quorel", true, false},
               {"B:W12,17:B6", 1, "Bob", "Quorel", false, false}};
    MenuItem& reflexion = form().menu_item("Rflexionsurtempsadverse1");
    const bool avant = reflexion.checked();
    // Without pondering, the loop's turn returns when the player is to move, as he is after the
    // computer's reply.
    reflexion.set_checked(false);
    for (const auto& c : cas) {
        ordinateur_noir = c.ordinateur_noir;
        poser_partie(c.partie);
        nommer_joueurs(form(), c.blanc, c.noir);
        const std::string chemin = sauver_sous("partie.dam");
        // Set after the save, so that it is the window's setting at opening time that counts.
        form().menu_item("Humaincontrehumain1").set_checked(c.humains);
        // Leaves White to move in memory; Black's turn can then only come from the opened file.
        poser_partie("W:W67:B6");
        script_->choose_file(chemin);
        form().ouvre(form());
        // The turn the loop finds: the computer's, or the player's, who is then left to move.
        EXPECT_EQ(calcul_en_cours, c.joue ? 1 : 0)
            << c.partie << int(c.ordinateur_noir) << c.blanc << "-" << c.noir << c.humains;
        if (c.joue) {
            bool pondere = true;
            tour_de_boucle(form(), pondere);
            EXPECT_EQ(coup_courant, 1);
            EXPECT_EQ(affichage.damier_affiche[12], PION_NOIR);
        }
        form().menu_item("Humaincontrehumain1").set_checked(false);
        form().panel("fin_de_parties").set_visible(false);
    }
    ordinateur_noir = 1;

    // A text read from its start: after White's 43-37, Black, the computer's colour, is to move.
    dossier_.ecrire("partie.txt", {"Bob-Quorel ", "Quorel101", " 1.43-37 "});
    script_->choose_file((dossier_.chemin() / "partie.txt").string());
    form().Ouvrirunfichiertexte1Click(form());
    bool pondere = true;
    tour_de_boucle(form(), pondere);
    // The text holds one half-move and the computer's reply makes the second.
    EXPECT_EQ(coup_courant, 2);
    EXPECT_EQ(trait, BLANC);
    reflexion.set_checked(avant);
}

// Works on a copy of the lessons, so that a test can add a file to the folder without changing the
// data. The environment variable TRAMDEK_DATA_DIR must be set.
class Lecons : public FichiersDeParties {
  protected:
    DisplayTurn ecran_;  // a lesson shows its comments in a window
    void SetUp() override {
        // The override replaces the base SetUp, so it has to be called here.
        FichiersDeParties::SetUp();
        fs::copy(fs::path(std::getenv("TRAMDEK_DATA_DIR")) / "Problemes",
                 dossier_.chemin() / "Problemes");
    }
    std::string lecon(const char* nom) const {
        return (dossier_.chemin() / "Problemes" / nom).string();
    }
};

// One piece tells the lessons apart: a white king on 67 for lesson 2, a white man on 45 for lesson
// 3 and one on 44 for lesson 1.
TEST_F(Lecons, OpeningALessonShowsItsCommentsAndTheNextOnesFollowInOrder) {
    script_->choose_file(lecon("lecon2_prise_de_la_dame.dam"));
    form().Problmes1Click(form());
    EXPECT_TRUE(TextWindow::instance().shown());
    EXPECT_NE(TextWindow::instance().text().find("Leçon 2 : la prise de la dame"),
              std::string::npos);
    EXPECT_TRUE(form().panel("Panel13").visible());
    EXPECT_EQ(affichage.damier_affiche[67], DAME_BLANCHE);
    EXPECT_EQ(form().label("Nom_blanc").caption(), "Vous");

    form().Button1Click(form());
    EXPECT_NE(TextWindow::instance().text().find("Leçon 3"), std::string::npos);
    EXPECT_EQ(affichage.damier_affiche[45], PION_BLANC);
    form().Button1Click(form());
    EXPECT_NE(TextWindow::instance().text().find("Leçon 1"), std::string::npos)
        << "after the last lesson the first comes again";
    EXPECT_EQ(affichage.damier_affiche[44], PION_BLANC);
    EXPECT_EQ(fs::current_path(), dossier_.chemin());
    // The window is a single shared instance; left open, it would fail a later test that expects
    // it hidden.
    TextWindow::instance().hide();
}

TEST_F(Lecons, RevoirCoupSetsTheCurrentLessonUpAgain) {
    script_->choose_file(lecon("lecon3_le_sacrifice.dam"));
    form().Problmes1Click(form());
    // Plays 45-38, so that the board differs from the lesson's start before it is set up again.
    cliquer(45);
    cliquer(38);
    ASSERT_EQ(coup_courant, 1);
    form().Panel14Click(form());
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(affichage.damier_affiche[45], PION_BLANC);
    form().Button1Click(form());
    EXPECT_EQ(affichage.damier_affiche[44], PION_BLANC) << "the listing stayed on lesson 3";
    TextWindow::instance().hide();
}

TEST_F(Lecons, ALessonShowsAtMost250HalfMoves) {
    partie_de(255);
    // partie_de leaves the game at its end; the lesson is saved from its start, with White to
    // move.
    coup_courant = 0;
    trait = BLANC;
    // Notes the length in the record before sauver_partie writes it, since this save does not go
    // through the window's command.
    noter_longueur_partie();
    ASSERT_TRUE(sauver_partie(lecon("longue.dam")));
    script_->choose_file(lecon("longue.dam"));
    form().Problmes1Click(form());
    // Of the 255 half-moves saved the last five are dropped, and 250 make 125 full lines.
    EXPECT_EQ(dernier_coup, 250);
    EXPECT_EQ(coups().count(), 125);
    EXPECT_FALSE(TextWindow::instance().shown()) << "a lesson without comments shows none";
}

}  // namespace
