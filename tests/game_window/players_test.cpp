#include <FL/Fl.H>

#include <vector>

#include "board_view/display_state.h"
#include "board_view/tile_positions.h"
#include "engine/game_settings.h"
#include "game_window/game_end.h"
#include "game_window/players_files.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"

namespace {

using Lignes = std::vector<std::string>;

class Joueurs : public FenetreJeu {
  protected:
    void SetUp() override {
        FenetreJeu::SetUp();
        dossier_.ecrire("joueurs.dat", {"Quorel", "Inconnu", "Anne", "Bruno", "Chloé"});
        dossier_.ecrire("points.dat", {"2050", "1500", "1600", "1750", "1900"});
        // Both remembered lines start on the computer's line, so no human's line is left over from
        // an earlier test.
        fenetre.indice_joueur_blanc = fenetre.indice_joueur_noir = 0;
        // The baseline is taken last, so that nouvelles_boites() counts only what the test itself
        // brings up.
        boites_ = script_->transcript().size();
    }
    void TearDown() override {
        etat_match = 0;
        for (const char* panneau :
             {"Nouveau_joueur", "Efface_j", "Nouvelle_partie", "fin_de_parties"})
            form().get<Control>(panneau).set_visible(false);
        // A rated match disables this item, and a test may stop in the middle of one.
        form().menu_item("Arretrflexionparclicsouris1").set_enabled(true);
        form().menu_item("Arretrflexionparclicsouris1").set_checked(true);
        for (const char* item : {"Humaincontrehumain1", "Ordinateurcontreordinateur1"})
            form().menu_item(item).set_checked(false);
        // The game between two humans sets this to 0; the next test expects the computer as an
        // opponent again.
        fenetre.adversaire_ordinateur = 1;
        calcul_en_cours = 0;
        fenetre.relance_ordinateur = 0;
    }
    size_t nouvelles_boites() const { return script_->transcript().size() - boites_; }
    // Valid only when the last entry of the transcript is a message box: std::get throws on
    // another kind of request, and back() needs a transcript that is not empty.
    std::string derniere_boite() const {
        return std::get<MessageBoxRequest>(script_->transcript().back()).text;
    }
    // The starting rating is chosen by the name of a radio button: "K1600" writes 1600 to
    // points.dat.
    void ajouter(const std::string& nom, const char* capital) {
        form().Match21Click(form());
        form().edit("Joueur").set_text(nom);
        form().get<RadioButton>(capital).set_checked(true);
        form().BitBtn7Click(form());
    }
    // The line counts from 0 as in the files, and -1 stands for no selection.
    void effacer(int ligne) {
        form().Effacerunjoueur1Click(form());
        form().liste("ListBox15").set_item_index(ligne);
        form().BitBtn20Click(form());
    }
    // A rated match from the dialog, the player chosen on a line (or typed only, for -1).
    void match(const std::string& joueur, int ligne, bool ordinateur_noir_) {
        // The dialog is opened first because opening it refreshes the player lists; the line and
        // the name are then set separately, so a test can give a name without a line.
        form().Nouveau2Click(form());
        form().liste("ListBox9").set_item_index(ligne);
        form().edit("Joueur1").set_text(joueur);
        form()
            .get<RadioButton>(ordinateur_noir_ ? "Sorvenda_noir1" : "Sorvenda_blanc1")
            .set_checked(true);
        form().BitBtn16Click(form());
    }

