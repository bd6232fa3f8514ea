// The parameter window over the engine's block: what each box shows, which byte it writes back,
// and what OK and Cancel do.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/board.h"
#include "parameter_editor/form6.h"
#include "parameter_editor/parameter_boxes.h"
#include "parameter_editor/parameter_commands.h"
#include "platform/basic_controls.h"
#include "platform/bitmap.h"
#include "tests/parameter_editor/parameter_block.h"
#include "tests/platform/gui_fixture.h"

namespace {

class ParameterWindowTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        if (!Form6) Form6 = new TForm6;
        Form6->hide();
        remplir_au_hasard(::testing::UnitTest::GetInstance()->random_seed() + 1);
        partager_scalaires();  // as every load leaves the block
    }

    static TForm6& form() { return *Form6; }
    static Edit& boite(const std::string& nom) { return form().get<Edit>(nom); }
    static const BoiteParametre& parametre(const std::string& nom) {
        for (const BoiteParametre& b : form().boites())
            if (b.boite->name() == nom) return b;
        throw std::out_of_range(nom);
    }
    static void ok() { form().get<Button>("parametreOK").click(); }
    static void annuler() { form().get<Button>("parametrecancel").click(); }
};

// The boxes of squares 2 to 40 of the last table show bytes that the file gives to the scalars:
// they are greyed, and only they.
TEST_F(ParameterWindowTest, EveryParameterHasItsOwnBoxAndTheSharedEntriesAreGreyed) {
    std::set<const uint8_t*> octets;
    std::set<std::string> grisees;
    for (const BoiteParametre& b : form().boites()) {
        octets.insert(b.octet);
        EXPECT_EQ(b.boite->enabled(), b.modifiable) << b.boite->name();
        if (!b.modifiable) grisees.insert(b.boite->name());
    }
    EXPECT_EQ(form().boites().size(), 615u);
    EXPECT_EQ(octets.size(), 615u);
    std::set<std::string> attendues;
    for (int s = 2; s <= 40; ++s) attendues.insert("Edit" + std::to_string(540 + s));
    EXPECT_EQ(grisees, attendues);
}

TEST_F(ParameterWindowTest, ShowThenOkLeavesTheBlockByteForByte) {
    const auto avant = bloc_parametres();
    Changer1Click(form());
    EXPECT_TRUE(form().visible());
    ok();
    EXPECT_FALSE(form().visible());
    EXPECT_TRUE(bloc_parametres() == avant);
}

TEST_F(ParameterWindowTest, SignedParametersAndUnsignedEntriesAreShownAsSuch) {
    seuils_phase[0] = -3;  // the byte 253
    cases_structure_b[13] = -128;
    poids_tempo[7] = 127;
    tables_pions[0][72] = 200;
    Changer1Click(form());
    EXPECT_EQ(boite("phase0_bas").text(), "-3");
    EXPECT_EQ(boite("Edit437").text(), "-128");
    EXPECT_EQ(boite("Edit439").text(), "127");
    EXPECT_EQ(boite("Edit1").text(), "200");
}

