// The main window as the layout leaves it before the game starts.
#include "game_window/form1.h"

#include "board_view/painting_3d.h"
#include "board_view/window_pictures.h"

#include "platform/timer.h"

#include <utility>

// The constructor does not set this pointer: it stays null until the code that creates the window
// assigns it.
TForm1* Form1 = nullptr;

namespace {

// Hidden until the start-up or their command shows them.
constexpr const char* CACHES[] = {
    "Onglet",         "Panel6",   "Panel7",   "ListBox1",       "ListBox2",  "Joue",
    "Panel10",        "Abandon",  "Abandon1", "Abandon2",       "Label29",   "Label30",
    "Label31",        "Nulrefus", "Panel13",  "Panel14",        "Panel8",    "Nouvelle_partie",
    "Nouveau_joueur", "Efface_j", "Joueurs",  "fin_de_parties", "Match_nul", "Panel9",
    "Panel2",         "Learn",    "Zut",      "Panel17",        "Patientez", "Probleme",
    "Image6",         "Image7",   "Label75",  "position",
};
constexpr const char* MENUS_DE_JEU[] = {"Fichier1", "Edition1",       "Affichage1",
                                        "Joueurs1", "Niveau1",        "Ouvertures1",
                                        "Analyse2", "Apprentissage1", "Options1"};
// Checked at the start. Two of them steer the computer's move: with Dcomposerlesprises1 a capture
// of two or more pieces is shown landing by landing, with Bipchaquecoup2 son.wav is played.
constexpr const char* COCHES[] = {"Damier3D1",
                                  "Rflexionsurtempsadverse1",
                                  "Arretrflexionparclicsouris1",
                                  "Indicationdesmouvements1",
                                  "Dcomposerlesprises1",
                                  "Bipchaquecoup2",
                                  "Commentaires1",
                                  "Bibliothquesactives1",
                                  "N15Mo1"};
// OuvrirunfichierVOG1 stands here and in MENUS_CACHES, so making it visible is not enough to make
// it usable.
constexpr const char* INACTIFS[] = {"Arrtercettephase1",  "Terminerlanalyse1", "Arrterlasession1",
                                    "Niveau07",           "Niveau081",         "XSpecial1",
                                    "OuvrirunfichierVOG1"};
constexpr const char* MENUS_CACHES[] = {"OuvrirunfichierVOG1", "Damier3D9", "Alphabeticalnumber1"};

// The names under the intro's boards: bold, centred in their given widths.
constexpr const char* NOMS_DES_PLATEAUX[] = {"Label36", "Label67", "Label37", "Label71", "Label68",
                                             "Label38", "Label72", "Label73", "Damier2d"};
constexpr Colour FACE_CLAIRE = rgb(223, 223, 223);  // the light 3D face of the intro
constexpr int BISEAU_INTRO = 5;

// The layout comes first: the controls the commands reach are bound from it.
const Form& declarer_disposition(TForm1& form) {
    form.set_colour(rgb(0xC0, 0xC0, 0xC0));
    declare_menu<TForm1>(form, menus_form1());
    declare_controls<TForm1>(form, controles_form1());
    return form;
}

}  // namespace

// The Form base is built first, then ui from the declared layout, and the body runs last. The
// members lecture_last72_faite_ and plateau_choisi_ come after ui in the class and are not yet
// initialised while declarer_disposition runs, so nothing there may read them.
TForm1::TForm1() : Form("Form1", 812, 586, "Quorel 3D, le jeu"), ui(declarer_disposition(*this)) {
    declarer_fenetre();
}

