// The window as a player sees it: counts and clocks that read right, the intro screen as laid
// out, the 3D view's labels beside the board, and a picture in every picture box.
#include <FL/Fl_Browser_.H>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "board_view/display_state.h"
#include "board_view/painting_2d.h"
#include "board_view/tile_positions.h"
#include "board_view/window_pictures.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "game_window/move_list.h"
#include "game_window/window_state.h"
#include "game_window_fixture.h"
#include "platform/application.h"
#include "platform/list_box.h"
#include "tests/platform/gui_fixture.h"

namespace {

using AspectFenetre = FenetreJeu;

// Reads the expected picture straight from the data folder, so TRAMDEK_DATA_DIR has to be set: a
// std::string cannot be built from a null pointer.
Bitmap image_donnees(const std::string& nom) {
    return Bitmap::load_bmp(std::string(std::getenv("TRAMDEK_DATA_DIR")) + "/" + nom);
}

// F3 pressed again and again while the computer thinks on the player's time, the counts read
// each time; the search stops after a few pumps.
class RetournerPendantLaReflexion : public Host {
  public:
    // One call flips the board and adds two pairs, the counts beside the 2D board and those of the
    // 3D view. The limit of 16 is therefore reached on the eighth call, and arret_calcul then asks
    // the search to end.
    void pump_messages() override {
        Form1->Inverser(*Form1);
        comptes.emplace_back(Form1->label("Nbpionsblancs").caption(),
                             Form1->label("Nbpionsnoirs").caption());
        comptes.emplace_back(Form1->label("Nbb3d").caption(), Form1->label("Nbn3d").caption());
        if (comptes.size() >= 16) arret_calcul = 1;
    }
    std::vector<std::pair<std::string, std::string>> comptes;
};

TEST_F(AspectFenetre, PieceCountsWhileTheComputerThinksAreThoseOfTheShownPosition) {
    // White must take 32 and the lines of the search are full of exchanges.
    poser_partie("W:W37-72:B1-25,27-30,32");
    // The menu item, sans_reflexion and analyse_en_cours are set so that tour_de_boucle starts
    // thinking; it reports through pondere that it did, and without that the checks below would
    // prove nothing.
    form().menu_item("Rflexionsurtempsadverse1").set_checked(true);
    fenetre.sans_reflexion = 0;
    analyse_en_cours = 0;
    RetournerPendantLaReflexion hote;
    set_host(&hote);
    bool pondere = false;
    tour_de_boucle(form(), pondere);
    // hote lives on this stack frame, so it is unregistered before the assertions, which may leave
    // the function.
    set_host(nullptr);
    ASSERT_TRUE(pondere);
    ASSERT_FALSE(hote.comptes.empty());
    for (const auto& [blancs, noirs] : hote.comptes) {
        // W37-72 is 36 men, and Black's 25 + 4 + 1 make 30. Counts taken from the board the search
        // works on would drop with the exchanges it tries.
        EXPECT_EQ(blancs, " 36");
        EXPECT_EQ(noirs, " 30");
    }
    // How often the board was flipped depends on the pumps, so the flag decides whether one more
    // flip is needed to turn it back.
    if (affichage.damier_inverse) form().Inverser(form());
}

// Move numbers of three digits with captures on both sides make the longest lines the list
// holds ("120.43x32 32x43"); each one fits the list's width.
TEST_F(AspectFenetre, TheMoveListFitsItsLongestLines) {
    DisplayTurn ecran;
    // Odd half-moves are White's 43x32 and even ones Black's 32x43, and one capture in nb_prises
    // gives the "x". 240 half-moves fill 120 lines, the last at index 119.
    for (int n = 1; n <= 240; ++n) {
        historique[n].depart = n % 2 ? 43 : 32;
        historique[n].arrivee = n % 2 ? 32 : 43;
        historique[n].nb_prises = 1;
    }
    dernier_coup = coup_courant = 240;
    reconstruire_liste(form());
    ASSERT_EQ(form().liste("ListBox1").line(119), "120.43x32 32x43");
    form().panel("Panel10").set_visible(false);
    // FLTK decides on a browser's scrollbars when it draws it, so the window has to be on screen
    // before they are examined.
    GuiTest::show_and_wait(form());
    const auto* liste = static_cast<const Fl_Browser_*>(form().liste("ListBox1").widget());
    EXPECT_TRUE(liste->scrollbar.visible());
    EXPECT_FALSE(liste->hscrollbar.visible());
    form().hide();
    form().panel("Panel10").set_visible(true);
}

// The minutes end at the colon and the seconds start right after it, on both boards, however
// many digits the minutes have.
TEST_F(AspectFenetre, ClockDigitsReadAsOneTime) {
    const struct {
        uint8_t camp;
        const char *minutes, *deux_points, *secondes;
    } horloges_affichees[] = {
        {NOIR, "minnoir", "Label1", "secnoir"},
        {BLANC, "minblanc", "Label2", "secblanc"},
        {NOIR, "minnoir3d", "Label12", "secnoir3d"},
        {BLANC, "minblanc3d", "Label20", "secblanc3d"},
    };
    reflexion_adverse = 0;
    // The values read 0:00, 0:09, 0:59, 12:34, 119:59 and 1000:00, so the minutes run from one
    // digit to four.
    for (const auto& h : horloges_affichees)
        for (const int32_t secondes : {0, 9, 59, 754, 7199, 60000}) {
            trait = h.camp;
            afficher_temps(form(), secondes);
            const Bounds m = form().label(h.minutes).bounds();
            const Bounds c = form().label(h.deux_points).bounds();
            const Bounds s = form().label(h.secondes).bounds();
            // The minutes have to touch the colon exactly and so grow to the left, while the
            // seconds may stand up to 2 pixels off it. The last check keeps four digits of minutes
            // from running out on the left.
            EXPECT_EQ(m.left + m.width, c.left) << h.minutes << " " << secondes;
            EXPECT_GE(s.left, c.left + c.width) << h.secondes << " " << secondes;
            EXPECT_LE(s.left, c.left + c.width + 2) << h.secondes << " " << secondes;
            EXPECT_GE(m.left, 0) << h.minutes << " " << secondes;
        }
    trait = BLANC;
}

// The 2D clocks' digits lie on the display of their clock faces, up to 999:59.
TEST_F(AspectFenetre, ClockDigitsLieOnTheDisplayOfTheClockFace) {
    reflexion_adverse = 0;
    for (const uint8_t camp : {NOIR, BLANC}) {
        trait = camp;
        // 59999 s read 999:59. Both sides are written first, so each clock holds its widest text
        // when it is measured.
        afficher_temps(form(), 999 * 60 + 59);
    }
    trait = BLANC;
    for (const auto& [face, libelles] :
         {std::pair{"Image1", std::vector{"minnoir", "Label1", "secnoir"}},
          {"Image2", std::vector{"minblanc", "Label2", "secblanc"}}}) {
        const Bounds f = form().get<Control>(face).bounds();
        for (const char* nom : libelles) {
            const Bounds l = form().label(nom).bounds();
            // ECRAN_HORLOGE is measured from the corner of the face, so the face's own position is
            // added before comparing.
            EXPECT_GE(l.left, f.left + ECRAN_HORLOGE.gauche) << nom;
            EXPECT_GE(l.top, f.top + ECRAN_HORLOGE.haut) << nom;
            EXPECT_LE(l.left + l.width, f.left + ECRAN_HORLOGE.droite) << nom;
            EXPECT_LE(l.top + l.height, f.top + ECRAN_HORLOGE.bas) << nom;
            EXPECT_EQ(form().label(nom).colour(), COULEUR_ECRAN_HORLOGE) << nom;
        }
    }
}

// Strict comparisons let edges touch. The intro button at top 16 with height 97 ends at 113, and
// its caption at 116 is clear of it.
bool se_chevauchent(const Bounds& a, const Bounds& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST_F(AspectFenetre, IntroBoardsTitleAndNamesStandAsLaidOut) {
    // A new window still has the layout it is built with, whatever other tests did to the shared
    // form; the name hides the shared fenetre inside this test.
    TForm1 fenetre;
    // A place is left, top, width, height. The first row has two boards only, which leaves 153 to
    // 568 free for the title at 280.
    const struct {
        const char* bouton;
        Bounds place;
        const char* nom;
        int gauche, haut, largeur;
    } plateaux[] = {
        {"SpeedButton7", {16, 16, 137, 97}, "Label36", 32, 116, 89},
        {"SpeedButton15", {568, 16, 137, 97}, "Label67", 584, 116, 105},
        {"SpeedButton8", {16, 136, 137, 97}, "Label37", 32, 235, 97},
        {"SpeedButton17", {208, 136, 137, 97}, "Label71", 216, 235, 105},
        {"SpeedButton16", {392, 136, 137, 97}, "Label68", 408, 235, 105},
        {"SpeedButton9", {568, 136, 137, 97}, "Label38", 592, 235, 121},
        {"SpeedButton18", {16, 256, 137, 97}, "Label72", 32, 355, 113},
        {"SpeedButton19", {208, 256, 137, 97}, "Label73", 224, 355, 105},
        {"SpeedButton6", {392, 256, 137, 97}, "Damier2d", 408, 355, 105},
    };
    EXPECT_EQ(fenetre.get<Control>("Intro").bounds(), (Bounds{32, 8, 737, 489}));
    for (const auto& p : plateaux) {
        EXPECT_EQ(fenetre.get<Control>(p.bouton).bounds(), p.place) << p.bouton;
        const Label& nom = fenetre.label(p.nom);
        EXPECT_EQ(nom.bounds().left, p.gauche) << p.nom;
        EXPECT_EQ(nom.bounds().top, p.haut) << p.nom;
        EXPECT_EQ(nom.bounds().width, p.largeur) << p.nom;
        EXPECT_TRUE(nom.font().bold) << p.nom;
        EXPECT_EQ(nom.alignment(), Alignment::centre) << p.nom;
    }
    const Label& titre = fenetre.label("Label3");
    EXPECT_EQ(titre.bounds().left, 280);
    EXPECT_EQ(titre.bounds().top, 8);
    EXPECT_EQ(titre.font().pixels, 24);
    EXPECT_TRUE(titre.font().bold);
    EXPECT_EQ(titre.font().colour, rgb(0xFF, 0, 0));
    EXPECT_FALSE(fenetre.get<Control>("Image7").visible());
    EXPECT_FALSE(fenetre.get<Control>("Image6").visible());

    // Nothing shown on the intro covers anything else shown there.
    std::vector<const Control*> montres;
    for (const Control* c : fenetre.children_of(fenetre.get<Control>("Intro")))
        if (c->visible()) montres.push_back(c);
    for (size_t i = 0; i < montres.size(); ++i)
        for (size_t j = i + 1; j < montres.size(); ++j)
            EXPECT_FALSE(se_chevauchent(montres[i]->bounds(), montres[j]->bounds()))
                << montres[i]->name() << " and " << montres[j]->name();
}

// The board is where the pictures of styles 1 and 2, which share their board and differ only
// around it, agree. What the 3D view carries besides its picture leaves it uncovered.
TEST_F(AspectFenetre, NothingOfTheThreeDimensionalViewCoversTheBoard) {
    const Bitmap classique = image_donnees(nom_fond_damier(1));
    const Bitmap nuit = image_donnees(nom_fond_damier(2));
    const Bounds image = form().get<Control>("Image5").bounds();
    // The second round looks at the flipped board, and the flip after the loop turns it back.
    for (const bool inverse : {false, true}) {
        if (inverse) form().Inverser(form());
        for (const Control* c : form().children_of(form().get<Control>("Panel10"))) {
            if (c->name() == "Image5") continue;
            const Bounds b = c->bounds();
            int couvert = 0;
            for (int y = b.top; y < b.top + b.height; ++y)
                for (int x = b.left; x < b.left + b.width; ++x) {
                    // Controls are placed within the panel and pixels within the picture. With the
                    // picture's top at -8, a control at top 0 starts over picture row 8.
                    const int px = x - image.left, py = y - image.top;
                    // Parts that stick out beyond the picture cannot cover the board, and pixel is
                    // not asked for them.
                    if (px >= 0 && py >= 0 && px < classique.width() && py < classique.height())
                        couvert += classique.pixel(px, py) == nuit.pixel(px, py);
                }
            EXPECT_EQ(couvert, 0) << c->name();
        }
    }
    form().Inverser(form());
}

TEST_F(AspectFenetre, TheThreeDimensionalPictureFillsItsPanel) {
    const Bounds panneau = form().get<Control>("Panel10").bounds();
    const Bounds image = form().get<Control>("Image5").bounds();
    // The picture begins 8 pixels above the panel, which cuts off that strip; the next checks
    // demand that no edge of the panel stays bare.
    EXPECT_EQ(image.top, -8);
    EXPECT_LE(image.left, 0);
    EXPECT_GE(image.left + image.width, panneau.width);
    EXPECT_GE(image.top + image.height, panneau.height);
    const Bitmap fond = image_donnees(nom_fond_damier(1));
    EXPECT_EQ(fond.width(), image.width);
    EXPECT_EQ(fond.height(), image.height);
}

// Mean of the three colour channels over the picture, from 0 for black to 255 for white; pure red
// gives 85. The picture must not be empty, or the division has no result.
double clarte(const Bitmap& b) {
    double somme = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const Colour c = b.pixel(x, y);
            somme += red_of(c) + green_of(c) + blue_of(c);
        }
    return somme / (3.0 * b.width() * b.height());
}

// Every picture box shows a drawn picture, each side's panel its own colour, each button of
// the move list its hint; every window carries the game's icon.
TEST_F(AspectFenetre, EveryPictureBoxShowsItsPictureAndEachSideItsColour) {
    for (const ImageFenetre& image : images_fenetre) {
        const Control& controle = form().get<Control>(image.controle);
        const Bitmap attendue = image_donnees(image.fichier);
        // An image control holds its bitmap as a picture and a button as a glyph, so the kind has
        // to be known before the control is fetched by type.
        const Bitmap& montree = controle.kind() == ControlKind::image
                                    ? form().get<Image>(image.controle).picture()
                                    : form().get<Button>(image.controle).glyph();
        EXPECT_EQ(montree, attendue) << image.controle;
        EXPECT_LE(attendue.width(), controle.bounds().width) << image.controle;
        EXPECT_LE(attendue.height(), controle.bounds().height) << image.controle;
    }
    // A gap of 40 on the 0 to 255 scale, so that a slight difference in shade does not pass.
    EXPECT_LT(clarte(form().get<Image>("Image4").picture()) + 40,
              clarte(form().get<Image>("Image3").picture()))
        << "Black's piece is dark, White's light";
    EXPECT_LT(clarte(form().get<Image>("Image1").picture()) + 40,
              clarte(form().get<Image>("Image2").picture()))
        << "so are their clock faces";
    EXPECT_EQ(form().get<Control>("Image4").parent()->name(), "Panel6");
    EXPECT_EQ(form().get<Control>("Image3").parent()->name(), "Panel7");
    for (const auto& [bouton, bulle] : {std::pair{"SpeedButton1", "Reculer d'un coup"},
                                        {"SpeedButton2", "Avancer d'un coup"},
                                        {"SpeedButton4", "Revenir au début"},
                                        {"SpeedButton5", "Aller à la fin"},
                                        {"SpeedButton3", "Inverser le damier"}})
        EXPECT_EQ(form().get<Control>(bouton).hint(), bulle);
    EXPECT_EQ(application().icon(), image_donnees(ICONE_FENETRE.fichier));
    EXPECT_EQ(form().get<Image>("Piontemoin").picture(),
              image_donnees(dossier_jeu(1) + "/" + pieces_48[fenetre.piece_a_placer]))
        << "the position setup's piece to place";
}

}  // namespace
