/*
 * Tests the saved game from both ends: byte images built by hand are loaded, and saved files are
 * read back byte by byte. charger_partie brings a file into historique and the global settings,
 * and restaurer_position then unpacks the record numbered coup_courant into the board, clocks and
 * names. memoriser_position and sauver_partie go the opposite way. All of these share the engine's
 * globals, so the fixture saves them before each test and puts them back afterwards. A refused
 * load must leave that state untouched, and a failed save must leave the previous file intact.
 */
#include "engine/game_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/move_lists.h"
#include "engine/position.h"
#include "tests/engine/recording_host.h"
#include "tests/platform/full_disk.h"

namespace {

namespace fs = std::filesystem;
using Octets = std::vector<uint8_t>;

// Copies the four bytes in the machine's own order; position + 4 must not pass the end of o.
void poser_entier(Octets& o, size_t position, int32_t v) {
    std::memcpy(&o[position], &v, 4);
}
int32_t lire_entier(const Octets& o, size_t position) {
    int32_t v;
    std::memcpy(&v, &o[position], 4);
    return v;
}
// The extra byte is the terminating zero, without which the loader refuses a name.
void poser_texte(Octets& o, size_t position, const char* texte) {
    std::memcpy(&o[position], texte, std::strlen(texte) + 1);
}

// Record n starts at 128 n; square s of it is byte s.
constexpr size_t fiche(int n) {
    // The settings reuse fields of late records: 65100 is 128 x 508 + 76, where record 508 has
    // White's clock, and 65226 is 128 x 509 + 74, where record 509 has its from square. Record 510
    // would start at 65280, where the current half-move is stored.
    return 128 * static_cast<size_t>(n);
}

// A game of one half-move (White 43-37 after 2 min 5 s), Black to move, saved with settings:
// 7 free minutes, table size 350, English, level 4, budget 270 s, limit 298 s.
Octets fichier_avec_reglages() {
    // Zero bytes stand for empty squares and unused records, so only what differs is filled in
    // below.
    Octets o(TAILLE_FICHIER_PARTIE, 0);
    for (int n = 0; n <= 1; ++n) {
        // Black's men fill 1 to 30 and White's 43 to 72, which leaves the two middle rows, 31 to
        // 42, empty.
        for (int s = 1; s <= 30; ++s) o[fiche(n) + s] = PION_NOIR;
        for (int s = 43; s <= 72; ++s) o[fiche(n) + s] = PION_BLANC;
        poser_texte(o, fiche(n) + 84, "Dupont");
        poser_texte(o, fiche(n) + 104, "Martin");
        o[fiche(n) + 124] = 1;
    }
    o[fiche(0)] = 1;  // game length
    // Record 1 holds the board after the move, so the man leaves 43 and stands on 37.
    o[fiche(1) + 43] = VIDE;
    o[fiche(1) + 37] = PION_BLANC;
    o[fiche(1) + 74] = 43;
    o[fiche(1) + 75] = 37;
    // 2 x 60 + 5 = 125 seconds on White's clock.
    poser_entier(o, fiche(1) + 76, 125);
    poser_entier(o, 65100, 7);
    poser_entier(o, 65104, 350);
    o[65226] = 1;
    o[65227] = 4;
    poser_entier(o, 65228, 270);
    poser_entier(o, 65232, 298);
    // The current half-move may not exceed the game length written in record 0, here 1 as well.
    poser_entier(o, 65280, 1);
    o[65284] = NOIR;
    return o;
}

// A snapshot of what loading can change, compared as a whole to show that a refused file left
// nothing behind. The board and the displayed clocks are not part of it.
struct Etat {
    Octets fiches;
    int32_t coup, calcul, limite, minutes;
    uint8_t cote, niveau, langue_partie;
    int16_t taille;
    bool operator==(const Etat&) const = default;
};

Etat etat_courant() {
    // Taking the records as raw bytes lets the comparison cover each field, including the settings
    // kept in the late records.
    const auto* debut = reinterpret_cast<const uint8_t*>(historique.data());
    return {Octets(debut, debut + sizeof(historique)),
            coup_courant,
            temps_calcul,
            temps_limite,
            minutes_autre,
            trait,
            code_niveau,
            langue,
            taille_hash};
}

// Gives each test a folder of its own and known settings, and restores the engine's globals at the
// end.
class GameFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before the assignments below, or TearDown would restore the test's values
        // instead of the earlier ones.
        avant_ = etat_courant();
        dossier = fs::temp_directory_path() /
                  ("tramdek_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, since some tests count the files in the
        // folder.
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        historique = {};
        coup_courant = 0;
        trait = BLANC;
        temps_calcul = 160;
        temps_limite = 178;
        minutes_autre = 3;
        code_niveau = 5;
        langue = 0;
        taille_hash = 100;
    }
    // Loading sets the engine's settings; the tests after this one expect them as they were.
    void TearDown() override {
        fs::remove_all(dossier);
        // avant_.fiches was copied from historique with its full size, so this fills the array
        // exactly.
        std::memcpy(historique.data(), avant_.fiches.data(), avant_.fiches.size());
        coup_courant = avant_.coup;
        temps_calcul = avant_.calcul;
        temps_limite = avant_.limite;
        minutes_autre = avant_.minutes;
        trait = avant_.cote;
        code_niveau = avant_.niveau;
        langue = avant_.langue_partie;
        taille_hash = avant_.taille;
    }