    DossierTemporaire dossier_;
    size_t boites_ = 0;
};

TEST_F(Joueurs, AddingAPlayerAppendsANameAndItsRatingLineForLine) {
    ajouter("Denis", "K1600");
    EXPECT_EQ(dossier_.lire("joueurs.dat").back(), "Denis");
    EXPECT_EQ(dossier_.lire("points.dat").back(), "1600");
    // Five ratings from the fixture and the new one: both files must grow by the same single line,
    // or every later pairing would shift.
    EXPECT_EQ(dossier_.lire("points.dat").size(), 6u);
    EXPECT_FALSE(form().panel("Nouveau_joueur").visible());
    EXPECT_EQ(form().liste("ListBox9").line(5), "Denis");
    EXPECT_EQ(form().edit("Joueur").text(), "");

    // The same dialog with an empty name: it stays open and the names file keeps its six lines.
    form().Match21Click(form());
    form().edit("Joueur").set_text("");
    form().BitBtn7Click(form());
    EXPECT_TRUE(form().panel("Nouveau_joueur").visible()) << "an empty name adds nothing";
    EXPECT_EQ(dossier_.lire("joueurs.dat").size(), 6u);
}

TEST_F(Joueurs, DeletingALineRemovesItFromBothFilesAndTheRememberedLinesFollow) {
    fenetre.indice_joueur_blanc = 3;
    fenetre.indice_joueur_noir = 2;
    effacer(2);
    EXPECT_EQ(dossier_.lire("joueurs.dat"), (Lignes{"Quorel", "Inconnu", "Bruno", "Chloé"}));
    EXPECT_EQ(dossier_.lire("points.dat"), (Lignes{"2050", "1500", "1750", "1900"}));
    EXPECT_EQ(fenetre.indice_joueur_blanc, 2) << "Bruno's line moved up";
    EXPECT_EQ(fenetre.indice_joueur_noir, -1) << "Anne's line is gone";
    EXPECT_FALSE(form().panel("Efface_j").visible());

    for (int ligne : {0, -1}) {
        effacer(ligne);
        EXPECT_TRUE(form().panel("Efface_j").visible());
        EXPECT_EQ(dossier_.lire("joueurs.dat").size(), 4u) << "the computer's line stays";
    }
}

TEST_F(Joueurs, FilesThatNoLongerPairUpAreRefusedAndNeverWritten) {
    // Five names against four ratings. Nothing tells which rating is lacking, so no line can be
    // paired with confidence.
    dossier_.ecrire("points.dat", {"2050", "1500", "1600", "1750"});
    form().Nouveau2Click(form());
    EXPECT_EQ(nouvelles_boites(), 1u);
    EXPECT_NE(derniere_boite().find("ne vont plus ensemble"), std::string::npos);
    // The lists stay empty, so no player can be picked from files that do not match.
    EXPECT_EQ(form().liste("ListBox9").count(), 0);
    // Neither adding nor deleting may write: the counts stay at 5 and 4 instead of becoming 6 and
    // 5, then 5 and 4 with other content.
    ajouter("Denis", "K1700");
    effacer(2);
    EXPECT_EQ(dossier_.lire("joueurs.dat").size(), 5u);
    EXPECT_EQ(dossier_.lire("points.dat").size(), 4u);
}

TEST_F(Joueurs, ARatingThatIsNotANumberIsRepairedOnItsOwnLine) {
    dossier_.ecrire("points.dat", {"2050", "1500", "abc", "1750", ""});
    form().Nouveau2Click(form());
    EXPECT_EQ(nouvelles_boites(), 1u);
    EXPECT_NE(derniere_boite().find("Anne : 1500"), std::string::npos);
    EXPECT_EQ(dossier_.lire("points.dat"), (Lignes{"2050", "1500", "1500", "1750", "1500"}));
    EXPECT_EQ(form().liste("ListBox12").line(3), "1750");
}

// Anne has White and resigns: 12 points pass from her to the computer, 1600 to 1588 and 2050 to
// 2062, and each new rating goes to its own line of the file.
TEST_F(Joueurs, AResignedMatchIsBookedOnThePlayersLine) {
    match("Anne", 2, true);
    ASSERT_EQ(etat_match, 1);
    EXPECT_EQ(fenetre.indice_joueur_blanc, 2);
    EXPECT_EQ(fenetre.classement_blanc, 1600);
    EXPECT_EQ(fenetre.classement_noir, 2050);
    EXPECT_EQ(form().label("Nom_blanc").caption(), "Anne");
    EXPECT_FALSE(form().menu_item("Arretrflexionparclicsouris1").enabled());
    form().AbandonClick(form());
    EXPECT_EQ(etat_match, 0);
    EXPECT_EQ(form().label("qui_gagne").caption(), "Vous abandonnez, gain QUOREL");
    EXPECT_EQ(form().label("Resultat_blanc").caption(), "Anne passe de 1600 à 1588");
    EXPECT_EQ(form().label("Resultat_noir").caption(), "Quorel passe de 2050 à 2062");
    EXPECT_EQ(dossier_.lire("points.dat"), (Lignes{"2062", "1500", "1588", "1750", "1900"}));
    EXPECT_EQ(fenetre.resultat_partie, 0);

    // With etat_match back at 0, a second resignation leaves the ratings alone; otherwise Anne
    // would be charged twice for one match.
    form().AbandonClick(form());
    EXPECT_EQ(dossier_.lire("points.dat")[2], "1588") << "a game goes on unrated";
}

TEST_F(Joueurs, TheComputerOnWhiteIsRatedOnLine0AndThePlayerOnBlack) {
    match("Inconnu", 1, false);
    EXPECT_EQ(fenetre.indice_joueur_blanc, 0);
    EXPECT_EQ(fenetre.indice_joueur_noir, 1);
    EXPECT_EQ(fenetre.classement_noir, 1500);
    EXPECT_EQ(ordinateur_noir, 0);
    EXPECT_EQ(fenetre.relance_ordinateur, 1) << "the computer is to move";
    EXPECT_EQ(affichage.damier_inverse, 1) << "the player's men at the bottom";
    EXPECT_EQ(form().label("N3D").caption(), "Inconnu : ");
}

// Anne (1600, line 2) against the computer (2050, line 0), in the order the running program
// gives: the dialog's OK arrives inside a loop turn, the computer takes its turn, the player
// moves on the board, and the match ends by resignation, by either side's time, or on the
// board (a position put in play once the match runs: the side that takes the last piece wins).
TEST_F(Joueurs, EveryEndingOfAMatchIsBookedToItsPlayers) {
    enum class Fin { abandon, temps_joueur, temps_ordinateur, damier };
    // One row of the table: who has Black, how the match ends, and the two ratings expected in
    // points.dat. A null position keeps the board of the match as it stands.
    struct Cas {
        bool ordinateur_noir;
        Fin fin;
        const char* position;  // for an ending on the board
        int homme;             // the man the player moves, which has a single move
        const char* anne;
        const char* quorel;
    };
    // What one side gains the other loses, so each pair adds up to 1600 + 2050 = 3650. The amount
    // depends on the colour: Anne loses 12 or wins 49 with White, and loses 15 or wins 61 with
    // Black.
    const Cas cas[] = {
        {true, Fin::abandon, nullptr, 0, "1588", "2062"},
        {true, Fin::temps_joueur, nullptr, 43, "1588", "2062"},
        {true, Fin::temps_ordinateur, nullptr, 43, "1649", "2001"},
        {true, Fin::damier, "W:W67:B61", 67, "1649", "2001"},  // 67x56
        {true, Fin::damier, "W:W43:B32", 43, "1588", "2062"},  // 43-37 32x43
        {false, Fin::abandon, nullptr, 0, "1585", "2065"},
        {false, Fin::temps_joueur, nullptr, 30, "1585", "2065"},
        {false, Fin::temps_ordinateur, nullptr, 30, "1661", "1989"},
        {false, Fin::damier, "B:W12:B6", 6, "1661", "1989"},    // 6x17
        {false, Fin::damier, "B:W41:B30", 30, "1585", "2065"},  // 30-36 41x30
    };
    // Thinking on the player's time is switched off for the loop turns below; the earlier setting
    // is put back at the end.
    MenuItem& reflexion = form().menu_item("Rflexionsurtempsadverse1");
    const bool avant = reflexion.checked();
    reflexion.set_checked(false);
    // FLTK takes a plain function pointer, so the lambda can capture nothing and reads the colour
    // from this static.
    static bool noir;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.ordinateur_noir) + " " + std::to_string(int(c.fin)) + " " +
                     (c.position ? c.position : ""));
        // The case before has changed the ratings, and the expected values hold only from 1600 and
        // 2050.
        dossier_.ecrire("points.dat", {"2050", "1500", "1600", "1750", "1900"});
        noir = c.ordinateur_noir;
        Fl::add_timeout(0.0, [](void*) {
            Form1->Nouveau2Click(*Form1);
            Form1->get<ListBox>("ListBox9").set_item_index(2);
            Form1->get<Edit>("Joueur1").set_text("Anne");
            Form1->get<RadioButton>(noir ? "Sorvenda_noir1" : "Sorvenda_blanc1").set_checked(true);
            Form1->BitBtn16Click(*Form1);
        });
        bool pondere = true;
        tour_de_boucle(form(), pondere);
        ASSERT_EQ(etat_match, 1);
        // With White the computer has already made its first half-move in this same loop turn;
        // with Black it waits for the player at half-move 0.
        ASSERT_EQ(coup_courant, c.ordinateur_noir ? 0 : 1);
        if (c.fin == Fin::abandon) {
            form().AbandonClick(form());
        } else {
            if (c.position) poser_partie(c.position);
            // A clock that has counted 400 s, over twice the 180 s the level allows.
            const int32_t joueur = c.fin == Fin::temps_joueur ? 400 : 0;
            // At most one clock runs over in a case; for an ending on the board both are set to 0,
            // so that time cannot decide it.
            const int32_t ordinateur = c.fin == Fin::temps_ordinateur ? 400 : 0;
            (c.ordinateur_noir ? horloges.temps_blanc : horloges.temps_noir) = joueur;
            (c.ordinateur_noir ? fenetre.cumul_blanc : fenetre.cumul_noir) = joueur;
            (c.ordinateur_noir ? horloges.temps_noir : horloges.temps_blanc) = ordinateur;
            // The square number is first turned into its place on the screen, because the board is
            // flipped when the player has Black.
            const Point2 o = origine_case_2d(position_ecran(c.homme, affichage.damier_inverse));
            // One click is enough, as the man has a single move: 43 can only go to 37, and 30 only
            // to 36.
            form().on_mouse_down(form(), MouseEvent{1, false, false, false, o.x + 20, o.y + 20});
            tour_de_boucle(form(), pondere);
            ASSERT_EQ(calcul_en_cours, 1) << "the player's move is made";
            // The first turn carries out the player's move and passes the move to the computer;
            // the result is looked for only after this second one.
            tour_de_boucle(form(), pondere);
        }
        const Lignes points = dossier_.lire("points.dat");
        EXPECT_EQ(points[2], c.anne);
        EXPECT_EQ(points[0], c.quorel);
        // Closes the match and its end panel by hand, so the next case opens its dialog from the
        // same state.
        etat_match = 0;
        form().get<Control>("fin_de_parties").set_visible(false);
    }
    reflexion.set_checked(avant);
}

