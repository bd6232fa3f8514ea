// Choosing the language: the intro buttons and the menu, the caption sets with their status
// panels, the language kept by game files and at start-up, the texts written while the game
// runs, and the help files of each language.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "board_view/display_state.h"
#include "engine/game_file.h"
#include "engine/game_settings.h"
#include "game_window/analysis.h"
#include "game_window/game_file_view.h"
#include "game_window/small_forms.h"
#include "game_window_fixture.h"
#include "languages/caption_table.h"
#include "languages/language_switch.h"
#include "languages/run_time_texts.h"
#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/file_names.h"
#include "platform/help_viewer.h"
#include "platform/toolkit_words.h"
#include "tests/platform/gui_fixture.h"

namespace {

namespace fs = std::filesystem;

// Fixture for tests that switch the language of the game window. form() is reached through a
// static member, so the same window serves one test after another, and what one test leaves in it
// the next one finds.
class Langues : public FenetreJeu {
  protected:
    // Goes back to French through the ordinary switch, so that the checked item and the captions
    // are restored along with the language number, even when a test has unchecked every item or
    // put an unknown number in langue.
    void TearDown() override { selectionner_langue(form(), FRANCAIS); }
};

// Returns the checked language items in the order of ITEMS_LANGUE. Comparing the result with a
// vector of one name proves two things at once: that item is checked and no other is. An empty
// vector means that no language is checked.
std::vector<std::string> langues_cochees(const Form& fenetre) {
    std::vector<std::string> coches;
    for (const char* item : ITEMS_LANGUE)
        if (fenetre.menu_item(item).checked()) coches.push_back(item);
    return coches;
}

// Reads the caption behind a name of the caption table, where a row may stand for a control or for
// a menu item. Controls are tried first and the menu is the fallback, so a name that is not a
// control must be a menu item.
std::string legende(Form& fenetre, const std::string& nom) {
    if (Control* c = fenetre.find(nom)) return c->caption();
    return fenetre.menu_item(nom).caption();
}

// The intro's buttons and the language items, on a window whose intro still shows.
TEST_F(Langues, EachButtonAndItemSelectsItsLanguageWithTitleAndIntroTexts) {
    // One row per language: the command to click, the item it must check, then the texts expected.
    // The third-to-last kind of text, Label11, is a ruled line in French and English and a
    // translator's credit in the others. Spanish alone expects 13 pixels for it instead of 16.
    const struct {
        const char* commande;
        const char* item;
        int langue;
        const char* titre;
        const char* style_7;
        const char* regle;  // Label11
        int taille;
    } cas[] = {
        {"Button5", "Franais1", FRANCAIS, "Quorel 3D, le jeu", "Grand luxe",
         "----------------------------------------------------------", 16},
        {"English1", "English1", ANGLAIS, "Quorel 3D, the game", "DeLuxe++",
         "----------------------------------------------------------", 16},
        {"Button7", "Nederlands1", NEERLANDAIS, "Quorel 3D, the game", "DeLuxe++",
         "Nederlandse vertaling: het Quorel-team", 16},
        {"Button8", "Portugues1", PORTUGAIS, "Quorel 3D, o jogo", "Luxo++",
         "Tradução portuguesa: a equipe Quorel", 16},
        {"Button2", "Espanol1", ESPAGNOL, "Quorel 3D, el juego", "Gran lujo",
         "Traducción española: el equipo Quorel", 13},
        {"Italiano1", "Italiano1", ITALIEN, "Quorel 3D, il gioco", "DeLuxe++",
         "Traduzione italiana: la squadra Quorel", 16},
    };
    // One window goes through all the rows, so each choice must also undo the one before: the
    // Italian row, coming after the Spanish one, passes only if the font of Label11 grows back
    // from 13 to 16.
    TForm1 fenetre;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        // English1 and Italiano1 are menu items, not buttons, so find() gives null for them and
        // the click goes through the menu. The other rows use the intro's buttons.
        if (fenetre.find(c.commande))
            fenetre.get<Control>(c.commande).click();
        else
            fenetre.menu_item(c.commande).click();
        EXPECT_EQ(langues_cochees(fenetre), std::vector<std::string>{c.item});
        EXPECT_EQ(langue, c.langue);
        EXPECT_EQ(fenetre.caption(), c.titre);
        EXPECT_EQ(fenetre.label("Label72").caption(), c.style_7);
        // From here some expectations are the same in every row: the captions Toronto, Version
        // 7.00, the empty Label76 and Portugues must come out alike whatever the language.
        EXPECT_EQ(fenetre.menu_item("Damier3D4").caption(), "Toronto");
        EXPECT_EQ(fenetre.label("Label11").caption(), c.regle);
        EXPECT_EQ(fenetre.label("Label11").font().pixels, c.taille);
        EXPECT_EQ(fenetre.label("Label11").alignment(), Alignment::centre);
        EXPECT_EQ(fenetre.label("Label4").caption(), "Version 7.00");
        EXPECT_EQ(fenetre.label("Label76").caption(), "");
        EXPECT_EQ(fenetre.get<Control>("Button8").caption(), "Portugues");
    }
    // The last row leaves the window in Italian, and these two captions are read in that state.
    EXPECT_EQ(fenetre.label("Damier2d").caption(), "2D bord");
    EXPECT_EQ(fenetre.label("Label25").caption(), "Per cambiare :");
}

