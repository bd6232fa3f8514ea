// The parameter window over the engine's block: what each box shows, which byte it writes back,
// and what OK and Cancel do.
#include <filesystem>
#include <set>
#include <string>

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
    }

    static TForm6& form() { return *Form6; }
    static Edit& boite(const std::string& nom) { return form().get<Edit>(nom); }
    static void ok() { form().get<Button>("parametreOK").click(); }
    static void annuler() { form().get<Button>("parametrecancel").click(); }
};

TEST_F(ParameterWindowTest, EveryParameterHasItsOwnBox) {
    std::set<const uint8_t*> octets;
    for (const BoiteParametre& b : form().boites()) octets.insert(b.octet);
    EXPECT_EQ(form().boites().size(), 615u);
    EXPECT_EQ(octets.size(), 615u);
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

// One box of each kind, typed into, lands in its own byte and in no other.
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
        {"Edit438", "256", octet(poids_tempo[6]), 0},
        {"Edit320", " +7", octet(poids_tempo[0]), 7},
        {"Edit426", "12abc", octet(cases_structure_a[9]), 12},
        {"Edit437", "-1", octet(cases_structure_b[13]), 255},
        {"Edit1", "300", &tables_pions[0][72], 44},  // square 1 shows entry 72
        {"Edit289", "5", &tables_pions[4][72], 5},   // the same on a panel of two runs
        {"Edit290", "6", &tables_pions[4][71], 6},
        {"Edit326", "-1", &tables_pions[4][57], 255},  // square 16, first box of the 2nd run
        {"Edit382", "9", &tables_pions[4][1], 9},      // square 72 shows entry 1
        {"Edit440", "abc", &tables_pions[5][29], 0},   // square 44
        {"Edit541", "33", &tables_pions[7][72], 33},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boite);
        *c.octet = static_cast<uint8_t>(c.attendu + 1);
        const auto avant = bloc_parametres();
        Changer1Click(form());
        boite(c.boite).set_text(c.texte);
        ok();
        EXPECT_EQ(*c.octet, c.attendu);
        *c.octet = static_cast<uint8_t>(c.attendu + 1);
        EXPECT_TRUE(bloc_parametres() == avant);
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

TEST(SaisieParametre, TheLowEightBitsOfTheLeadingNumber) {
    struct Cas {
        const char* texte;
        uint8_t octet;
    };
    const Cas cas[] = {
        {"0", 0},
        {"255", 255},
        {"256", 0},
        {"300", 44},
        {"-1", 255},
        {"-128", 128},
        {"-256", 0},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"  42", 42},
        {"\t+3", 3},
        {"-", 0},
        {"+-3", 0},
        {"4 2", 4},
        // 10^20 = 256 × 390625000000000000 + 0, read without overflow.
        {"100000000000000000000", 0},
        {"100000000000000000001", 1},
    };
    for (const Cas& c : cas) EXPECT_EQ(octet_saisi(c.texte), c.octet) << '"' << c.texte << '"';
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