    std::string chemin(const char* nom) const { return (dossier / nom).string(); }
    // Returns the path so that the call can stand inside charger_partie. The temporary stream is
    // closed at the end of its statement, before the path is handed back.
    std::string ecrire(const char* nom, const Octets& o) const {
        std::ofstream(chemin(nom), std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
        return chemin(nom);
    }
    // A file that can't be opened gives an empty vector, which then fails the comparison with the
    // expected bytes.
    Octets lire(const std::string& c) const {
        std::ifstream f(c, std::ios::binary);
        return Octets(std::istreambuf_iterator<char>(f), {});
    }

    RecordingHost boite;
    fs::path dossier;
    Etat avant_;
};

// Gives each setting a value different from the one in SetUp, so a field that is not loaded shows
// up.
TEST_F(GameFile, ReadsAHandMadeFileWithSettings) {
    ASSERT_TRUE(charger_partie(ecrire("a.dam", fichier_avec_reglages())));
    EXPECT_EQ(coup_courant, 1);
    EXPECT_EQ(trait, NOIR);
    EXPECT_EQ(minutes_autre, 7);
    EXPECT_EQ(taille_hash, 350);
    EXPECT_EQ(langue, 1);
    EXPECT_EQ(code_niveau, 4);
    EXPECT_EQ(temps_calcul, 270);
    EXPECT_EQ(temps_limite, 298);
    EXPECT_EQ(longueur_partie(), 1);

    // coup_courant is 1 after loading, so this unpacks the position after 43-37.
    ASSERT_TRUE(restaurer_position());
    // Byte 0 of a record belongs to the game length and is no square, so the border has to be on
    // damier[0] whatever that byte holds.
    EXPECT_EQ(position.damier[0], BORD);
    EXPECT_EQ(position.damier[43], VIDE);
    EXPECT_EQ(position.damier[37], PION_BLANC);
    EXPECT_EQ(position.damier[1], PION_NOIR);
    EXPECT_EQ(horloges.temps_blanc, 125);
    EXPECT_EQ(horloges.minutes_blanc, 2);
    EXPECT_EQ(horloges.secondes_blanc, 5);
    EXPECT_STREQ(nom_joueur_blanc.data(), "Dupont");
    EXPECT_STREQ(nom_joueur_noir.data(), "Martin");
    EXPECT_EQ(ordinateur_noir, 1);
    EXPECT_EQ(historique[1].depart, 43);
    EXPECT_EQ(historique[1].arrivee, 37);
    EXPECT_TRUE(boite.errors.empty());
}

// Comparing whole files also covers bytes that no other test names. The second round starts from a
// file the engine wrote itself.
TEST_F(GameFile, WritesBackTheBytesItRead) {
    const Octets origine = fichier_avec_reglages();
    ASSERT_TRUE(charger_partie(ecrire("a.dam", origine)));
    ASSERT_TRUE(sauver_partie(chemin("b.dam")));
    EXPECT_EQ(lire(chemin("b.dam")), origine);
    ASSERT_TRUE(charger_partie(chemin("b.dam")));
    ASSERT_TRUE(sauver_partie(chemin("c.dam")));
    EXPECT_EQ(lire(chemin("c.dam")), origine);
    // Three entries are a.dam, b.dam and c.dam; a fourth would be a leftover of the saving.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 3)
        << "a temporary file stays behind";
}

TEST_F(GameFile, FileWithoutSettingsGetsTheDefaults) {
    struct Cas {
        const char* nom;
        int32_t calcul, limite;
    };
    // A zero in either the budget or the limit is enough for the file to count as having no
    // settings, even when the other is filled in.
    for (const Cas& cas :
         {Cas{"all zero", 0, 0}, Cas{"budget zero", 0, 600}, Cas{"limit zero", 270, 0}}) {
        SCOPED_TRACE(cas.nom);
        Octets o = fichier_avec_reglages();
        poser_entier(o, 65228, cas.calcul);
        poser_entier(o, 65232, cas.limite);
        // The table size is taken from the file even then: 0 is loaded, not the 100 set in SetUp.
        poser_entier(o, 65104, 0);
        o[65226] = 40;  // a square, not a language: the file holds no settings
        ASSERT_TRUE(charger_partie(ecrire("a.dam", o)));
        EXPECT_EQ(temps_calcul, 160);
        EXPECT_EQ(temps_limite, 178);
        EXPECT_EQ(minutes_autre, 3);
        EXPECT_EQ(code_niveau, 5);
        EXPECT_EQ(langue, 0);
        EXPECT_EQ(taille_hash, 0);
    }
}

TEST_F(GameFile, SavesAShortGameWholeWithTheSettingsInRecords508And509) {
    // The loop runs on the global itself because memoriser_position writes to the record it names.
    // It ends at 12, with records 0 to 11 filled.
    for (coup_courant = 0; coup_courant < 12; ++coup_courant) {
        horloges.temps_blanc = coup_courant * 10;
        ASSERT_TRUE(memoriser_position());
    }
    // The length has to be noted before saving: with a length of 0 in record 0, the current
    // half-move 12 would lie past the recorded game.
    dernier_coup = coup_courant;
    noter_longueur_partie();
    taille_hash = 2000;
    minutes_autre = 9;
    temps_calcul = 540;
    temps_limite = 598;
    ASSERT_TRUE(sauver_partie(chemin("a.dam")));
    const Octets o = lire(chemin("a.dam"));
    // 510 records of 128 bytes make 65280, then four bytes for the current half-move and one for
    // the side to move.
    ASSERT_EQ(o.size(), 65285u);
    // Record 11 was stored when the clock stood at 11 x 10 seconds.
    EXPECT_EQ(lire_entier(o, fiche(11) + 76), 110);
    EXPECT_EQ(lire_entier(o, 65280), 12);
    EXPECT_EQ(lire_entier(o, 65100), 9);
    EXPECT_EQ(lire_entier(o, 65104), 2000);
    EXPECT_EQ(lire_entier(o, 65228), 540);
    EXPECT_EQ(lire_entier(o, 65232), 598);
    // The same place seen as a record: 65228 is 128 x 509 + 76, the White clock of record 509, and
    // 65104 is 128 x 508 + 80, the Black clock of record 508.
    EXPECT_EQ(historique[509].temps_blanc, 540);  // the settings stay in memory too
    EXPECT_EQ(historique[508].temps_noir, 2000);

    // Changed after the save, so the 2000 expected below can only come from the file.
    taille_hash = 10;
    ASSERT_TRUE(charger_partie(chemin("a.dam")));
    EXPECT_EQ(taille_hash, 2000);
}

TEST_F(GameFile, RefusesADamagedFileAndKeepsTheGameInMemory) {
    // Each function spoils one place in a fresh copy of a file that loads, so the refusal comes
    // from that change.
    struct Cas {
        const char* nom;
        void (*abimer)(Octets&);
    };
    // Several cases sit just past a limit: 73 follows the last square, 2001 the largest table
    // size, and 508 the last game record. A high byte of 2 makes the length 2 x 256 + 1 = 513.
    // Filling all 20 bytes of a name leaves no room for its zero. Damage in records 400, 507 and
    // 509 shows that the checks go beyond the half-moves played.
    const Cas cas_abimes[] = {
        {"piece code 5", [](Octets& o) { o[fiche(3) + 20] = 5; }},
        {"border code on a square", [](Octets& o) { o[fiche(509) + 72] = BORD; }},
        {"half-move beyond the game records", [](Octets& o) { poser_entier(o, 65280, 508); }},
        {"negative half-move", [](Octets& o) { poser_entier(o, 65280, -1); }},
        {"side to move 2", [](Octets& o) { o[65284] = 2; }},
        {"negative table size", [](Octets& o) { poser_entier(o, 65104, -1); }},
        {"table size too large", [](Octets& o) { poser_entier(o, 65104, 2001); }},
        {"White name without end", [](Octets& o) { std::memset(&o[fiche(1) + 84], 'A', 20); }},
        {"Black name without end", [](Octets& o) { std::memset(&o[fiche(400) + 104], 'B', 20); }},
        {"from square 73", [](Octets& o) { o[fiche(1) + 74] = 73; }},
        {"to square 255", [](Octets& o) { o[fiche(507) + 75] = 255; }},
        {"game length beyond the records", [](Octets& o) { o[fiche(0) + 125] = 2; }},
        {"half-move past the recorded game", [](Octets& o) { poser_entier(o, 65280, 2); }},
        {"White clock INT_MIN", [](Octets& o) { poser_entier(o, fiche(1) + 76, INT32_MIN); }},
        {"negative Black clock", [](Octets& o) { poser_entier(o, fiche(2) + 80, -1); }},
        {"clock beyond any game",
         [](Octets& o) { poser_entier(o, fiche(507) + 76, HORLOGE_MAX + 1); }},
        {"negative budget", [](Octets& o) { poser_entier(o, 65228, -5); }},
        {"budget beyond Autre", [](Octets& o) { poser_entier(o, 65228, TEMPS_CALCUL_MAX + 1); }},
        {"negative limit", [](Octets& o) { poser_entier(o, 65232, -1); }},
        {"limit 0x7FFFFFFF", [](Octets& o) { poser_entier(o, 65232, INT32_MAX); }},
        {"truncated", [](Octets& o) { o.resize(TAILLE_FICHIER_PARTIE - 1); }},
        {"empty", [](Octets& o) { o.clear(); }},
    };
    // A good game is loaded first, so that a partial load of a damaged file would change something
    // visible.
    ASSERT_TRUE(charger_partie(ecrire("bon.dam", fichier_avec_reglages())));
    const Etat avant = etat_courant();
    for (const Cas& cas : cas_abimes) {
        SCOPED_TRACE(cas.nom);
        Octets o = fichier_avec_reglages();
        cas.abimer(o);
        // Emptied for each case, since exactly one message is expected per refusal.
        boite.errors.clear();
        EXPECT_FALSE(charger_partie(ecrire("abime.dam", o)));
        EXPECT_EQ(boite.errors, std::vector<std::string>{"Impossible d'ouvrir ce fichier"});
        EXPECT_TRUE(etat_courant() == avant);
    }
}

TEST_F(GameFile, ALanguageTheGameDoesNotKnowReadsAsFrenchWithTheGame) {
    // The budget and limit stay filled in, so unlike a file without settings this one keeps its
    // own level and times.
    for (const uint8_t octet : {uint8_t{6}, uint8_t{255}}) {
        SCOPED_TRACE(int{octet});
        Octets o = fichier_avec_reglages();
        o[65226] = octet;
        // Starts from another language, so the 0 below must be set by the load.
        langue = 3;
        boite.errors.clear();
        ASSERT_TRUE(charger_partie(ecrire("langue.dam", o)));
        EXPECT_EQ(langue, 0);
        EXPECT_TRUE(boite.errors.empty());
        EXPECT_EQ(coup_courant, 1);
        EXPECT_EQ(historique[1].arrivee, 37);
        EXPECT_EQ(code_niveau, 4);
        EXPECT_EQ(temps_calcul, 270);
    }
}

// Files without the length's high byte hold 44 for a game of 300 half-moves: the current
// half-move past it is read when every record up to it holds a half-move.
TEST_F(GameFile, ReadsAnOlderFileOfMoreThan255HalfMoves) {
    Octets o = fichier_avec_reglages();
    // Record 1 already has its move; filling 2 to 300 leaves no gap in the chain. A record without
    // a half-move would have the file refused, as in the damaged case with half-move 2.
    for (int n = 2; n <= 300; ++n) {
        o[fiche(n) + 74] = 37;
        o[fiche(n) + 75] = 31;
    }
    // 300 - 256 = 44, while byte 125 stays 0, so the length alone reads as 44.
    o[fiche(0)] = 44;
    poser_entier(o, 65280, 300);
    ASSERT_TRUE(charger_partie(ecrire("longue.dam", o)));
    EXPECT_EQ(coup_courant, 300);
}

// The bounds leave every setting a level or "Autre" gives, and a clock of decades.
TEST_F(GameFile, ReadsTheWidestSettingsAndClocksTheGameGives) {
    // Pairs of budget and limit. The second has a limit below its budget, which must not be taken
    // for damage.
    const std::pair<int32_t, int32_t> niveaux[] = {
        {2, 58}, {320000, 319998}, {55, 58}, {TEMPS_CALCUL_MAX, TEMPS_LIMITE_MAX}};
    for (const auto& [calcul, limite] : niveaux) {
        Octets o = fichier_avec_reglages();
        poser_entier(o, 65228, calcul);
        poser_entier(o, 65232, limite);
        // The largest clock accepted, in the last game record; one second more is among the
        // refused cases.
        poser_entier(o, fiche(507) + 80, HORLOGE_MAX);
        ASSERT_TRUE(charger_partie(ecrire("a.dam", o))) << calcul;
        EXPECT_EQ(temps_calcul, calcul);
        EXPECT_EQ(temps_limite, limite);
    }
    // Pins the computed bound to a number, so a change to what it is derived from shows here.
    EXPECT_EQ(TEMPS_LIMITE_MAX, 4210738);
}

TEST_F(GameFile, MissingFileIsReportedAndChangesNothing) {
    ASSERT_TRUE(charger_partie(ecrire("bon.dam", fichier_avec_reglages())));
    // Taken after a successful load, so the comparison is made with a real game and not with empty
    // records.
    const Etat avant = etat_courant();
    EXPECT_FALSE(charger_partie(chemin("absent.dam")));
    EXPECT_EQ(boite.errors, std::vector<std::string>{"Impossible d'ouvrir ce fichier"});
    EXPECT_TRUE(etat_courant() == avant);
}

// The old file must survive byte for byte, and no temporary file may remain beside it.
TEST_F(GameFile, FailedSaveIsReportedAndLeavesTheOldFileWhole) {
    const Octets ancien = fichier_avec_reglages();
    const std::string cible = ecrire("last72.dam", ancien);
    coup_courant = 0;
    {
        const FullDisk plein;
        EXPECT_FALSE(sauver_partie(cible));
    }
    EXPECT_EQ(boite.errors.size(), 1u);
    EXPECT_EQ(lire(cible), ancien);
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1)
        << "the temporary file stays behind";