// Once the game has started a choice leaves the intro's labels as they are.
TEST_F(Langues, AfterTheStartAChoiceTouchesNoIntroLabel) {
    // Marker texts: if the choice below rewrote the intro's labels, "avant" would be gone. The new
    // English title shows that the click on Button6 did take effect.
    form().label("Label36").set_caption("avant");
    form().label("Label6").set_caption("Version 7.00");
    form().get<Control>("Button6").click();
    EXPECT_EQ(form().caption(), "Quorel 3D, the game");
    EXPECT_EQ(form().label("Label36").caption(), "avant");
    EXPECT_EQ(form().label("Label6").caption(), "Version 7.00");
    // The marker belongs to no language, so the label gets a real text back before other tests use
    // the window.
    form().label("Label36").set_caption("Classique");
}

// Every row of the table in every window, in every language.
TEST_F(Langues, EveryRowCaptionsItsControlInEachLanguage) {
    // The language number serves twice: as the argument of the switch and as the index into the
    // texts of a row. Both must therefore keep the same order of languages.
    for (int n = 0; n < NB_LANGUES; ++n) {
        selectionner_langue(form(), n);
        for (const auto& partie : table_des_libelles())
            for (const TLibelle& ligne : partie) {
                // A row names its window as well as its control. The assertion has to come before
                // legende(), since the pointer is dereferenced there.
                Form* fenetre = application().form_named(ligne.fenetre);
                ASSERT_NE(fenetre, nullptr) << ligne.fenetre;
                EXPECT_EQ(legende(*fenetre, ligne.controle), ligne.textes[n])
                    << ligne.fenetre << " " << ligne.controle;
            }
    }
    // The loop compares the windows with the table that fills them, so a wrong text in the table
    // would pass it. These literal captions pin a few rows independently, among them some that
    // keep the text of another language, such as "Arrêter le calcul" in Italian, and one that is
    // empty in Dutch.
    selectionner_langue(form(), ITALIEN);
    EXPECT_EQ(form().get<Control>("Joue").caption(), "Arrêter le calcul");
    EXPECT_EQ(form().get<Control>("RadioGroup3").caption(), "Capital points");
    EXPECT_EQ(Form4->get<Control>("BitBtn1").caption(), "Seguente");
    selectionner_langue(form(), NEERLANDAIS);
    EXPECT_EQ(form().label("Label29").caption(), "");
    EXPECT_EQ(form().menu_item("Damier3D9").caption(), "Still life with rules of the game");
    selectionner_langue(form(), ESPAGNOL);
    EXPECT_EQ(form().menu_item("Damier3D9").caption(), "Nature morte à la règle du jeu");
    EXPECT_EQ(Form3->get<Control>("Fiche_Ouvertures").caption(), "Aperturas (Negras)");
    EXPECT_EQ(form().menu_item("Langue1").caption(), "Idioma/Langue/Language/Taal");
}

