/*
 * Exercises position setup: entering and leaving it by the tab or the menu command, editing the
 * board, and what the record, the turn and the computer do next. A placed piece must show up in
 * position.damier, in the displayed copy and in record 0 of historique, so the tests compare them.
 * The turn chosen on the panels travels through trait, calcul_en_cours and forcer_ordinateur into
 * the next loop turn. All of this is shared global state, which the fixture sets before and after
 * each test. The last test sends its input from inside a running search.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "board_view/display_state.h"
#include "board_view/picture_files.h"
#include "board_view/tile_positions.h"
#include "engine/endgame_databases.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/position.h"
#include "engine/position_notation.h"
#include "engine/search_driver.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/file_names.h"

namespace {

// Page indexes of the "Onglet" tab control: the move list, the calculation and position setup.
constexpr int PAGE_LISTE = 0;
constexpr int PAGE_CALCUL = 1;
constexpr int PAGE_PROBLEME = 2;
// The language is whichever of these menu items is checked, so exactly one of them should be
// checked at a time.
constexpr const char* LANGUES[] = {"Franais1",   "English1", "Nederlands1",
                                   "Portugues1", "Espanol1", "Italiano1"};
// Each button carries the piece it places in its tag, which is how TearDown finds the one to
// press.
constexpr const char* BOUTONS_PIECES[] = {"SpeedButton10", "SpeedButton11", "SpeedButton12",
                                          "SpeedButton13", "SpeedButton14"};

// Starts every test outside setup, in French, with the computer Black, no match running and the
// libraries on.
class SaisiePosition : public FenetreJeu {
  protected:
    void SetUp() override {
        FenetreJeu::SetUp();
        // Read before any test presses a piece button, so TearDown can return to the start-up
        // choice.
        piece_de_depart_ = fenetre.piece_a_placer;
        onglet().set_active_page_index(PAGE_LISTE);
        form().get<Control>("Probleme").set_visible(false);
        // The check mark and the engine's flag are separate values that have to agree; the tests
        // look at both.
        form().menu_item("Bibliothquesactives1").set_checked(true);
        bibliotheques_actives = 1;
        fenetre.forcer_ordinateur = 0;
        etat_match = 0;
        ordinateur_noir = 1;
        // The captions are written by hand to fit ordinateur_noir = 1 and the player's turn,
        // because assigning the globals does not redraw the panels.
        form().panel("Couleurjoue").set_caption("Joueur joue");
        form().panel("Couleurordi").set_caption("Ordinateur noir");
        cocher_langue("Franais1");
    }
    // The window as the other suites find it: out of setup, on the move list's page, with the
    // piece to place that the start-up chose.
    void TearDown() override {
        fenetre.saisie_position = 0;
        affichage.damier_inverse = 0;
        cocher_langue("Franais1");
        form().get<Control>("Probleme").set_visible(false);
        onglet().set_active_page_index(PAGE_LISTE);
        // The button is clicked, not just the variable set, because a click also changes the
        // picture of the piece shown beside the board.
        for (const char* bouton : BOUTONS_PIECES)
            if (form().get<Control>(bouton).tag == piece_de_depart_)
                form().get<Control>(bouton).click();
    }

    int16_t piece_de_depart_ = 0;

    static PageControl& onglet() { return form().get<PageControl>("Onglet"); }
    static int page() { return onglet().active_page_index(); }
    // Clears all six items first, so that no second language stays checked.
    static void cocher_langue(const char* item) {
        for (const char* langue : LANGUES) form().menu_item(langue).set_checked(false);
        form().menu_item(item).set_checked(true);
    }
    static std::string texte(const char* edit) { return form().get<Edit>(edit).text(); }
    // Takes a column and a row from 0 and aims 20 pixels inside the cell. Unlike a square number,
    // this can also reach light cells and places off the board, where a column or row is 12 or
    // more.
    static void cliquer_pixel(int colonne, int ligne) {
        form().clic1(PAS_2D * colonne + 20, PAS_2D * ligne + 20);
    }
};

TEST_F(SaisiePosition, TheTabEntersAndLeavesSetupAndTurnsTheLibrariesOff) {
    // user_selects stands for the user's own click on a tab and reports whether the change was
    // accepted.
    ASSERT_TRUE(onglet().user_selects(PAGE_PROBLEME));
    EXPECT_EQ(fenetre.saisie_position, 1);
    EXPECT_TRUE(form().get<Control>("Probleme").visible());
    EXPECT_EQ(bibliotheques_actives, 0);
    EXPECT_FALSE(form().coche("Bibliothquesactives1"));
    EXPECT_EQ(form().panel("Couleurordi").caption(), "Ordinateur noir");
    // rfind with position 0 only tests the beginning of the text; the figure after the colon is
    // left open.
    EXPECT_EQ(texte("Blancs").rfind("Eval stat blancs:", 0), 0u);
    EXPECT_EQ(texte("Noirs").rfind("Eval stat noirs:", 0), 0u);

    ASSERT_TRUE(onglet().user_selects(PAGE_LISTE));
    EXPECT_EQ(fenetre.saisie_position, 0);
    EXPECT_FALSE(form().get<Control>("Probleme").visible());
    EXPECT_EQ(fenetre.forcer_ordinateur, 0) << "with the player's turn the computer keeps waiting";
    EXPECT_EQ(page(), PAGE_LISTE);
    EXPECT_EQ(bibliotheques_actives, 0) << "the libraries stay off";
}

// The menu command is the other way into setup: it also switches to the 2D board and, unlike the
// tab, keeps the libraries on.
TEST_F(SaisiePosition, TheMenuCommandTogglesSetupOnThe2DBoardAndLeavesTheLibraries) {
    form().menu_item("Installeruneposition1").click();
    EXPECT_EQ(fenetre.saisie_position, 1);
    EXPECT_EQ(page(), PAGE_PROBLEME);
    EXPECT_TRUE(form().coche("Damier2D1"));
    EXPECT_EQ(bibliotheques_actives, 1);
    EXPECT_TRUE(form().coche("Bibliothquesactives1"));
    form().menu_item("Installeruneposition1").click();
    EXPECT_EQ(fenetre.saisie_position, 0);
    EXPECT_FALSE(form().get<Control>("Probleme").visible());
}

TEST_F(SaisiePosition, WhileTheComputerIsToMoveOrInAMatchTheTabShowsTheMoveList) {
    // The computer to move, and two different nonzero match states: any value of etat_match other
    // than 0 has to block setup.
    const struct {
        uint8_t calcul;
        uint8_t match;
    } cas[] = {{1, 0}, {0, 1}, {0, 5}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << int{c.calcul} << " " << int{c.match});
        calcul_en_cours = c.calcul;
        etat_match = c.match;
        onglet().set_active_page_index(PAGE_LISTE);
        onglet().user_selects(PAGE_PROBLEME);
        EXPECT_EQ(page(), PAGE_LISTE);
        EXPECT_EQ(fenetre.saisie_position, 0);
        // The refusal comes before the libraries are touched, so a failed attempt does not cost
        // the user that setting.
        EXPECT_EQ(bibliotheques_actives, 1);
    }
    calcul_en_cours = 1;
    etat_match = 0;
    // Starting from the calculation page shows that a refusal leads to the move list and not
    // simply back to the page before.
    onglet().set_active_page_index(PAGE_CALCUL);
    onglet().user_selects(PAGE_PROBLEME);
    EXPECT_EQ(page(), PAGE_LISTE);
    // The fixture does not reset this flag, so the test has to.
    calcul_en_cours = 0;
}

TEST_F(SaisiePosition, APieceButtonChoosesThePieceAndShowsItsPicture) {
    // The piece codes are the values stored on the board: 0 empties a square, 1 and 2 are White's
    // man and king, 3 and 4 Black's.
    const struct {
        const char* bouton;
        int16_t piece;
        const char* image;
    } boutons[] = {{"SpeedButton10", 1, "b48.Bmp"},
                   {"SpeedButton11", 2, "bd48.Bmp"},
                   {"SpeedButton12", 3, "n48.Bmp"},
                   {"SpeedButton13", 4, "nd48.Bmp"},
                   {"SpeedButton14", 0, "v48.Bmp"}};
    // A picture is loaded on each click; the program's current folder must be the same afterwards.
    const std::string depart = current_folder();
    for (const auto& b : boutons) {
        SCOPED_TRACE(b.bouton);
        EXPECT_FALSE(form().get<Button>(b.bouton).glyph().empty());
        form().get<Control>(b.bouton).click();
        EXPECT_EQ(fenetre.piece_a_placer, b.piece);
        EXPECT_EQ(form().get<Image>("Piontemoin").picture(),
                  load_picture(std::string("Images1c/") + b.image));
        EXPECT_EQ(current_folder(), depart);
    }
}

TEST_F(SaisiePosition, ClicksPlaceThePieceOnDarkSquaresOnly) {
    poser_partie("W:W50:B5");
    // Nonzero values that a missed click has to leave alone and a placed piece has to reset to 0.
    coup_courant = 3;
    etat_match = 1;
    fenetre.saisie_position = 1;
    fenetre.piece_a_placer = DAME_NOIRE;
    const TDamier avant = position.damier;
    cliquer_pixel(0, 0);   // light
    // Column 12 is the first one off the board; counted on without a limit it would run into the
    // next row.
    cliquer_pixel(12, 0);  // beside the board
    cliquer_pixel(13, 3);
    // 1 + 12 is odd, as for the dark cell (1, 0), so colour alone would accept this cell and only
    // the limit on rows rejects it.
    cliquer_pixel(1, 12);  // below it
    EXPECT_EQ(position.damier, avant);
    EXPECT_EQ(etat_match, 1);

    cliquer(40);
    EXPECT_EQ(position.damier[40], DAME_NOIRE);
    EXPECT_EQ(affichage.damier_affiche, position.damier);
    // The board counts squares from 1, with a border cell at 0, while a record counts from 0;
    // hence the - 1.
    EXPECT_EQ(historique[0].cases[40 - 1], DAME_NOIRE) << "the position set up begins the record";
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(etat_match, 0) << "editing the position ends a rated match";
    // The man on 5 and the new king on 40 make two; the caption pads the number with spaces.
    EXPECT_EQ(form().label("Nbpionsnoirs").caption(), "  2");
    EXPECT_EQ(position.nb_pieces[DAME_NOIRE], 1);
    EXPECT_EQ(texte("Noirs").rfind("Eval stat noirs:", 0), 0u);

    fenetre.piece_a_placer = VIDE;
    cliquer(50);
    EXPECT_EQ(position.damier[50], VIDE);
    EXPECT_EQ(form().label("Nbpionsblancs").caption(), "  0");
}

TEST_F(SaisiePosition, OnTheFlippedBoardTheTopLeftDarkCellIsSquare72) {
    poser_partie("W:W50:B5");
    fenetre.saisie_position = 1;
    affichage.damier_inverse = 1;
    fenetre.piece_a_placer = PION_BLANC;
    // The same cell holds square 1 when the board is not flipped. The half turn puts 72 there, so
    // the click must not land on 1.
    cliquer_pixel(1, 0);
    EXPECT_EQ(position.damier[72], PION_BLANC);
    EXPECT_EQ(position.damier[1], VIDE);
    cliquer(20);
    EXPECT_EQ(position.damier[20], PION_BLANC)
        << "a square is found where the flipped view shows it";
}

// Static evaluations, halved: a man counts 100.
TEST_F(SaisiePosition, TheReadOutsGiveEachSideItsOwnView) {
    // With the man added on 52, White has three men against one, a lead of two men or roughly 200.
    // The limits of 100 and -100 leave room for the positional part and still fix the sign for
    // each side.
    poser_partie("W:W50,51:B5");
    fenetre.saisie_position = 1;
    fenetre.piece_a_placer = PION_BLANC;
    cliquer(52);
    const std::string blancs = texte("Blancs");
    const std::string noirs = texte("Noirs");
    // The number follows the colon, and std::stoi skips the blanks before it.
    const int eval_blancs = std::stoi(blancs.substr(blancs.find(':') + 1));
    const int eval_noirs = std::stoi(noirs.substr(noirs.find(':') + 1));
    EXPECT_GT(eval_blancs, 100);
    EXPECT_LT(eval_noirs, -100);
}

TEST_F(SaisiePosition, TheTurnAndColourPanelsCountInEveryLanguage) {
    for (const char* langue : {"Espanol1", "Italiano1"}) {
        SCOPED_TRACE(langue);
        cocher_langue(langue);
        const uint8_t trait_avant = trait;
        // The first click gives the turn to the computer, the second gives it back, so trait and
        // calcul_en_cours have to change together and return together.
        form().get<Control>("Couleurjoue").click();
        EXPECT_EQ(calcul_en_cours, 1);
        EXPECT_NE(trait, trait_avant);
        form().get<Control>("Couleurjoue").click();
        EXPECT_EQ(calcul_en_cours, 0);
        EXPECT_EQ(trait, trait_avant);
        EXPECT_EQ(form().panel("Couleurjoue").caption(),
                  std::string(langue) == "Espanol1" ? "Jugador juegue" : "Tocca al giocatore");

        form().get<Control>("Couleurordi").click();
        // Changing the computer's colour keeps the player on the move; as the player now has
        // Black, trait must become Black as well.
        EXPECT_EQ(ordinateur_noir, 0);
        EXPECT_EQ(trait, NOIR) << "the player, now Black, is to move";
        form().get<Control>("Couleurordi").click();
        EXPECT_EQ(ordinateur_noir, 1);
        EXPECT_EQ(trait, BLANC);
    }
    EXPECT_EQ(form().panel("Couleurordi").caption(), "Calcolatore nero");
    form().get<Control>("Couleurordi").click();
    EXPECT_EQ(form().panel("Couleurordi").caption(), "Calcolatore blanco");
}

TEST_F(SaisiePosition, TheDirectionPanelTurnsTheNumberingAndTwiceGivesItBack) {
    poser_partie("W:W50,K60:B5");
    const TDamier avant = position.damier;
    // Turns the view and moves each piece to its mirror square in one step; turning only one of
    // the two would make the pieces jump on the screen.
    form().get<Control>("Bas_Haut").click();
    EXPECT_EQ(affichage.damier_inverse, 1);
    EXPECT_EQ(form().panel("Bas_Haut").caption(), "Blancs:Haut->Bas");
    EXPECT_EQ(position.damier[miroir(50)], PION_BLANC);
    EXPECT_EQ(position.damier[miroir(60)], DAME_BLANCHE);
    EXPECT_EQ(position.damier[miroir(5)], PION_NOIR);
    EXPECT_EQ(position.damier[50], VIDE);
    EXPECT_EQ(affichage.damier_affiche, position.damier);
    form().get<Control>("Bas_Haut").click();
    EXPECT_EQ(affichage.damier_inverse, 0);
    EXPECT_EQ(form().panel("Bas_Haut").caption(), "Blancs:Bas->Haut");
    // A king and both colours come back exactly, since mirroring a square twice gives the square
    // itself.
    EXPECT_EQ(position.damier, avant);
}

TEST_F(SaisiePosition, LeavingWithTheComputersTurnMakesItMoveFirst) {
    poser_partie("W:W50:B5");
    onglet().user_selects(PAGE_PROBLEME);
    // The computer is Black, so handing it the turn makes Black the side to move.
    form().get<Control>("Couleurjoue").click();
    EXPECT_EQ(form().panel("Couleurjoue").caption(), "Ordinateur joue");
    EXPECT_EQ(trait, NOIR);
    onglet().user_selects(PAGE_LISTE);
    EXPECT_EQ(fenetre.saisie_position, 0);
    // The computer's turn is kept in this flag alone: calcul_en_cours is already 0 and the panel
    // reads as the player's turn again. The next loop turn uses the flag up and clears it.
    EXPECT_EQ(fenetre.forcer_ordinateur, 1);
    EXPECT_EQ(calcul_en_cours, 0);
    EXPECT_EQ(form().panel("Couleurjoue").caption(), "Joueur joue");

    bool pondere = false;
    tour_de_boucle(form(), pondere);
    EXPECT_EQ(affichage.damier_affiche[5], VIDE) << "Black's man has moved";
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(fenetre.forcer_ordinateur, 0);
}

// Training, the computer Black: 43-37, its reply, and setup entered and left with nothing
// changed: the game stays. Then a take-back, Black to move, and setup entered and left with the
// turn panel on the player's turn: White, the player's colour, is to move, and the position after
// 43-37 begins the record. The player moves, and the computer answers.
TEST_F(SaisiePosition, LeavingSetupTheSideToMoveIsTheOneThePanelShows) {
    bool pondere = false;
    // A single click plays 43-37, the only move of that man.
    cliquer(43);
    tour_de_boucle(form(), pondere);
    ASSERT_EQ(dernier_coup, 2);
    form().menu_item("Installeruneposition1").click();
    form().menu_item("Installeruneposition1").click();
    // Board and side to move still fit the record, so both half-moves and the line in the list are
    // kept.
    EXPECT_EQ(coup_courant, 2);
    EXPECT_EQ(dernier_coup, 2);
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(form().liste("ListBox1").count(), 1);

    // Now the record says Black is to move while the panel shows the player's turn. The panel
    // wins, and since the old half-moves no longer lead to such a position, the record starts
    // over.
    form().reprise(form());
    ASSERT_EQ(trait, NOIR);
    form().menu_item("Installeruneposition1").click();
    ASSERT_EQ(form().panel("Couleurjoue").caption(), "Joueur joue");
    onglet().user_selects(PAGE_LISTE);
    EXPECT_EQ(fenetre.saisie_position, 0);
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(calcul_en_cours, 0);
    EXPECT_EQ(fenetre.forcer_ordinateur, 0);
    EXPECT_EQ(dernier_coup, 0);
    EXPECT_EQ(historique[0].cases[37 - 1], PION_BLANC);
    EXPECT_TRUE(form().liste("ListBox1").lines().empty());

    // This man can go to 31 or 32, so the move takes two clicks, the man and then the square.
    cliquer(37);
    cliquer(31);
    EXPECT_EQ(form().liste("ListBox1").lines(), std::vector<std::string>{" 1.37-31 "});
    tour_de_boucle(form(), pondere);
    EXPECT_EQ(dernier_coup, 2);
    EXPECT_EQ(trait, BLANC);
    // Only the beginning is compared, because the computer's reply is appended to the same line
    // and is not fixed.
    EXPECT_EQ(form().liste("ListBox1").line(0).rfind(" 1.37-31 ", 0), 0u);
}

// Training: 43-37 and the computer's reply; in setup the board is emptied, White men go on 44
// and 45 and a Black man on 20. No half-move leads to that position, in the list or in the
// record: it is record 0, and White's next half-move is the game's first.
TEST_F(SaisiePosition, APositionSetUpInAGameUnderWayBeginsTheRecord) {
    bool pondere = false;
    cliquer(43);
    tour_de_boucle(form(), pondere);
    ASSERT_EQ(dernier_coup, 2);
    form().menu_item("Installeruneposition1").click();
    form().get<Control>("vider1").click();
    form().get<Control>("SpeedButton10").click();
    cliquer(44);
    cliquer(45);
    form().get<Control>("SpeedButton12").click();
    cliquer(20);
    // The record has already started over on the first piece placed, before setup is left.
    EXPECT_EQ(dernier_coup, 0);
    EXPECT_TRUE(form().liste("ListBox1").lines().empty());
    onglet().user_selects(PAGE_LISTE);
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(dernier_coup, 0);
    EXPECT_EQ(trait, BLANC);
    TDamier attendu{};
    uint8_t camp = BLANC;
    // An empty string from parse_position means that the text was read without an error.
    ASSERT_EQ(parse_position("W:W44,45:B20", attendu, camp), "");
    // Skips the border cell at index 0 of the board, so that square 1 meets cases[0].
    EXPECT_TRUE(std::equal(attendu.begin() + 1, attendu.end(), historique[0].cases.begin()));
    // Record 0 has no half-move leading to it, so its start and end squares are both 0.
    EXPECT_EQ(historique[0].depart, 0);
    EXPECT_EQ(historique[0].arrivee, 0);
    EXPECT_TRUE(form().liste("ListBox1").lines().empty());

    cliquer(45);
    cliquer(39);
    EXPECT_EQ(form().liste("ListBox1").lines(), std::vector<std::string>{" 1.45-39 "});
    EXPECT_EQ(coup_courant, 1);
}

TEST_F(SaisiePosition, EnteringWhileTheComputerIsToMoveHandsTheTurnToThePlayer) {
    // Setup entered while it is the computer's turn: the turn passes to the player for the
    // editing, and forcer_ordinateur holds on to the fact that the computer was due. The page
    // shown is then the calculation page, not the setup page.
    calcul_en_cours = 1;
    form().menu_item("Installeruneposition1").click();
    EXPECT_EQ(fenetre.saisie_position, 1);
    EXPECT_EQ(calcul_en_cours, 0);
    EXPECT_EQ(fenetre.forcer_ordinateur, 1);
    EXPECT_EQ(page(), PAGE_CALCUL);
    EXPECT_EQ(form().panel("Couleurjoue").caption(), "Joueur joue");
}

TEST_F(SaisiePosition, EmptyThenFillGivesTheStartOfAGame) {
    poser_partie("B:W50:B5");
    affichage.damier_inverse = 1;
    // A clock, a half-move number and a match state that no new game would have, so that each
    // reset made by "remplir1" can be seen.
    horloges.temps_blanc = 40;
    coup_courant = dernier_coup = 9;
    calcul_en_cours = 1;
    etat_match = 1;
    form().get<Control>("vider1").click();
    for (int s = 1; s <= NB_CASES; ++s) ASSERT_EQ(affichage.damier_affiche[s], VIDE) << s;
    EXPECT_EQ(position.damier, affichage.damier_affiche);
    EXPECT_EQ(coup_courant, 9) << "emptying changes nothing else";

    // A line put in by hand: filling the board resets the record but is not expected to clear the
    // list.
    form().liste("ListBox1").add(" 1.50-45 5-10");
    form().get<Control>("remplir1").click();
    TDamier attendu{};
    ASSERT_EQ(parse_position("W:W43-72:B1-30", attendu, trait), "");
    EXPECT_EQ(position.damier, attendu);
    EXPECT_EQ(affichage.damier_affiche, attendu);
    EXPECT_EQ(position.damier[0], BORD);
    EXPECT_EQ(trait, BLANC);
    EXPECT_EQ(affichage.damier_inverse, 0);
    EXPECT_EQ(form().panel("Bas_Haut").caption(), "Blancs:Bas->Haut");
    EXPECT_EQ(coup_courant, 0);
    EXPECT_EQ(dernier_coup, 0);
    EXPECT_EQ(horloges.temps_blanc, 0);
    EXPECT_EQ(horloges.minutes_noir, 0);
    // The clocks and their panels return to the places that belong to a board seen from White's
    // side.
    EXPECT_EQ(form().panel("Panel6").bounds().top, 8);
    EXPECT_EQ(form().panel("Panel7").bounds().top, 428);
    EXPECT_EQ(form().panel("Horlogenoir3d").bounds().top, 56);
    EXPECT_EQ(form().panel("Horlogeblanc3d").bounds().top, 448);
    // What an earlier search or a half-entered move left behind has to go: a stop is requested,
    // the chosen squares are cleared and the computer no longer has the turn.
    EXPECT_EQ(finales_chargees, 0);
    EXPECT_EQ(arret_calcul, 1);
    EXPECT_EQ(case_depart, 0);
    EXPECT_EQ(case_arrivee, 0);
    EXPECT_EQ(calcul_en_cours, 0);
    EXPECT_EQ(etat_match, 0);
    EXPECT_EQ(fenetre.sans_reflexion, 1);
    EXPECT_EQ(historique[0].cases[1 - 1], PION_NOIR);
    EXPECT_EQ(historique[0].cases[72 - 1], PION_BLANC);
    EXPECT_EQ(form().liste("ListBox1").count(), 1) << "the move list is left alone";
}

// A tab choice, "Vider le damier" and a board click arrive while the computer thinks on the
// player's time: the search's board stays as it was, and all three take effect once it returns.
class SaisiePendantReflexion : public Host {
  public:
    void pump_messages() override {
        // A search may pump messages many times. The flag is set before the first click, so the
        // input is sent once even if a click leads back here.
        if (fait) return;
        fait = true;
        const TDamier avant = position.damier;
        const TDamier affiche_avant = affichage.damier_affiche;
        Form1->get<PageControl>("Onglet").user_selects(PAGE_PROBLEME);
        Form1->get<Control>("vider1").click();
        Form1->get<Control>("SpeedButton10").click();
        // The view is not flipped in this test, so the square number serves directly as the place
        // on the screen.
        const Point2 o = origine_case_2d(40);
        Form1->clic(*Form1, MouseEvent{1, false, false, false, o.x + 20, o.y + 20});
        // Compared within the same call, while the search still owns the board; the edits may show
        // only after it has returned.
        intact = position.damier == avant && affichage.damier_affiche == affiche_avant;
        arret = arret_calcul;
    }
    bool fait = false;
    bool intact = false;
    uint8_t arret = 0;
};

TEST_F(SaisiePosition, SetupDuringASearchWaitsForItAndNeverTouchesItsBoard) {
    poser_partie("W:W43-72:B1-30");
    form().menu_item("Rflexionsurtempsadverse1").set_checked(true);
    // Filling the board sets this to 1, so it is cleared here to let the computer think on the
    // player's time.
    fenetre.sans_reflexion = 0;
    SaisiePendantReflexion hote;
    set_host(&hote);
    bool pondere = false;
    tour_de_boucle(form(), pondere);
    // The host is a local object, so it is detached before the first ASSERT, which could leave the
    // test early.
    set_host(nullptr);
    // Without this check the test could pass with no search having run and no input sent.
    ASSERT_TRUE(hote.fait);
    EXPECT_TRUE(hote.intact);
    EXPECT_EQ(hote.arret, 1) << "the search was asked to stop";
    EXPECT_FALSE(recherche_en_cours);
    EXPECT_EQ(fenetre.saisie_position, 1);
    // One man on 40 and nothing else also proves the order: emptying after the click would have
    // removed the man, and without emptying the starting pieces would still be there.
    for (int s = 1; s <= NB_CASES; ++s)
        EXPECT_EQ(affichage.damier_affiche[s], s == 40 ? PION_BLANC : VIDE) << s;
    EXPECT_EQ(position.damier, affichage.damier_affiche);
}

}  // namespace