    boite.errors.clear();
    // Here the target folder doesn't exist, so the save fails for another reason and must again be
    // reported once.
    EXPECT_FALSE(sauver_partie(chemin("no_such_folder/a.dam")));
    EXPECT_EQ(boite.errors.size(), 1u);
}

TEST_F(GameFile, GameLengthKeepsItsHighByteInRecord0) {
    // 300 is 1 x 256 + 44: the low byte 44 goes to byte 0 and the high byte 1 to byte 125.
    dernier_coup = 300;
    noter_longueur_partie();
    ASSERT_TRUE(sauver_partie(chemin("a.dam")));
    const Octets o = lire(chemin("a.dam"));
    EXPECT_EQ(o[0], 300 & 0xFF);  // where older versions read the length
    EXPECT_EQ(o[125], 1);

    // Emptied so that the length can't be found in memory, where noter_longueur_partie had put it.
    historique = {};
    ASSERT_TRUE(charger_partie(chemin("a.dam")));
    EXPECT_EQ(longueur_partie(), 300);

    Octets ancien = fichier_avec_reglages();  // older versions leave byte 125 at 0
    ancien[0] = 200;
    ASSERT_TRUE(charger_partie(ecrire("ancien.dam", ancien)));
    EXPECT_EQ(longueur_partie(), 200);
}