// One box of each kind, typed into, lands in its own byte and in no other; a scalar also in the
// entry of the last table that shares its byte in the file.
TEST_F(ParameterWindowTest, AnEditedBoxWritesItsOwnByte) {
    struct Cas {
        const char* boite;
        const char* texte;
        uint8_t* octet;
        uint8_t attendu;
    };
    auto octet = [](int8_t& b) { return reinterpret_cast<uint8_t*>(&b); };
    const Cas cas[] = {
        {"phase1_bas", "-3", octet(seuils_phase[1]), 253},
        {"Edit438", "-128", octet(poids_tempo[6]), 128},
        {"Edit320", " +7 ", octet(poids_tempo[0]), 7},
        {"Edit426", "12", octet(cases_structure_a[9]), 12},
        {"Edit437", "-1", octet(cases_structure_b[13]), 255},
        {"Edit1", "255", &tables_pions[0][72], 255},  // square 1 shows entry 72
        {"Edit289", "5", &tables_pions[4][72], 5},    // the same on a panel of two runs
        {"Edit290", "6", &tables_pions[4][71], 6},
        {"Edit326", "0", &tables_pions[4][57], 0},      // square 16, first box of the 2nd run
        {"Edit382", "9", &tables_pions[4][1], 9},       // square 72 shows entry 1
        {"Edit440", "200", &tables_pions[5][29], 200},  // square 44
        {"Edit541", "33", &tables_pions[7][72], 33},
        {"Edit581", "34", &tables_pions[7][32], 34},  // square 41, below the shared entries
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boite);
        *c.octet = static_cast<uint8_t>(c.attendu + 1);
        partager_scalaires();
        const auto avant = bloc_parametres();
        Changer1Click(form());
        boite(c.boite).set_text(c.texte);
        ok();
        EXPECT_FALSE(form().visible());
        EXPECT_EQ(*c.octet, c.attendu);
        *c.octet = static_cast<uint8_t>(c.attendu + 1);
        partager_scalaires();
        EXPECT_TRUE(bloc_parametres() == avant);
    }
}

// Square 16 of "Milieu variante type 2" shows entry 57, whose file byte is the eighth square of
// the black list: the engine plays after OK with what a save and a load give back, and the
// greyed box shows that.
TEST_F(ParameterWindowTest, AScalarEditReachesTheSharedEntryAsTheFileKeepsIt) {
    Changer1Click(form());
    EXPECT_FALSE(boite("Edit556").enabled());
    boite("Edit431").set_text("16");
    ok();
    EXPECT_EQ(tables_pions[7][57], 16);
    const auto apres_ok = bloc_parametres();
    const std::string fichier = (std::filesystem::temp_directory_path() /
                                 ("tramdek_p1_" + std::to_string(::getpid()) + ".par"))
                                    .string();
    sauver_parametres(fichier);
    remplir_au_hasard(7);
    charger_parametres(fichier);
    std::filesystem::remove(fichier);
    EXPECT_TRUE(bloc_parametres() == apres_ok);
    Changer1Click(form());
    EXPECT_EQ(boite("Edit556").text(), "16");
}

// A box that holds no number of its range keeps the window open with a message naming it, and
// nothing is stored, not even the valid edits of other boxes, until it is put right.
TEST_F(ParameterWindowTest, AValueOutOfItsBoxsRangeIsRefusedAndNothingIsStored) {
    struct Cas {
        const char* boite;
        const char* texte;
        const char* nommee;
        const char* bornes;
    };
    const Cas cas[] = {
        {"Edit320", "200", "« Temps d'avance, Début par défaut »", "-128 à 127"},
        {"Edit439", "300", "« Temps d'avance, Milieu variante type 2 »", "-128 à 127"},
        {"phase2_bas", "-129", "« Préfinale : + de … pièces »", "-128 à 127"},
        {"Edit426", "abc", "« cases possiblement blanches, variante type 2, n° 3 »", "-128 à 127"},
        {"Edit1", "-5", "« Début par défaut, case 1 »", "0 à 255"},
        {"Edit612", "256", "« Milieu variante type 2, case 72 »", "0 à 255"},
        {"Edit440", "12abc", "« Milieu variante type 1, case 44 »", "0 à 255"},
        {"Edit72", "", "« Début par défaut, case 72 »", "0 à 255"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boite);
        const auto avant = bloc_parametres();
        Changer1Click(form());
        const std::string juste = c.boite == std::string("Edit1") ? "Edit2" : "Edit1";
        boite(juste).set_text("7");
        boite(c.boite).set_text(c.texte);
        const size_t montres = script_->transcript().size();
        ok();
        EXPECT_TRUE(form().visible());
        EXPECT_TRUE(bloc_parametres() == avant);
        ASSERT_EQ(script_->transcript().size(), montres + 1);
        const auto* message = std::get_if<MessageBoxRequest>(&script_->transcript().back());
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->title, "Erreur");
        EXPECT_NE(message->text.find(c.nommee), std::string::npos) << message->text;
        EXPECT_NE(message->text.find(c.bornes), std::string::npos) << message->text;

        boite(c.boite).set_text("0");
        ok();
        EXPECT_FALSE(form().visible());
        EXPECT_EQ(*parametre(juste).octet, 7);
        EXPECT_EQ(*parametre(c.boite).octet, 0);
    }
}