// After a deletion, the line remembered from the last match belongs to another player: a
// match without a chosen line must not book its result there.
TEST_F(Joueurs, AMatchNeedsThePlayersOwnLine) {
    match("Bruno", 3, true);
    form().AbandonClick(form());
    effacer(2);
    match("Bruno", -1, true);
    EXPECT_EQ(etat_match, 1) << "the remembered line followed Bruno";
    EXPECT_EQ(fenetre.indice_joueur_blanc, 2);
    form().AbandonClick(form());
    EXPECT_EQ(dossier_.lire("joueurs.dat")[2], "Bruno");

    effacer(2);
    const size_t avant = script_->transcript().size();
    match("Bruno", -1, true);
    EXPECT_EQ(etat_match, 0) << "Bruno is gone: no line to book on";
    EXPECT_EQ(script_->transcript().size(), avant + 1);
    EXPECT_TRUE(form().get<Control>("Nouvelle_partie").visible());
    match("Chloé", 0, true);
    EXPECT_EQ(etat_match, 0) << "the computer's line is never the player's";
}

// The players' menu stays live while the new-game dialog is open: the dialog's lists show every
// change of the files, and a name chosen there stays chosen only while its player is there.
TEST_F(Joueurs, TheOpenDialogFollowsThePlayersFiles) {
    form().Nouveau2Click(form());
    ajouter("Denis", "K1700");
    // Index 3 is Bruno. Once Anne is deleted above him the selection must become 2, since index 3
    // would then mean Chloé.
    form().liste("ListBox9").set_item_index(3);
    form().ListBox9Click(form());
    effacer(2);
    const Lignes noms{"Quorel", "Inconnu", "Bruno", "Chloé", "Denis"};
    const Lignes points{"2050", "1500", "1750", "1900", "1700"};
    for (const char* liste : {"ListBox8", "ListBox9", "ListBox10", "ListBox11"})
        EXPECT_EQ(form().liste(liste).lines(), noms) << liste;
    for (const char* liste : {"ListBox12", "ListBox13", "ListBox14"})
        EXPECT_EQ(form().liste(liste).lines(), points) << liste;
    EXPECT_EQ(form().liste("ListBox9").item_index(), 2) << "Bruno moved up a line";
    form().BitBtn16Click(form());
    ASSERT_EQ(etat_match, 1);
    EXPECT_EQ(fenetre.classement_blanc, 1750);
    form().AbandonClick(form());
    EXPECT_EQ(dossier_.lire("points.dat"), (Lignes{"2061", "1500", "1739", "1900", "1700"}));
    EXPECT_EQ(form().liste("ListBox14").lines(), dossier_.lire("points.dat"));

    // The chosen player deleted: the dialog no longer offers that line.
    form().Nouveau2Click(form());
    // Index 3 is now Chloé, and her own line is deleted while she is selected; Denis, who moves up
    // to it, must not be selected in her stead.
    form().liste("ListBox9").set_item_index(3);
    form().ListBox9Click(form());
    effacer(3);
    EXPECT_EQ(form().liste("ListBox9").item_index(), -1);
    const size_t boites = nouvelles_boites();
    form().BitBtn16Click(form());
    EXPECT_EQ(etat_match, 0) << "Chloé has no line left to book on";
    EXPECT_EQ(nouvelles_boites(), boites + 1);
}