// Fixes the place of each field in a record by reading its raw bytes, then checks that restoring
// brings back what was recorded.
TEST_F(GameFile, RecordsAndRestoresAHalfMove) {
    TFichePartie& fiche_3 = historique[3];
    // Arbitrary marks: recording a half-move must leave both length bytes as they are.
    fiche_3.longueur = 77;  // bytes 0 and 125 to 127 belong to the game file
    fiche_3.longueur_haute = 78;
    position.damier.fill(VIDE);
    position.damier[0] = BORD;
    position.damier[14] = DAME_BLANCHE;
    position.prises_max = 2;
    case_depart = 36;
    case_arrivee = 14;
    horloges = {};
    horloges.temps_blanc = 125;
    horloges.temps_noir = 61;
    ordinateur_noir = 0;
    copier_nom(nom_joueur_blanc, TNom{"Dupont"});
    copier_nom(nom_joueur_noir, TNom{"Martin"});
    coup_courant = 3;
    ASSERT_TRUE(memoriser_position());
    const auto* octets = reinterpret_cast<const uint8_t*>(&fiche_3);
    EXPECT_EQ(octets[0], 77);
    EXPECT_EQ(octets[14], DAME_BLANCHE);
    EXPECT_EQ(octets[73], 2);
    EXPECT_EQ(octets[74], 36);
    EXPECT_EQ(octets[75], 14);
    // Clocks are four-byte numbers; 125 and 61 fit in one byte, so the lowest byte, stored first,
    // holds the whole value.
    EXPECT_EQ(octets[76], 125);
    EXPECT_EQ(octets[80], 61);
    EXPECT_STREQ(reinterpret_cast<const char*>(octets + 84), "Dupont");
    EXPECT_STREQ(reinterpret_cast<const char*>(octets + 104), "Martin");
    EXPECT_EQ(octets[124], 0);
    EXPECT_EQ(octets[125], 78);

    // Board, clocks, computer flag and White's name are all changed, so the values checked below
    // have to come from record 3.
    position.damier.fill(PION_NOIR);
    position.damier[0] = BORD;
    horloges = {};
    ordinateur_noir = 1;
    copier_nom(nom_joueur_blanc, TNom{"X"});
    ASSERT_TRUE(restaurer_position());
    EXPECT_EQ(position.damier[0], BORD);
    EXPECT_EQ(position.damier[14], DAME_BLANCHE);
    // Shows that empty squares are restored too, over the black man just placed there.
    EXPECT_EQ(position.damier[15], VIDE);
    EXPECT_EQ(horloges.minutes_blanc, 2);
    EXPECT_EQ(horloges.secondes_blanc, 5);
    // 61 seconds are split into 1 minute and 1 second.
    EXPECT_EQ(horloges.minutes_noir, 1);
    EXPECT_EQ(horloges.secondes_noir, 1);
    EXPECT_EQ(ordinateur_noir, 0);
    EXPECT_STREQ(nom_joueur_blanc.data(), "Dupont");
}