TEST_F(ParameterWindowTest, CancelReadsNoBoxAndShowingAgainDropsTheEdits) {
    const auto avant = bloc_parametres();
    Changer1Click(form());
    for (const BoiteParametre& b : form().boites()) b.boite->set_text("7");
    annuler();
    EXPECT_FALSE(form().visible());
    EXPECT_TRUE(bloc_parametres() == avant);

    Changer1Click(form());
    boite("Edit1").set_text("7");
    Changer1Click(form());  // chosen again while open: every box is filled afresh
    EXPECT_EQ(boite("Edit1").text(), std::to_string(tables_pions[0][72]));
}

TEST_F(ParameterWindowTest, TableBoxesLieOnTheDarkSquaresOfTheirPanel) {
    struct Cas {
        const char* boite;
        const char* panneau;
        int left, top;
    };
    const Cas cas[] = {
        {"Edit1", "parmetre1", 16, 0},     {"Edit7", "parmetre1", 0, 16},
        {"Edit72", "parmetre1", 160, 176}, {"Edit303", "Panel4", 80, 32},
        {"Edit326", "Panel4", 112, 32},    {"Edit612", "Panel7", 160, 176},
    };
    for (const Cas& c : cas) {
        const Edit& b = boite(c.boite);
        EXPECT_EQ(b.parent()->name(), c.panneau) << c.boite;
        EXPECT_EQ(b.bounds(), (Bounds{c.left, c.top, 17, 18})) << c.boite;
    }
}

TEST(SaisieParametre, AWholeNumberOfTheBoxsRange) {
    struct Cas {
        const char* texte;
        bool signe;
        std::optional<uint8_t> octet;
    };
    const std::optional<uint8_t> refuse;
    const Cas cas[] = {
        {"0", false, 0},
        {"255", false, 255},
        {"256", false, refuse},
        {"-1", false, refuse},
        {"127", true, 127},
        {"128", true, refuse},
        {"-1", true, 255},
        {"-128", true, 128},
        {"-129", true, refuse},
        {"  42 ", false, 42},
        {"\t+3", true, 3},
        {"007", false, 7},
        {"12abc", false, refuse},
        {"abc", true, refuse},
        {"", false, refuse},
        {" ", true, refuse},
        {"-", true, refuse},
        {"+-3", true, refuse},
        {"4 2", false, refuse},
        {"100000000000000000001", false, refuse},  // no overflow back into the range
    };
    for (const Cas& c : cas)
        EXPECT_EQ(octet_saisi(c.texte, c.signe), c.octet) << '"' << c.texte << '"' << c.signe;
}

// The window as it shows on the screen: the boxes of a table lie on the dark squares and show
// their numbers, the light squares stay the panel's colour. The picture is kept beside the test.
TEST_F(ParameterWindowTest, Screenshot) {
    Changer1Click(form());
    show_and_wait(form());
    const Bitmap shot = screenshot(form());
    shot.save_bmp("parameter_window.bmp");

    // Panel parmetre1 lies at (5, 48) of the window; Edit1 covers (16, 0)-(33, 18) in it.
    const int x = 5 + 16;
    const int y = 48;
    EXPECT_EQ(shot.pixel(5 + 8, y + 8), rgb(0xC0, 0xC0, 0xC0));  // light square
    int blancs = 0;
    int sombres = 0;
    for (int dy = 2; dy < 16; ++dy)
        for (int dx = 2; dx < 15; ++dx) {
            const Colour c = shot.pixel(x + dx, y + dy);
            blancs += c == rgb(255, 255, 255);
            sombres += red_of(c) < 0x80;
        }
    EXPECT_GT(blancs, 40);
    EXPECT_GT(sombres, 3);  // the entry's digits
}

}  // namespace