// Files changed behind the game's back during a match (another copy of the game in the same
// folder deleted the player): neither side's new rating is written.
TEST_F(Joueurs, AMatchResultIsBookedForBothSidesOrForNeither) {
    match("Bruno", 3, true);
    ASSERT_EQ(etat_match, 1);
    dossier_.ecrire("joueurs.dat", {"Quorel", "Inconnu", "Anne", "Chloé"});
    dossier_.ecrire("points.dat", {"2050", "1500", "1600", "1900"});
    form().AbandonClick(form());
    EXPECT_EQ(dossier_.lire("points.dat"), (Lignes{"2050", "1500", "1600", "1900"}));
    EXPECT_NE(derniere_boite().find("Bruno n'est plus à la ligne 3"), std::string::npos);
    EXPECT_EQ(etat_match, 0);
}

TEST_F(Joueurs, TrainingAndTwoHumansFromTheDialog) {
    form().Nouveau2Click(form());
    // A training game takes any typed name and leaves etat_match at 0, so it needs no line in the
    // files.
    form().edit("Joueur0").set_text("Anne");
    form().get<RadioButton>("Sorvenda_blanc").set_checked(true);
    form().BitBtn15Click(form());
    EXPECT_EQ(ordinateur_noir, 0);
    EXPECT_EQ(form().label("Nom_blanc").caption(), "Quorel");
    EXPECT_EQ(form().label("B3D").caption(), "Quorel : ");
    EXPECT_EQ(etat_match, 0);
    form().get<RadioButton>("Sorvenda_noir").set_checked(true);

    form().Nouveau2Click(form());
    // Giving the computer's name to the human side makes the computer play both sides.
    form().edit("Joueur0").set_text("Quorel");
    form().BitBtn15Click(form());
    EXPECT_TRUE(form().coche("Ordinateurcontreordinateur1")) << "the computer's own name";

    form().Nouveau2Click(form());
    form().edit("Joueur2").set_text("Anne");
    form().edit("Joueur3").set_text("Anne");
    form().BitBtn17Click(form());
    EXPECT_TRUE(form().get<Control>("Nouvelle_partie").visible()) << "two players, one name";
    form().edit("Joueur3").set_text("Bruno");
    form().liste("ListBox10").set_item_index(0);
    form().BitBtn17Click(form());
    EXPECT_TRUE(form().get<Control>("Nouvelle_partie").visible()) << "the computer's line";
    form().liste("ListBox10").set_item_index(-1);
    form().BitBtn17Click(form());
    EXPECT_FALSE(form().get<Control>("Nouvelle_partie").visible());
    EXPECT_TRUE(form().coche("Humaincontrehumain1"));
    EXPECT_EQ(fenetre.adversaire_ordinateur, 0);
    EXPECT_EQ(form().label("Nom_noir").caption(), "Bruno");
}

TEST_F(Joueurs, NewNamesGoIntoTheRecordOfTheCurrentHalfMove) {
    form().Changerlesnoms1Click(form());
    form().edit("Edit2").set_text("Un nom bien trop long pour le fichier");
    form().edit("Edit3").set_text("Noé");
    form().OKjoueurClick(form());
    EXPECT_EQ(form().label("Nom_blanc").caption(), "Un nom bien trop long pour le fichier");
    // The label keeps the whole name, while the record holds 19 characters and the terminating
    // zero that std::string stops at.
    EXPECT_EQ(std::string(historique[0].nom_blanc.data()), "Un nom bien trop lo");
    // The record stores one byte per letter: é is the single byte E9, not the two bytes it takes
    // in UTF-8.
    EXPECT_EQ(std::string(historique[0].nom_noir.data()), "No\xE9");
    EXPECT_FALSE(form().panel("Joueurs").visible());
}

}  // namespace
