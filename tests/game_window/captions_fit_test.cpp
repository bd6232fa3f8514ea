// Every caption fits its control in all six languages: measured in the control's own font, a
// text stays inside its button, panel, radio button, frame or tab, a label inside its box and
// its parent and clear of the controls beside it, and the menu bar inside the window. In
// height, the ink of each line, placed as the toolkit places it, stays inside the control. Each
// language leaves a screenshot of the main window and of the intro screen in the build folder.
#include "game_window_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game_window/small_forms.h"
#include "languages/language_switch.h"
#include "languages/run_time_texts.h"
#include "platform/basic_controls.h"
#include "platform/containers.h"
#include "platform/dialogs.h"
#include "platform/toolkit_text.h"
#include "tests/platform/gui_fixture.h"

namespace {

namespace fs = std::filesystem;

// Room the toolkit takes around a caption: a button's bevel, a radio button's round box, a
// frame's indent, a tab's padding and border.
constexpr int MARGE_BOUTON = 4;
constexpr int MARGE_RADIO = 8;
constexpr int MARGE_PANNEAU = 2;
constexpr int RETRAIT_CADRE = 18;
constexpr int MARGE_ONGLET = 12;
constexpr int MARGE_TITRE_MENU = 16;

int largeur(const TextFont& police, const std::string& texte) {
    fl_font(toolkit_font(police), police.pixels);
    return static_cast<int>(std::ceil(fl_width(texte.c_str())));
}

int largeur_client(const Form& fenetre, const Control* parent) {
    return parent ? parent->bounds().width : fenetre.client_width();
}

bool se_chevauchent(const Bounds& a, const Bounds& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// What a label may not run into: the controls the user reads or types in.
bool voisin_a_respecter(const Control& c) {
    switch (c.kind()) {
        case ControlKind::label:
        case ControlKind::edit:
        case ControlKind::button:
        case ControlKind::radio_button:
        case ControlKind::list_box:
            return c.visible();
        default:
            return false;
    }
}

// The control, its text and the width the text may take.
std::string faute(const Control& c, int texte, int place) {
    return c.name() + " \"" + c.caption() + "\" " + std::to_string(texte) + " > " +
           std::to_string(place);
}

void verifier_label(const Form& fenetre, const Control& label, std::vector<std::string>& fautes) {
    const Bounds& b = label.bounds();
    const int texte = largeur(label.font(), label.caption());
    if (texte > b.width) fautes.push_back(faute(label, texte, b.width));
    const int fin = b.left + std::min(texte, b.width);
    if (fin > largeur_client(fenetre, label.parent()))
        fautes.push_back(faute(label, fin, largeur_client(fenetre, label.parent())) + " (parent)");
    if (!label.parent()) return;
    for (const Control* voisin : fenetre.children_of(*label.parent()))
        if (voisin != &label && voisin_a_respecter(*voisin) && se_chevauchent(b, voisin->bounds()))
            fautes.push_back(label.name() + " runs into " + voisin->name());
}

// How far the ink of the caption reaches above or below the control, placed as the toolkit
// places a caption inside its widget: from the top edge or centred in the height, one line of
// the font's height after another, each line's baseline a descent above its bottom. Every line
// is taken to reach as high and as low as the highest and lowest glyph of the whole text.
int debord_en_hauteur(const Control& c) {
    const Fl_Widget* w = c.widget();
    const Fl_Align alignement = w->align();
    const std::string texte = toolkit_label(c.caption());
    fl_font(toolkit_font(c.font()), c.font().pixels);
    int largeur_lignes = (alignement & FL_ALIGN_WRAP) ? c.bounds().width - Fl::box_dw(w->box()) : 0;
    int hauteur_lignes = 0;
    fl_measure(texte.c_str(), largeur_lignes, hauteur_lignes, 0);
    const int ligne = fl_height();
    const int lignes = std::max(1, hauteur_lignes / ligne);
    const int place = c.bounds().height - Fl::box_dh(w->box());
    const int haut = (alignement & FL_ALIGN_TOP) ? 0 : (place - lignes * ligne) / 2;
    int dx = 0, dy = 0, encre_l = 0, encre_h = 0;
    fl_text_extents(texte.c_str(), dx, dy, encre_l, encre_h);
    const int base = haut + ligne - fl_descent();
    const int encre_haut = base + dy;
    const int encre_bas = base + (lignes - 1) * ligne + dy + encre_h;
    return std::max(0, -encre_haut) + std::max(0, encre_bas - place);
}

// The faults of one window, each named by its control.
std::vector<std::string> debordements(const Form& fenetre) {
    std::vector<std::string> fautes;
    std::vector<const PageControl*> classeurs;
    for (const Control* c : fenetre.controls()) {
        if (c->kind() == ControlKind::page_control)
            classeurs.push_back(static_cast<const PageControl*>(c));
        if (c->caption().empty()) continue;
        const int texte = largeur(c->font(), c->caption());
        const int place = c->bounds().width;
        switch (c->kind()) {
            case ControlKind::label:
                verifier_label(fenetre, *c, fautes);
                break;
            case ControlKind::button:
            case ControlKind::speed_button:
                if (texte + 2 * MARGE_BOUTON > place)
                    fautes.push_back(faute(*c, texte, place - 2 * MARGE_BOUTON));
                break;
            case ControlKind::radio_button:
                if (texte + c->font().pixels + MARGE_RADIO > place)
                    fautes.push_back(faute(*c, texte, place - c->font().pixels - MARGE_RADIO));
                break;
            case ControlKind::panel:
                if (texte + 2 * MARGE_PANNEAU > place)
                    fautes.push_back(faute(*c, texte, place - 2 * MARGE_PANNEAU));
                break;
            case ControlKind::group_box:
                if (texte + RETRAIT_CADRE > place)
                    fautes.push_back(faute(*c, texte, place - RETRAIT_CADRE));
                break;
            default:
                break;
        }
        switch (c->kind()) {
            case ControlKind::label:
            case ControlKind::button:
            case ControlKind::speed_button:
            case ControlKind::radio_button:
            case ControlKind::panel:
                if (const int debord = debord_en_hauteur(*c); debord > 0)
                    fautes.push_back(c->name() + " \"" + c->caption() + "\" " +
                                     std::to_string(debord) + " px beyond its height " +
                                     std::to_string(c->bounds().height));
                break;
            default:
                break;
        }
    }
    for (const PageControl* classeur : classeurs) {
        int total = 0;
        for (int i = 0; i < classeur->page_count(); ++i) {
            const TabSheet& page = classeur->page(i);
            total += largeur(page.font(), page.caption()) + MARGE_ONGLET;
        }
        if (total > classeur->bounds().width)
            fautes.push_back(classeur->name() + " tabs " + std::to_string(total) + " > " +
                             std::to_string(classeur->bounds().width));
    }
    if (fenetre.has_menu()) {
        Fl_Menu_Bar* barre = const_cast<Form&>(fenetre).menu().bar();
        int total = 0;
        for (const Fl_Menu_Item* m = barre->menu(); m && m->text; m = m->next())
            if (m->visible()) total += m->measure(nullptr, barre) + MARGE_TITRE_MENU;
        if (total > fenetre.client_width())
            fautes.push_back("menu bar " + std::to_string(total) + " > " +
                             std::to_string(fenetre.client_width()));
    }
    return fautes;
}

// Both texts of each status panel, whichever one it shows now.
std::vector<std::string> debordements_des_etats(Form& form1, int langue) {
    std::vector<std::string> fautes;
    for (const TPanneauEtat& panneau : PANNEAUX_ETAT) {
        Control& p = form1.get<Control>(panneau.panneau);
        const std::string avant = p.caption();
        for (const Textes* etat : panneau.etats) {
            p.set_caption((*etat)[langue]);
            for (const std::string& f : debordements(form1))
                if (f.starts_with(std::string(panneau.panneau) + " ")) fautes.push_back(f);
        }
        p.set_caption(avant);
    }
    return fautes;
}

void photographier(Form& fenetre, const std::string& nom) {
    GuiTest::show_and_wait(fenetre);
    fenetre.repaint();
    const fs::path dossier = fs::path(std::getenv("TRAMDEK_DATA_DIR")).parent_path() / "langues";
    fs::create_directories(dossier);
    GuiTest::screenshot(fenetre).save_bmp((dossier / (nom + ".bmp")).string());
    fenetre.hide();
}

constexpr const char* CODES[] = {"fr", "en", "nl", "pt", "es", "it"};

using LibellesALaPlace = FenetreJeu;

TEST_F(LibellesALaPlace, EveryCaptionFitsItsControlInEachLanguage) {
    DisplayTurn ecran;
    TForm1 accueil;
    for (int n = 0; n < NB_LANGUES; ++n) {
        SCOPED_TRACE(CODES[n]);
        changer_langue(accueil, n);
        selectionner_langue(form(), n);
        EXPECT_EQ(debordements(accueil), std::vector<std::string>{});
        EXPECT_EQ(debordements(form()), std::vector<std::string>{});
        EXPECT_EQ(debordements_des_etats(form(), n), std::vector<std::string>{});
        for (const Form* petite : {static_cast<const Form*>(Form2), static_cast<const Form*>(Form3),
                                   static_cast<const Form*>(Form4)})
            EXPECT_EQ(debordements(*petite), std::vector<std::string>{}) << petite->name();
        photographier(accueil, std::string("intro_") + CODES[n]);
        // The flat board's view, with the move list and the read-out.
        form().panel("Panel10").set_visible(false);
        photographier(form(), std::string("fenetre_") + CODES[n]);
        form().panel("Panel10").set_visible(true);
    }
    selectionner_langue(form(), FRANCAIS);
}

// The room a caption leaves between itself and its button's bevel or, on a return button, the
// arrow's square, on its tighter side, as the toolkit centres it: a return button centres it
// on all but the square, plus 4 pixels, and without the bevel; another button within the
// bevel.
int place_autour(const Fl_Button& bouton) {
    fl_font(bouton.labelfont(), bouton.labelsize());
    int texte = 0, hauteur = 0;
    fl_measure(bouton.label(), texte, hauteur, 0);
    const int x = bouton.x(), l = bouton.w();
    const int biseau = Fl::box_dx(bouton.box());
    const int fin_du_biseau = Fl::box_dw(bouton.box()) - biseau;
    int debut = x + biseau, largeur = l - Fl::box_dw(bouton.box());
    int limite_droite = x + l - fin_du_biseau;
    if (dynamic_cast<const Fl_Return_Button*>(&bouton)) {
        const int carre = std::min(bouton.h(), l / 3);
        debut = x;
        largeur = l - carre + 4;
        limite_droite = x + l - carre - 4;
    }
    const int gauche = debut + (largeur - texte) / 2;
    return std::min(gauche - (x + biseau), limite_droite - (gauche + texte));
}

// The buttons of the dialog shown, each with less room than that around its caption, or not
// inside the window.
std::vector<std::string> boutons_serres;
constexpr int PLACE_AUTOUR = 4;

void relever_boutons(const Fl_Window& fenetre, Fl_Group& groupe) {
    for (int i = 0; i < groupe.children(); ++i) {
        Fl_Widget* w = groupe.child(i);
        if (Fl_Group* interieur = w->as_group()) relever_boutons(fenetre, *interieur);
        const auto* bouton = dynamic_cast<const Fl_Button*>(w);
        if (!bouton || !bouton->label()) continue;
        if (const int place = place_autour(*bouton); place < PLACE_AUTOUR)
            boutons_serres.push_back(std::string(bouton->label()) + " " + std::to_string(place));
        if (bouton->x() < 0 || bouton->x() + bouton->w() > fenetre.w())
            boutons_serres.push_back(std::string(bouton->label()) + " outside");
    }
}

void relever_puis_fermer(void*) {
    Fl_Window* fenetre = Fl::modal();
    if (!fenetre || !fenetre->shown()) {
        Fl::repeat_timeout(0.05, relever_puis_fermer);
        return;
    }
    relever_boutons(*fenetre, *fenetre);
    fenetre->hide();
}

// The buttons of every message box and of the print dialog, in the words of each language:
// each caption stands clear of its bevel and of the return arrow, with room to spare.
TEST_F(LibellesALaPlace, TheButtonsOfTheBoxesAndOfThePrintDialogFitTheirCaptionsInEachLanguage) {
    DisplayTurn ecran;  // the boxes show
    const std::unique_ptr<DialogBackend> boites = make_fltk_dialogs();
    for (int n = 0; n < NB_LANGUES; ++n) {
        SCOPED_TRACE(CODES[n]);
        selectionner_langue(form(), n);
        boutons_serres.clear();
        for (const MessageButtons jeu :
             {MessageButtons::ok_cancel, MessageButtons::yes_no_cancel}) {
            Fl::add_timeout(0.1, relever_puis_fermer);
            boites->message_box(
                {"Voulez-vous sauver la partie ?", "Quorel", MessageIcon::question, jeu});
        }
        Fl::add_timeout(0.1, relever_puis_fermer);
        boites->print_dialog({{"bureau"}, "/tmp/Partie.pdf"});
        EXPECT_EQ(boutons_serres, std::vector<std::string>{});
    }
    selectionner_langue(form(), FRANCAIS);
}

}  // namespace