// A status panel that shows a state in one language shows the same state in the next, and
// comes back to its text when the first language comes back.
TEST_F(Langues, StatusPanelsKeepTheirStateAcrossEverySwitch) {
    // Runs through each state of each panel for every ordered pair of languages, a language paired
    // with itself included.
    for (const TPanneauEtat& panneau : PANNEAUX_ETAT)
        for (const Textes* etat : panneau.etats)
            for (int de = 0; de < NB_LANGUES; ++de)
                for (int vers = 0; vers < NB_LANGUES; ++vers) {
                    // The caption is written after the switch to the starting language, so the
                    // case does not depend on what the previous turn left in the panel.
                    selectionner_langue(form(), de);
                    Panel& p = form().panel(panneau.panneau);
                    p.set_caption((*etat)[de]);
                    selectionner_langue(form(), vers);
                    EXPECT_EQ(p.caption(), (*etat)[vers]) << panneau.panneau;
                    // The way back catches a text shared by two states: if both read alike in the
                    // language vers, the return could not tell which one to restore.
                    selectionner_langue(form(), de);
                    EXPECT_EQ(p.caption(), (*etat)[de]) << panneau.panneau;
                }
}

// The state is recognised from the caption itself, whatever language is in force. With the window
// in Spanish, the French "Blancs:Bas->Haut" still becomes "White:Down->Up" on the switch to
// English. A caption that is empty, or that belongs to another panel, stays as it was.
TEST_F(Langues, StatusPanelsFollowAKnownTextOfAnyLanguageAndNothingElse) {
    const struct {
        const char* panneau;
        int vers;
        const char* avant;
        const char* apres;
    } cas[] = {
        {"Bas_Haut", ANGLAIS, "Blancs:Bas->Haut", "White:Down->Up"},
        {"Bas_Haut", ANGLAIS, "Blancs:Haut->Bas", "White:Up->Down"},
        {"Couleurordi", ITALIEN, "Ordenador blancas", "Calcolatore blanco"},
        {"Couleurordi", FRANCAIS, "Calcolatore blanco", "Ordinateur blanc"},
        {"Couleurordi", ANGLAIS, "Ordenador negras", "Computer black"},
        {"Bas_Haut", ESPAGNOL, "Bl.:Bianco:Su->Giù", "Bl.:Arriba->Abajo"},
        {"Bas_Haut", FRANCAIS, "Bl.:Abajo->Arriba", "Blancs:Bas->Haut"},
        {"Couleurjoue", FRANCAIS, "", ""},
        {"Couleurjoue", ANGLAIS, "Computer black", "Computer black"},
    };
    for (const auto& c : cas) {
        // Each row starts from Spanish, so the French and Italian captions in the table are
        // foreign to the language in force when the switch meets them.
        selectionner_langue(form(), ESPAGNOL);
        form().panel(c.panneau).set_caption(c.avant);
        selectionner_langue(form(), c.vers);
        EXPECT_EQ(form().panel(c.panneau).caption(), c.apres) << c.panneau << " " << c.avant;
    }
    // The last row leaves "Computer black" on this panel, a text the switch does not translate
    // here, so a proper one is put back by hand.
    form().panel("Couleurjoue").set_caption("Joueur joue");
}

// The sites that write a status panel or the mode panel use the checked language.
TEST_F(Langues, TextsWrittenWhileTheGameRunsFollowTheCheckedLanguage) {
    // Texts of the direction panel after a first and a second call of Inverser. The table assumes
    // that the board is not flipped when the test begins.
    const struct {
        int langue;
        const char* inverse;
        const char* droit;
    } cas[] = {
        {ESPAGNOL, "Bl.:Arriba->Abajo", "Bl.:Abajo->Arriba"},
        {ITALIEN, "Bl.:Bianco:Su->Giù", "Bl.:Bianco:Giù->Su"},
        {FRANCAIS, "Blancs:Haut->Bas", "Blancs:Bas->Haut"},
    };
    for (const auto& c : cas) {
        selectionner_langue(form(), c.langue);
        // Two calls for each language: the first flips the board, the second turns it back, so
        // every row starts from the same side up.
        form().Inverser(form());
        EXPECT_EQ(form().panel("Bas_Haut").caption(), c.inverse);
        form().Inverser(form());
        EXPECT_EQ(form().panel("Bas_Haut").caption(), c.droit);
    }
    // The mode panel is read straight after the switch; English and Dutch share the same word.
    for (const int n : {ANGLAIS, NEERLANDAIS}) {
        selectionner_langue(form(), n);
        EXPECT_EQ(form().panel("Panel11").caption(), "Training");
    }
    // The analysis window's legends: the score legend first, the wait legend last.
    selectionner_langue(form(), PORTUGAIS);
    // The list is emptied first because the comparison below is exact: any line left from an
    // earlier analysis would make it fail.
    ListBox& analyse = Form4->ListBox1();
    analyse.clear();
    entete_analyse(form());
    EXPECT_EQ(analyse.lines(), (std::vector<std::string>{legende_score_analyse(PORTUGAIS),
                                                         legende_attente_analyse(PORTUGAIS)}));
    // The expected lines come from the same functions as the list's own, so this literal piece of
    // Portuguese is what shows that the right language was taken.
    EXPECT_NE(analyse.lines().front().find("ganha uma peça"), std::string::npos);
    analyse.clear();
}

