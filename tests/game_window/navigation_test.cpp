/*
 * Plays short games by clicks on a prepared position, then runs the form's commands for moving in
 * the record (back, forward, start, end, jump to a line) and its clock handlers. The tests compare
 * the half-move number coup_courant, the side to move trait, the displayed board, the selected
 * line of ListBox1 and the clock labels with the expected values. Much of this is global state
 * that outlives a test, so a position is set up before any click and TearDown puts back the
 * opponent setting and etat_match. Times are written straight into the record or the clocks, so no
 * test has to wait for them.
 */
#include "game_window/navigation.h"
#include "board_view/display_state.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/search_clock.h"
#include "game_window/game_end.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/timer.h"

namespace {

// Two humans: each click plays for the side to move.
class Navigation : public FenetreJeu {
  protected:
    void SetUp() override {
        FenetreJeu::SetUp();
        form().menu_item("Humaincontrehumain1").set_checked(true);
        fenetre.adversaire_ordinateur = 0;
    }
    // etat_match is put back to 0 because the rated tests end with it set, and a later test could
    // then no longer move in the record.
    void TearDown() override {
        form().menu_item("Humaincontrehumain1").set_checked(false);
        fenetre.adversaire_ordinateur = 1;
        etat_match = 0;
    }
    // The second click is sent only while a piece is in hand, since the first click can already
    // complete a move. The check covers the hand alone and ends only this helper; six_demi_coups
    // therefore counts the half-moves as well.
    static void jouer(int depart, int arrivee) {
        cliquer(depart);
        if (fenetre.piece_en_main != 0) cliquer(arrivee);
        ASSERT_EQ(fenetre.piece_en_main, 0) << depart << "-" << arrivee;
    }
    // Six half-moves on the wings: 67-61 5-11 68-62 6-12 61-55 11-17.
    static void six_demi_coups() {
        // The leading letter gives the side to move, then come White's squares and Black's.
        poser_partie("W:W67,68:B5,6");
        // Only the first pair names its type: the element type is deduced from it and the bare
        // braces after it convert to it.
        for (auto [d, a] : {std::pair{67, 61}, {5, 11}, {68, 62}, {6, 12}, {61, 55}, {11, 17}})
            jouer(d, a);
        ASSERT_EQ(coup_courant, 6);
    }
    static ListBox& coups() { return form().liste("ListBox1"); }
    // Takes back down to the half-move; a take-back that does not step back fails the test
    // rather than leave it taking back for ever.
    static void reprendre_jusqu_a(int32_t coup) {
        // Nothing happens when the record already stands at or before the half-move asked for, as
        // with 4 right after Aller_fin in a game of four.
        while (coup_courant > coup) {
            const int32_t avant = coup_courant;
            form().reprise(form());
            ASSERT_LT(coup_courant, avant);
        }
    }
};

// White's half-move opens a line and Black's completes it, so two half-moves make one line. A
// square under 10 gets a leading zero: 5-11 is written 05-11.
TEST_F(Navigation, EachHalfMoveWritesItsLineOfTheList) {
    poser_partie("W:W67,68:B5,6");
    jouer(67, 61);
    EXPECT_EQ(coups().line(0), " 1.67-61 ");
    jouer(5, 11);
    EXPECT_EQ(coups().line(0), " 1.67-61 05-11");
    EXPECT_EQ(coups().count(), 1);
}

// Four take-backs from half-move 6 lead to 2: 67-61 still stands, while 68 has its man again. The
// new 68-62 becomes half-move 3, so the record shrinks from 6 to 3 and the three lines to two, the
// second without Black's reply.
TEST_F(Navigation, ATakeBackThenANewMoveDropsTheAbandonedLines) {
    six_demi_coups();
    for (int i = 0; i < 4; ++i) form().reprise(form());
    EXPECT_EQ(coup_courant, 2);
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(affichage.damier_affiche[61], PION_BLANC);
    EXPECT_EQ(affichage.damier_affiche[68], PION_BLANC);
    jouer(68, 62);
    ASSERT_EQ(coups().count(), 2);
    EXPECT_EQ(coups().line(1), " 2.68-62 ");
    EXPECT_EQ(dernier_coup, 3);
}

// When White began, the selected line is coup_courant / 2 - 1, the last move both sides have
// completed: half-move 5 selects 1, half-moves 3 and 2 select 0, and half-move 1 selects none
// (-1).
TEST_F(Navigation, TheCommandsTable) {
    six_demi_coups();
    form().reprise(form());
    EXPECT_EQ(coup_courant, 5);
    EXPECT_EQ(trait, NOIR);
    EXPECT_EQ(coups().item_index(), 1) << "the last complete move up to half-move 5";
    form().revenir_debut(form());
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(affichage.damier_affiche[67], PION_BLANC);
    form().avancer(form());
    EXPECT_EQ(coup_courant, 1);
    EXPECT_EQ(trait, NOIR) << "each half-move forward hands the move to the other side";
    EXPECT_EQ(coups().item_index(), -1);
    form().avancer(form());
    EXPECT_EQ(coups().item_index(), 0);
    form().avancer(form());
    EXPECT_EQ(coups().item_index(), 0);
    form().Aller_fin(form());
    EXPECT_EQ(coup_courant, 6);
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(affichage.damier_affiche[17], PION_NOIR);
    EXPECT_EQ(dernier_coup, 6) << "moving in the record never shortens it";
}

// A command with nowhere to go leaves coup_courant alone but still sets sans_reflexion, and the
// take-back also clears calcul_en_cours. The flag is put back to 0 before each of the two
// commands, so the 1 read afterwards comes from that command.
TEST_F(Navigation, AtTheEndsOfTheRecordOnlyTheCountsAndPonderingChange) {
    six_demi_coups();
    fenetre.sans_reflexion = 0;
    form().avancer(form());
    EXPECT_EQ(coup_courant, 6);
    EXPECT_EQ(fenetre.sans_reflexion, 1);
    form().revenir_debut(form());
    calcul_en_cours = 1;
    fenetre.sans_reflexion = 0;
    form().reprise(form());
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(fenetre.sans_reflexion, 1);
    EXPECT_EQ(calcul_en_cours, 0);
}

// A double click goes to the point in the chosen line where the side now to move is about to play.
// Line index 1 holds half-moves 3 and 4: from 6, White to move, it leads to 2; from 3, Black to
// move, it leads to 3.
TEST_F(Navigation, ADoubleClickKeepsTheParityOfTheCurrentHalfMove) {
    six_demi_coups();
    coups().set_item_index(1);
    form().revenir_n(form());
    EXPECT_EQ(coup_courant, 2);
    EXPECT_EQ(trait, BLANC);
    form().avancer(form());
    // Moving forward has changed the selection, so the line is chosen again.
    coups().set_item_index(1);
    form().revenir_n(form());
    EXPECT_EQ(coup_courant, 3);
    coups().set_item_index(-1);
    form().revenir_n(form());
    EXPECT_EQ(coup_courant, 3) << "no line chosen: nothing happens";
}

// A set-up position with Black to move keeps Black to move at the start and at the end.
TEST_F(Navigation, TheSideToMoveAtBothEndsComesFromTheRecord) {
    // Three half-moves begun by Black leave White to move at the end, the reverse of a game White
    // began, so parity alone cannot give the side.
    poser_partie("B:W67,68:B5,6");
    jouer(5, 11);
    jouer(67, 61);
    jouer(6, 12);
    form().revenir_debut(form());
    EXPECT_EQ(trait, NOIR);
    fenetre.trait_final = BLANC;  // as an older load would leave it
    form().Aller_fin(form());
    EXPECT_EQ(coup_courant, 3);
    EXPECT_EQ(trait, BLANC);
    form().revenir_debut(form());
    form().Aller_fin(form());
    EXPECT_EQ(trait, BLANC);
}

// In a game Black began, line 1 holds Black's first half-move alone: the selection, the move
// number of the 3D view and a double click find each half-move on its own line.
TEST_F(Navigation, AGameBlackBeganIsReplayedLineByLine) {
    poser_partie("B:W67,68:B5,6");
    for (auto [d, a] : {std::pair{5, 11}, {67, 61}, {6, 12}, {68, 62}}) jouer(d, a);
    ASSERT_EQ(coups().lines(),
              (std::vector<std::string>{" 1.…     05-11", " 2.67-61 06-12", " 3.68-62 "}));
    struct {
        int32_t coup;
        int selection;
        const char* numero;
    } positions[] = {
        {3, 1, "Coups : 3"}, {2, 0, "Coups : 2"}, {1, 0, "Coups : 2"}, {0, -1, "Coups : 1"}};
    form().Aller_fin(form());
    for (const auto& p : positions) {
        reprendre_jusqu_a(p.coup);
        EXPECT_EQ(coups().item_index(), p.selection) << p.coup;
        bool pondere = true;
        tour_de_boucle(form(), pondere);
        EXPECT_EQ(form().label("Nbcoups3d").caption(), p.numero) << p.coup;
    }
    struct {
        int32_t depuis;
        int ligne;
        int32_t coup;
    } clics[] = {{4, 0, 0}, {4, 1, 2}, {3, 0, 1}, {3, 1, 1}, {3, 2, 3}};
    for (const auto& c : clics) {
        form().Aller_fin(form());
        reprendre_jusqu_a(c.depuis);
        const uint8_t camp = trait;
        coups().set_item_index(c.ligne);
        form().revenir_n(form());
        EXPECT_EQ(coup_courant, c.coup) << c.depuis << " line " << c.ligne;
        EXPECT_EQ(trait_apres(coup_courant, BLANC), camp) << c.depuis << " line " << c.ligne;
    }
}

// A new game holds no half-move: its end is its start, White to move, whichever side the game
// before left to move.
TEST_F(Navigation, ANewGameEndsWhereItBegins) {
    // One half-move leaves Black to move, so the White expected at the end cannot be left over
    // from this game.
    poser_partie("W:W67,68:B5,6");
    jouer(67, 61);
    form().remplir(form());
    form().Aller_fin(form());
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(trait, BLANC);
}

TEST_F(Navigation, ARatedMatchCannotBeReplayed) {
    six_demi_coups();
    etat_match = 1;
    for (auto commande : {&TForm1::reprise, &TForm1::avancer, &TForm1::revenir_debut,
                          &TForm1::Aller_fin, &TForm1::revenir_n}) {
        coups().set_item_index(0);
        (form().*commande)(form());
        EXPECT_EQ(coup_courant, 6);
        EXPECT_EQ(etat_match, 1);
    }
}

using Horloges = Navigation;

// A clock always shows its seconds in two digits, stopped or running.
TEST_F(Horloges, SecondsInTwoDigits) {
    six_demi_coups();
    // 67 s is 1 min 07 s. The value sits in the record at half-move 2 and reaches the labels when
    // the second step forward arrives there.
    historique[2].temps_blanc = 67;
    form().revenir_debut(form());
    form().avancer(form());
    form().avancer(form());
    EXPECT_EQ(form().label("minblanc").caption(), "1");
    EXPECT_EQ(form().label("secblanc").caption(), "07") << "after a move in the record";
    EXPECT_EQ(form().label("secblanc3d").caption(), "07");
    calcul_abandonne = 0;  // as the computer's move clears it before its search
    afficher_temps(form(), 67);
    EXPECT_EQ(form().label("secblanc").caption(), "07") << "running form";
    EXPECT_EQ(form().label("minblanc3d").caption(), "1");
    EXPECT_EQ(horloges.temps_blanc, 67);
}

TEST_F(Horloges, TheSearchClockIsNotShownWhilePonderingOrAbandoned) {
    poser_partie("W:W67,68:B5,6");
    form().Horlogeszro1Click(form());
    // Either flag is enough to hold the display back, so each is tried with the other at 0. Shown,
    // 95 s would read 1 and 35.
    for (auto [adverse, abandon] : {std::pair{1, 0}, std::pair{0, 1}}) {
        reflexion_adverse = adverse;
        calcul_abandonne = static_cast<uint8_t>(abandon);
        afficher_temps(form(), 95);
        EXPECT_EQ(horloges.temps_blanc, 0);
        EXPECT_EQ(form().label("secblanc").caption(), "00");
    }
    // TearDown does not reset these two flags, so the test does it here.
    reflexion_adverse = 0;
    calcul_abandonne = 0;
}

TEST_F(Horloges, TheTickCountsTheHumansTurnAndAPauseDropsItsSeconds) {
    poser_partie("W:W67,68:B5,6");
    horloges.temps_blanc = 100;
    // Starting the turn 30 s in the past adds 30 to the total of 100: 130 s, shown as 2 and 10.
    fenetre.debut_tour_blanc = heure_secondes() - 30;
    form().ajouter_temps(form());
    EXPECT_EQ(fenetre.cumul_blanc, 130);
    EXPECT_EQ(form().label("minblanc").caption(), "2");
    EXPECT_EQ(form().label("secblanc").caption(), "10");
    form().Pause2Click(form());
    EXPECT_TRUE(form().coche("Pause2"));
    EXPECT_FALSE(form().get<Timer>("Timer1").running());
    form().Pause2Click(form());
    form().ajouter_temps(form());
    EXPECT_EQ(fenetre.cumul_blanc, 100) << "the turn starts again from its total";
    EXPECT_TRUE(form().get<Timer>("Timer1").running());
}

TEST_F(Horloges, TheResetEndsARatedMatch) {
    etat_match = 1;
    horloges.temps_noir = 400;
    form().Horlogeszro1Click(form());
    EXPECT_EQ(etat_match, 0);
    EXPECT_EQ(horloges.temps_noir, 0);
    EXPECT_EQ(form().label("minnoir").caption(), "0");
    EXPECT_EQ(form().label("secnoir").caption(), "00");
}

// Rated 1700, the player has twice the time: over 180 s (limit 178 + 2) once halved.
TEST_F(Horloges, ATimeForfeitInARatedMatch) {
    // The player's time is halved in whole seconds: 361 gives 180, which is not over the limit,
    // and 362 gives 181, which is. The computer's time is taken as it is, so 181 loses. When both
    // are over, as with 400 and 400, the player wins.
    poser_partie("B:W67,68:B5,6");
    temps_limite = 178;
    fenetre.classement_blanc = 1700;
    fenetre.classement_noir = 2050;
    fenetre.indice_joueur_blanc = fenetre.indice_joueur_noir = -1;
    ordinateur_noir = 1;
    const struct {
        int32_t joueur, ordinateur;
        bool fin;
        const char* texte;
    } cas[] = {
        {361, 180, false, ""},
        {362, 180, true, "Temps dépassé, gain QUOREL"},
        {0, 181, true, "Temps dépassé, vous gagnez"},
        {400, 400, true, "Temps dépassé, vous gagnez"},
    };
    for (const auto& c : cas) {
        // A forfeit changes both the match state and the caption, so each case starts from a
        // running match and an empty caption.
        etat_match = 1;
        form().label("qui_gagne").set_caption("");
        horloges.temps_blanc = c.joueur;
        horloges.temps_noir = c.ordinateur;
        controle_temps(form());
        EXPECT_EQ(etat_match == MATCH_RESERVE, c.fin) << c.joueur << " " << c.ordinateur;
        EXPECT_EQ(form().label("qui_gagne").caption(), c.texte);
    }
    form().panel("fin_de_parties").set_visible(false);
}

}  // namespace