// Many controls and menu items are looked up by string here, so a name changed in the layout must
// change in these tables and loops too: the compiler cannot catch a mismatch.
void TForm1::declarer_fenetre() {
    for (const char* nom : CACHES) get<Control>(nom).set_visible(false);
    // Visibility is separate from enabling: commandes_pendant_calcul enables and disables Fichier1
    // or Joueurs1 but does not show them.
    for (const char* nom : MENUS_DE_JEU) menu_item(nom).set_visible(false);
    for (const char* nom : COCHES) menu_item(nom).set_checked(true);
    for (const char* nom : INACTIFS) menu_item(nom).set_enabled(false);
    for (const char* nom : MENUS_CACHES) menu_item(nom).set_visible(false);

    ui.ListBox1.set_font({"Courier New", 13});
    ui.ListBox5.set_font({"Small Fonts", 9});
    // Beside that list, in a column too narrow for its caption at the usual size in French,
    // Spanish and Italian.
    ui.Button9.set_font({"MS Sans Serif", 10});
    const TextFont horloge{"MS Sans Serif", 19, rgb(0, 0, 0), true};
    for (const char* nom : {"minnoir", "secnoir", "Label1", "minblanc", "secblanc", "Label2"}) {
        label(nom).set_font(horloge);
        label(nom).set_colour(COULEUR_ECRAN_HORLOGE);
    }
    // montrer_horloge pads the seconds to two digits but not the minutes. Aligned right, the
    // minutes grow to the left, as from 9 to 10.
    for (const char* nom : {"minnoir", "minblanc", "minnoir3d", "minblanc3d", "Nbn3d", "Nbb3d"})
        label(nom).set_alignment(Alignment::right);
    for (const char* nom : {"Horlogenoir3d", "Horlogeblanc3d"})
        panel(nom).set_colour(rgb(0x80, 0x80, 0x80));
    ui.Panel10.set_bevel(Bevel::none);
    charger_images_fenetre(*this);
    declarer_intro();
    ui.Abandon1.set_font({"MS Sans Serif", 11, rgb(0, 0, 0), true});
    ui.Nouvelle_partie.set_font({"MS Sans Serif", 16, rgb(0, 0, 0), true});
    ui.Panel8.set_bevel(Bevel::single_border);
    for (const char* nom : {"Sorvenda_noir", "Sorvenda_noir1", "K1800"})
        get<RadioButton>(nom).set_checked(true);
    ui.Joueur0.set_text("Mister X");
    ui.Joueur1.set_text("Mister X");
    // Chosen before on_changing is attached further down, so this first page does not go through
    // OngletChanging.
    ui.Onglet.set_active_page(ui.Calcul);
    ui.Nouvelle_partie.set_active_page(ui.Match1);
    // In milliseconds. compter_tour works from heure_secondes and the start of the turn, not from
    // a count of ticks, so a late tick delays the display but loses no time.
    ui.Timer1.set_interval(1000);

    // The navigation buttons, and the move list's double click, move in the game record.
    for (const auto& [bouton, bulle] : {std::pair{"SpeedButton1", "Reculer d'un coup"},
                                        std::pair{"SpeedButton2", "Avancer d'un coup"},
                                        std::pair{"SpeedButton4", "Revenir au début"},
                                        std::pair{"SpeedButton5", "Aller à la fin"},
                                        std::pair{"SpeedButton3", "Inverser le damier"}})
        get<Control>(bouton).set_hint(bulle);
    ui.ListBox1.on_double_click = [this](Component& sender) { revenir_n(sender); };

    // These handlers keep a pointer to this window, which must therefore stay at the same address
    // for as long as they are attached.
    on_activate = [this](Component& sender) { FormActivate(sender); };
    // allow is handed on by reference, so exiter can refuse the closing.
    on_close_query = [this](Component& sender, bool& allow) { exiter(sender, allow); };
    on_mouse_down = [this](Component& sender, const MouseEvent& e) { clic(sender, e); };
    on_paint = [this](Component&) { placer_pions(); };
    // As with closing, the handler can refuse through allow, here the change of page.
    ui.Onglet.on_changing = [this](Component& sender, bool& allow) {
        OngletChanging(sender, allow);
    };
    // Image5 passes the event's own x and y to DamierImage1Click, while the form's handler above
    // sends its clicks to clic.
    ui.Image5.on_mouse_down = [this](Component&, const MouseEvent& e) {
        DamierImage1Click(*this, e.x, e.y);
    };
}

void TForm1::declarer_intro() {
    Panel& intro = panel("Intro");
    intro.set_bevel(Bevel::raised, BISEAU_INTRO);
    intro.set_colour(FACE_CLAIRE);
    // The labels take the panel's colour so that their backgrounds do not stand out as boxes;
    // children of another kind keep theirs.
    for (Control* c : children_of(intro))
        if (c->kind() == ControlKind::label) c->set_colour(FACE_CLAIRE);
    label("Label3").set_font({"MS Sans Serif", 24, rgb(0xFF, 0, 0), true});
    for (const char* nom : NOMS_DES_PLATEAUX) {
        Label& nom_du_plateau = label(nom);
        // An automatically sized label shrinks to its text, which would leave no spare width to
        // centre in.
        nom_du_plateau.set_auto_size(false);
        nom_du_plateau.set_alignment(Alignment::centre);
        nom_du_plateau.set_font({"MS Sans Serif", 11, rgb(0, 0, 0), true});
    }
    // The loop above has already fixed this label's width, so its text breaks into lines within
    // that width.
    label("Label72").set_word_wrap(true);
}