// With no language item checked the commands take the English files.
TEST_F(Langues, TheHelpCommandsOpenTheFilesOfTheCheckedLanguage) {
    DisplayTurn ecran;  // the help viewer shows
    // Not every language has both files: Spanish has its own documentation but takes the English
    // rules, and Italian takes the English file for both. The value -1 stands for no item checked.
    const struct {
        int langue;
        const char* documentation;
        const char* regles;
    } cas[] = {
        {FRANCAIS, "Quorel.hlp", "Rquorel_f.hlp"},
        {ANGLAIS, "Quorel_e.hlp", "Rquorel_e.hlp"},
        {NEERLANDAIS, "Quorel_nl.hlp", "Rquorel_nl.hlp"},
        {PORTUGAIS, "Quorel_p.hlp", "Rquorel_p.hlp"},
        {ESPAGNOL, "Quorel_es.hlp", "Rquorel_e.hlp"},
        {ITALIEN, "Quorel_e.hlp", "Rquorel_e.hlp"},
        {-1, "Quorel_e.hlp", "Rquorel_e.hlp"},
    };
    // Count of the boxes shown so far. It must be the same at the end, since a help file that
    // could not be found would add a box.
    const size_t boites = script_->transcript().size();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        // -1 is no language number and cannot be given to the switch, so that row clears the
        // checks one by one.
        if (c.langue >= 0)
            selectionner_langue(form(), c.langue);
        else
            for (const char* item : ITEMS_LANGUE) form().menu_item(item).set_checked(false);
        for (const auto& [item, fichier] :
             {std::pair{"Guide1", c.documentation}, std::pair{"Rgles1", c.regles}}) {
            form().menu_item(item).click();
            // The application keeps the bare file name, while the viewer reports the full path,
            // resolved against the current folder.
            EXPECT_EQ(application().help_file, fichier);
            EXPECT_EQ(help_shown(), fs::absolute(fichier).string());
        }
    }
    // Closes the viewer so that it does not stay open for the tests that follow.
    hide_help();
    EXPECT_EQ(script_->transcript().size(), boites);
}

// The temporary folder becomes the current one and holds no help file, so the command must fail.
// It must then show exactly one box with the file's name and leave the viewer empty.
TEST_F(Langues, AMissingHelpFileIsNamedInABox) {
    DossierTemporaire dossier;
    selectionner_langue(form(), PORTUGAIS);
    const size_t boites = script_->transcript().size();
    form().menu_item("Rgles1").click();
    // Asserted rather than expected, because the next line takes the last entry of the transcript
    // and would otherwise read something older, or throw if that is not a message box.
    ASSERT_EQ(script_->transcript().size(), boites + 1);
    const auto& boite = std::get<MessageBoxRequest>(script_->transcript().back());
    EXPECT_NE(boite.text.find("Rquorel_p.hlp"), std::string::npos) << boite.text;
    EXPECT_EQ(help_shown(), "");
}