// The records after DERNIERE_FICHE_PARTIE hold the settings when a game is saved, so a half-move
// written there would mix with them.
TEST_F(GameFile, RecordingStopsAtTheLastGameRecord) {
    position.damier[5] = DAME_NOIRE;
    coup_courant = DERNIERE_FICHE_PARTIE;
    EXPECT_TRUE(memoriser_position());
    // Byte 0 is the length, so cases[0] is square 1 and cases[4] is square 5.
    EXPECT_EQ(historique[DERNIERE_FICHE_PARTIE].cases[4], DAME_NOIRE);
    coup_courant = DERNIERE_FICHE_PARTIE + 1;
    EXPECT_FALSE(memoriser_position());
    EXPECT_EQ(historique[DERNIERE_FICHE_PARTIE + 1].cases[4], VIDE);
    // The first index past the array: restoring must refuse it instead of reading beyond the
    // records.
    coup_courant = NB_FICHES;
    EXPECT_FALSE(restaurer_position());
}

TEST_F(GameFile, RecordedNamesAreCutToTheirField) {
    // The name fills its buffer to the end, so a copy that looks for the zero would run past it.
    std::memset(nom_joueur_blanc.data(), 'W', TAILLE_NOM);  // no terminating zero
    coup_courant = 0;
    ASSERT_TRUE(memoriser_position());
    // The field has 20 bytes, 84 to 103 of the record: 19 letters and the terminating zero.
    EXPECT_EQ(std::string(historique[0].nom_blanc.data()), std::string(19, 'W'));
    ASSERT_TRUE(sauver_partie(chemin("a.dam")));
    // The loader refuses a name without an end, so this load also shows that the zero reached the
    // file.
    EXPECT_TRUE(charger_partie(chemin("a.dam")));
}

}  // namespace
