/*
 * Plays text games through the form's own import and export commands and compares what comes back.
 * A scripted file dialog supplies the path, the click handler does the work, and the checks then
 * read the shared game state (historique, dernier_coup, coup_courant, trait), the form's labels
 * and list, or the lines of the written file. An export depends on coup_courant and
 * fenetre.resultat_partie, so both must be right before it. An import overwrites the history, so
 * whatever must be compared is copied first. The transcript of dialogs tells a silent import from
 * one that raised an error box.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include "board_view/display_state.h"
#include "engine/apply_move.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "game_window/move_list.h"
#include "game_window/player_names.h"
#include "game_window/window_host.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/text_list_file.h"

namespace {

namespace fs = std::filesystem;
using Lignes = std::vector<std::string>;

// The chooser of a file with several games, answered without a window.
class HoteChoix : public WindowHost {
  public:
    // As a member of the fixture it is the registered host before the test body runs, and its
    // destructor leaves no pointer to a dead host behind.
    HoteChoix() : WindowHost(*Form1) { set_host(this); }
    ~HoteChoix() override { set_host(nullptr); }
    // The answer counts games from 0 and ignores the titles offered; a number that names no game,
    // such as -1 or 255 for a file of two, means none was chosen.
    int choose_text_game(const std::vector<std::string>&) override { return choix; }
    int choix = 0;
};

class PartiesTexte : public FenetreJeu {
  protected:
    // The result outlives a test, so it goes back to 3, the value for which an export writes no
    // score.
    void TearDown() override { fenetre.resultat_partie = 3; }
    std::string chemin(const std::string& nom) const { return (dossier_.chemin() / nom).string(); }
    // The path must be queued before the click, because the handler asks for the file while the
    // click is being handled. The same order holds for an export.
    void importer(const std::string& nom) {
        script_->choose_file(chemin(nom));
        form().Ouvrirunfichiertexte1Click(form());
    }
    void exporter(const std::string& nom) {
        script_->choose_file(chemin(nom));
        form().Crerunfichiertexte1Click(form());
    }
    DossierTemporaire dossier_;
    HoteChoix hote_;
};

const Lignes PARTIE = {"Alpha-Beta  1-1", "Quorel101", " 1.44-38 26-33   2.45-39 33x44   3.49x38 "};

TEST_F(PartiesTexte, AnExportedGameImportsAsTheSameGame) {
    dossier_.ecrire("partie.txt", PARTIE);
    importer("partie.txt");
    ASSERT_EQ(dernier_coup, 5);
    EXPECT_EQ(coup_courant, 5);
    EXPECT_EQ(trait, NOIR);
    EXPECT_EQ(form().label("Nom_blanc").caption(), "Alpha");
    EXPECT_EQ(form().label("Nom_noir").caption(), "Beta") << "the score is not part of the name";
    EXPECT_EQ(form().liste("ListBox1").lines(),
              (Lignes{" 1.44-38 26-33", " 2.45-39 33x44", " 3.49x38 "}));
    // Black's 33x44 lands on 44 and White's 49x38 jumps over that square, which leaves 44 empty
    // and a white man on 38.
    EXPECT_EQ(affichage.damier_affiche[38], PION_BLANC);
    EXPECT_EQ(affichage.damier_affiche[44], VIDE);
    const auto record = historique;

    // The game up to the half-move shown, White's last one included, four list lines to a text
    // line; with a result and without, it reads back as the same game under the same names.
    for (const int32_t resultat : {1, 3}) {
        SCOPED_TRACE(resultat);
        fenetre.resultat_partie = resultat;
        exporter("export");
        EXPECT_EQ(dossier_.lire("export.txt"),
                  (Lignes{resultat == 1 ? "Alpha-Beta  1-1" : "Alpha-Beta ", "Quorel101",
                          " 1.44-38 26-33   2.45-39 33x44   3.49x38  "}));
        EXPECT_EQ(fs::current_path(), dossier_.chemin());
        importer("export.txt");
        EXPECT_EQ(dernier_coup, 5);
        for (int h = 0; h <= 5; ++h) {
            EXPECT_EQ(historique[h].cases, record[h].cases) << h;
            EXPECT_EQ(historique[h].depart, record[h].depart) << h;
        }
        EXPECT_EQ(form().label("Nom_blanc").caption(), "Alpha");
        EXPECT_EQ(form().label("Nom_noir").caption(), "Beta");
        EXPECT_STREQ(nom_joueur_noir.data(), "Beta");
    }
}

// An imported game is a new game: neither the last game's result nor its clocks stay.
TEST_F(PartiesTexte, AnImportedGameKeepsNothingOfTheLastGamesResultOrClocks) {
    fenetre.resultat_partie = 1;  // the last game was drawn
    horloges.temps_blanc = 95;
    form().label("minblanc").set_caption("1");
    form().label("secblanc").set_caption("35");
    dossier_.ecrire("partie.txt", PARTIE);
    importer("partie.txt");
    EXPECT_EQ(horloges.temps_blanc, 0);
    EXPECT_EQ(form().label("minblanc").caption() + ":" + form().label("secblanc").caption(),
              "0:00");
    EXPECT_EQ(form().label("minnoir").caption() + ":" + form().label("secnoir").caption(), "0:00");
    form().label("Nom_noir").set_caption("Beta");
    exporter("export");
    EXPECT_EQ(dossier_.lire("export.txt").front(), "Alpha-Beta ");
}

TEST_F(PartiesTexte, TheResultLineAndTheMoveLinesOfLongerGames) {
    ListBox& coups = form().liste("ListBox1");
    // The export takes its move text from the list box and not from the history, so filler such as
    // " 7.x" is enough to test the layout.
    coups.clear();
    for (int i = 1; i <= 11; ++i)
        coups.add(std::string(" ").append(std::to_string(i)).append(".x"));
    form().label("Nom_blanc").set_caption("A%sB");
    form().label("Nom_noir").set_caption("B");
    // Two half-moves share a list line, so a game shown at half-move n takes n / 2 lines rounded
    // up: 7 gives 4 and fills one text line, 22 gives 11, split 4 + 4 + 3, and 0 gives no move
    // line. The result picks the score: 2 is 2-0, 0 is 0-2, 3 writes none.
    const struct {
        int32_t coup, resultat;
        Lignes attendu;
    } cas[] = {
        {7, 2, {"A%sB-B  2-0", "Quorel101", " 1.x   2.x   3.x   4.x  "}},
        {22,
         0,
         {"A%sB-B  0-2", "Quorel101", " 1.x   2.x   3.x   4.x  ", " 5.x   6.x   7.x   8.x  ",
          " 9.x   10.x   11.x  "}},
        {1, 3, {"A%sB-B ", "Quorel101", " 1.x  "}},
        {0, 3, {"A%sB-B ", "Quorel101"}},
    };
    for (const auto& c : cas) {
        coup_courant = c.coup;
        fenetre.resultat_partie = c.resultat;
        exporter("lignes.txt");
        EXPECT_EQ(dossier_.lire("lignes.txt"), c.attendu) << c.coup;
    }
    coup_courant = 0;
}

// Random games from the start by the legal moves, begun by White and by Black, under names with
// their own blanks and accents: exported at a half-move, White's last one alone included, each
// reads back as the same game up to there with the same side to move, with its lines ended by
// CR LF as written, or by LF or CR alone; exported again, it gives the same file.
TEST_F(PartiesTexte, EveryExportedGameReadsBackAsTheSameGame) {
    std::mt19937 hasard(2024);
    const std::pair<const char*, const char*> noms[] = {
        {"Ben ", "Zoé "}, {"Léa Noël", "Joueur 2"}, {"ABCDEFGHIJKLMNOPQRS", "Ça va  "}};
    // The side that begins follows partie % 2 and the names partie % 3, so twelve games meet each
    // of the six pairings twice.
    for (int partie = 0; partie < 12; ++partie) {
        const uint8_t premier = partie % 2 == 0 ? BLANC : NOIR;
        poser_partie(premier == BLANC ? "W:W43-72:B1-30" : "B:W43-72:B1-30");
        form().ui.ListBox1.clear();
        const auto& [blanc, noir] = noms[partie % 3];
        nommer_joueurs(form(), blanc, noir);
        const int longueur = 1 + static_cast<int>(hasard() % 80);
        for (int coups = 0; coups < longueur; ++coups) {
            // coups_legaux fills liste_coups[1] from index 0 and returns how many moves it put
            // there; with none the game is over early.
            const int n = coups_legaux(trait);
            if (n == 0) break;
            const TCoup coup = liste_coups[1][hasard() % static_cast<unsigned>(n)];
            // Both calls are needed for each move: the next round reads trait for the other side,
            // and the history and the list must have gained the half-move.
            appliquer_coup(coup);
            noter_coup_joue(form(), coup);
        }
        affichage.damier_affiche = position.damier;
        const auto record = historique;
        // Between 1 and dernier_coup, so the export may have to leave out later half-moves. At
        // least one was played, since longueur starts at 1 and the opening position has moves,
        // which keeps the divisor above 0.
        coup_courant = 1 + static_cast<int32_t>(hasard() % static_cast<unsigned>(dernier_coup));
        const int32_t h = coup_courant;
        // After an even number of half-moves the side that began is to move again. With Black
        // first and h = 3 both comparisons are false, hence equal, and White is to move.
        const uint8_t trait_attendu = (premier == BLANC) == (h % 2 == 0) ? BLANC : NOIR;
        exporter("partie.txt");
        std::ifstream f(chemin("partie.txt"), std::ios::binary);
        const std::string ecrit((std::istreambuf_iterator<char>(f)), {});
        for (const char* fin : {"\r\n", "\n", "\r"}) {
            SCOPED_TRACE(::testing::Message() << "game " << partie << ", half-move " << h
                                              << ", line end " << ::testing::PrintToString(fin));
            std::string texte;
            // Each CR LF becomes fin and the extra ++i skips its LF. At the last byte compare sees
            // one character only, so it finds no match and reads nothing past the end.
            for (size_t i = 0; i < ecrit.size(); ++i)
                if (ecrit.compare(i, 2, "\r\n") == 0) {
                    texte += fin;
                    ++i;
                } else {
                    texte += ecrit[i];
                }
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the import opens it.
            std::ofstream(chemin("lue.txt"), std::ios::binary) << texte;
            const size_t montres = script_->transcript().size();
            importer("lue.txt");
            EXPECT_EQ(script_->transcript().size(), montres + 1) << "the open dialog alone";
            ASSERT_EQ(dernier_coup, h);
            EXPECT_EQ(coup_courant, h);
            EXPECT_EQ(trait, trait_attendu);
            for (int i = 1; i <= h; ++i) {
                EXPECT_EQ(historique[i].cases, record[i].cases) << i;
                EXPECT_EQ(historique[i].depart, record[i].depart) << i;
                EXPECT_EQ(historique[i].arrivee, record[i].arrivee) << i;
            }
            EXPECT_EQ(form().label("Nom_blanc").caption(), blanc);
            EXPECT_EQ(form().label("Nom_noir").caption(), noir);
            exporter("encore.txt");
            EXPECT_EQ(dossier_.lire("encore.txt"), dossier_.lire("partie.txt"));
        }
    }
}

// The replay stops at the first half-move that is missing or that no legal move matches, keeps
// those before it and names that one in the error box. A capture written with "-" is the
// capture its squares name; comments and extra blanks between half-moves lose nothing.
TEST_F(PartiesTexte, TheReplayStopsAtAHalfMoveItCannotPlayAndSaysWhich) {
    const std::string suite = "La partie s'arrête avant ce coup.";
    const struct {
        const char* nom;
        std::string coups;
        // Half-moves kept. In the first case 46-40, 29-36 and 40-34 are played and 28-99 fails, so
        // 3 stay, and the fourth half-move is Black's second, "coup 2 des noirs".
        int32_t gardes;
        std::string message;  // empty: no box
    } cas[] = {
        {"a square that does not exist",
         " 1.46-40 29-36   2.40-34 28-99   3.45x34 27x40   4.47x34 36-42", 3,
         "Impossible de jouer le coup 2 des noirs : 28-99\n" + suite},
        {"a plain move where a capture is compulsory",
         " 1.46-40 29-36   2.40-34 24-29   3.45x34 27x40", 3,
         "Impossible de jouer le coup 2 des noirs : 24-29\n" + suite},
        {"White's half-move illegal", " 1.46-40 29-36   2.40-33 28x39", 2,
         "Impossible de jouer le coup 2 des blancs : 40-33\n" + suite},
        {"a reply missing before the next move", " 1.46-40\r\n 2.40-34 28x39", 1,
         "Il manque le coup 1 des noirs.\n" + suite},
        {"a capture written as a plain move", " 1.46-40 29-36   2.40-34 28-39   3.45-34", 5, ""},
        {"comments and extra blanks",
         " 1.46-40 {ouverture. classique} 29-36   2.40-34   28x39 {forcé}  3.45x34    27x40   "
         "4.47x34 36-42  ",
         8, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ofstream(chemin("partie.txt"), std::ios::binary)
            << "A-B \r\nQuorel101\r\n" + c.coups + "\r\n";
        const size_t montres = script_->transcript().size();
        importer("partie.txt");
        EXPECT_EQ(dernier_coup, c.gardes);
        EXPECT_EQ(coup_courant, c.gardes);
        EXPECT_EQ(trait, c.gardes % 2 == 0 ? BLANC : NOIR);
        EXPECT_EQ(form().label("Nom_blanc").caption(), "A");
        const auto& montre = script_->transcript();
        // One entry for the open dialog and one more for the error box. A wrong count has to stop
        // the test here, because std::get throws if the last entry is not a message box.
        ASSERT_EQ(montre.size(), montres + (c.message.empty() ? 1 : 2));
        if (!c.message.empty()) {
            EXPECT_EQ(std::get<MessageBoxRequest>(montre.back()).text, c.message);
            EXPECT_EQ(std::get<MessageBoxRequest>(montre.back()).title, "Erreur");
        }
    }
}

// Texts of a game Black began: as the game writes it, and by hand with points.
TEST_F(PartiesTexte, AGameBlackBeganReadsBackWithBlackToMoveFirst) {
    // Byte 0x85 is the ellipsis in Windows-1252. Whichever way it is written, the placeholder for
    // White's first move counts as no half-move: 5 are kept, and since Black began, White moves
    // next.
    for (const std::string premier : {" 1.\x85     29-36", "1. ... 29-36"}) {
        SCOPED_TRACE(premier);
        std::ofstream(chemin("noirs.txt"), std::ios::binary)
            << "Ben -Quorel \r\nQuorel101\r\n" + premier + "   2.43-37 24-29   3.49-43 25-31  \r\n";
        importer("noirs.txt");
        EXPECT_EQ(dernier_coup, 5);
        EXPECT_EQ(trait, BLANC);
        EXPECT_EQ(form().liste("ListBox1").lines(),
                  (Lignes{" 1.…     29-36", " 2.43-37 24-29", " 3.49-43 25-31"}));
        EXPECT_EQ(affichage.damier_affiche[36], PION_NOIR);
        EXPECT_EQ(affichage.damier_affiche[29], PION_NOIR);
        EXPECT_EQ(form().label("Nom_blanc").caption(), "Ben ");
    }
}

TEST_F(PartiesTexte, AnUnreadableFileChangesNothing) {
    dossier_.ecrire("partie.txt", {"A-B ", "Quorel101", " 1.44-38 26-33   2.45-39 "});
    importer("partie.txt");
    ASSERT_EQ(dernier_coup, 3);

    // The explicit length 12 keeps the bytes from the zero on, where a plain C string would end
    // after 8. The bare name relies on the current directory being the test's folder, where
    // importer looks.
    std::ofstream("bruit.txt", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\x00\x01zz", 12);
    const size_t montres = script_->transcript().size();
    importer("bruit.txt");
    EXPECT_EQ(dernier_coup, 3);
    ASSERT_EQ(script_->transcript().size(), montres + 2);
    EXPECT_EQ(std::get<MessageBoxRequest>(script_->transcript().back()).text,
              "Impossible d'ouvrir ce fichier");

    // Of a file with two games, none chosen: the game stays.
    dossier_.ecrire("deux.txt", {"A-B ", " 1.44-38 26-33 ", "", "", "C-D ", " 1.45-39 26-33 "});
    for (const int choix : {255, -1}) {
        hote_.choix = choix;
        importer("deux.txt");
        EXPECT_EQ(dernier_coup, 3) << choix;
    }
    // Index 1 is the second game, whose first half-move leaves 45; the first game would have given
    // 44.
    hote_.choix = 1;
    importer("deux.txt");
    EXPECT_EQ(dernier_coup, 2);
    EXPECT_EQ(historique[1].depart, 45);
}

}  // namespace