// The dialogs the toolkit draws speak the checked language, French when none is checked.
TEST_F(Langues, TheToolkitsOwnDialogsSpeakTheCheckedLanguage) {
    const struct {
        int langue;
        const char* annuler;
        const char* nom_du_fichier;
        const char* imprimante;
    } cas[] = {{FRANCAIS, "Annuler", "Nom du fichier :", "Imprimante :"},
               {ANGLAIS, "Cancel", "File name:", "Printer:"},
               {NEERLANDAIS, "Annuleren", "Bestandsnaam:", "Printer:"},
               {PORTUGAIS, "Cancelar", "Nome do arquivo:", "Impressora:"},
               {ESPAGNOL, "Cancelar", "Nombre de archivo:", "Impresora:"},
               {ITALIEN, "Annulla", "Nome file:", "Stampante:"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        // Chooses through the menu item instead of calling the switch directly. The language
        // number is also the item's position in ITEMS_LANGUE.
        form().menu_item(ITEMS_LANGUE[c.langue]).click();
        EXPECT_STREQ(toolkit_words().cancel, c.annuler);
        EXPECT_STREQ(toolkit_words().file_name, c.nom_du_fichier);
        EXPECT_STREQ(toolkit_words().printer, c.imprimante);
    }
    // 9 matches no language. Reapplying it checks no item, and the dialogs then fall back to
    // French. FormActivate treats the same number differently: it turns it into French and checks
    // the French item.
    langue = 9;
    reappliquer_langue(form());
    EXPECT_EQ(langues_cochees(form()), std::vector<std::string>{});
    EXPECT_STREQ(toolkit_words().cancel, "Annuler");
}

// The language travels with the last game: saved at quit, read at the next start.
TEST_F(Langues, TheLanguageOfTheLastGameComesBackAtStartAndStays) {
    DossierTemporaire dossier;
    dossier.copier_vignettes();
    selectionner_langue(form(), PORTUGAIS);
    preparer_sauvegarde(form());
    ASSERT_TRUE(sauver_partie("last72.dam"));
    // Puts the global back to French after the save, so that the Portuguese expected below can
    // only come from last72.dam.
    langue = FRANCAIS;
    TForm1 fenetre;
    // The first activation reads the file; the two others must leave the language, the title and
    // the menu as they are.
    for (int activation = 0; activation < 3; ++activation) {
        fenetre.FormActivate(fenetre);
        EXPECT_TRUE(fenetre.coche("Portugues1"));
        EXPECT_EQ(fenetre.caption(), "Quorel 3D, o jogo");
        EXPECT_EQ(fenetre.menu_item("Fichier1").caption(), "Arquivo");
    }
    // The file is read once: a choice made on the intro or later outlives the activations.
    for (const int tag : {0, 1}) {
        // Tag 0 is the window on its intro, 1 the window once the game has started, each with its
        // own language button. If the activation read the file again, Portuguese would come back
        // in place of the choice.
        fenetre.tag = tag;
        fenetre.get<Control>(tag == 0 ? "Button2" : "Button6").click();
        fenetre.FormActivate(fenetre);
        EXPECT_TRUE(fenetre.coche(tag == 0 ? "Espanol1" : "English1"));
        EXPECT_EQ(langue, tag == 0 ? ESPAGNOL : ANGLAIS);
    }
}

// A stored language the game does not know gives French.
TEST_F(Langues, AnUnknownStoredLanguageGivesFrench) {
    DossierTemporaire dossier;
    dossier.copier_vignettes();
    TForm1 fenetre;
    // Set after the window is built, so that the activation is the first to meet the unknown
    // number. No game is saved in this folder, and the value stands for one that a file could have
    // held.
    langue = 9;
    fenetre.FormActivate(fenetre);
    EXPECT_EQ(langues_cochees(fenetre), std::vector<std::string>{"Franais1"});
    EXPECT_EQ(langue, FRANCAIS);
    EXPECT_EQ(fenetre.caption(), "Quorel 3D, le jeu");
}

TEST_F(Langues, AGameFileKeepsItsLanguageButALoadNeverChangesTheInterface) {
    DossierTemporaire dossier;
    selectionner_langue(form(), ESPAGNOL);
    // Preparing a save records the language in force, here Spanish and then Dutch, and it is this
    // number that goes into the file.
    preparer_sauvegarde(form());
    EXPECT_EQ(langue, ESPAGNOL);
    selectionner_langue(form(), NEERLANDAIS);
    preparer_sauvegarde(form());
    ASSERT_TRUE(sauver_partie("neerlandais.dam"));
    selectionner_langue(form(), ITALIEN);
    // The file was saved in Dutch and is read in Italian. The checked item, the captions and
    // langue must all stay Italian, so the number in the file must not remain in the global after
    // the load.
    ASSERT_TRUE(lire_partie(form(), "neerlandais.dam", false));
    EXPECT_EQ(langues_cochees(form()), std::vector<std::string>{"Italiano1"});
    EXPECT_EQ(langue, ITALIEN);
    EXPECT_EQ(form().menu_item("Fichier1").caption(), "File");
    EXPECT_EQ(form().menu_item("Edition1").caption(), "Modifica");
}

}  // namespace
