// The main window: the intro screen, the 2D and 3D boards with their status panels, the
// move list and search read-out, the overlay panels of the commands, and the main menu.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game_window/form1_controls.h"
#include "platform/basic_controls.h"
#include "platform/containers.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/form_layout.h"
#include "platform/image_control.h"
#include "platform/list_box.h"

class TForm1 : public Form {
  public:
    TForm1();

    // Start-up, loop control and quitting.
    void FormActivate(Component& sender);
    void Introduction(Component& sender);
    void remplir(Component& sender);
    // The start position on both boards, as a new game has it.
    void remplir_damier();
    void clic(Component& sender, const MouseEvent& event);
    void pause(Component& sender);
    void Ordinateur(Component& sender);
    void quitter(Component& sender);
    void exiter(Component& sender, bool& allow);

    // The intro screen's nine board buttons share one handler; a button's tag is its board (0 for
    // the 2D board, else the style).
    void choisir_plateau(Component& sender);

    // The game chooser of a text import.
    void ListBox16Click(Component& sender);
    void ListeCancelClick(Component& sender);

    // The end of a game: the result panel, the two draw offers and resigning.
    void BitBtn13Click(Component& sender);
    void BitBtn14Click(Component& sender);
    void Annul_nulClick(Component& sender);
    void ProposernulClick(Component& sender);
    void AbandonClick(Component& sender);

    // Moving in the game record.
    void reprise(Component& sender);
    void avancer(Component& sender);
    void revenir_debut(Component& sender);
    void Aller_fin(Component& sender);
    void revenir_n(Component& sender);

    // The clocks.
    void ajouter_temps(Component& sender);
    void Horlogeszro1Click(Component& sender);
    void Pause2Click(Component& sender);

    // Game files and lessons.
    void save(Component& sender);
    void ouvre(Component& sender);
    void Problmes1Click(Component& sender);
    void Button1Click(Component& sender);
    void Panel14Click(Component& sender);

    // New games, players and their names.
    void Nouveau2Click(Component& sender);
    void BitBtn15Click(Component& sender);
    void BitBtn16Click(Component& sender);
    void BitBtn17Click(Component& sender);
    void Annule_nouveauClick(Component& sender);
    void BitBtn18Click(Component& sender);
    void BitBtn19Click(Component& sender);
    void ListBox8Click(Component& sender);
    void ListBox9Click(Component& sender);
    void ListBox10Click(Component& sender);
    void ListBox11Click(Component& sender);
    void RamenerQuorelClick(Component& sender);
    void Match21Click(Component& sender);
    void BitBtn7Click(Component& sender);
    void OClick(Component& sender);
    void Effacerunjoueur1Click(Component& sender);
    void ListBox7Click(Component& sender);
    void BitBtn20Click(Component& sender);
    void BitBtn12Click(Component& sender);
    void inverser_joueurs(Component& sender);
    void inverser_joueurs1(Component& sender);
    void Changerlesnoms1Click(Component& sender);
    void OKjoueurClick(Component& sender);
    void Cancel_joueursClick(Component& sender);

    // Levels: the sixteen fixed items share one handler, an item's tag is its level code;
    // "Autre" and its panel Panel9.
    void choisir_niveau(Component& sender);
    void N8Autre1Click(Component& sender);
    void BitBtn24Click(Component& sender);
    void BitBtn25Click(Component& sender);
    // The eight transposition-table sizes share one handler; an item's tag is its row in
    // tailles_hash().
    void choisir_taille_hash(Component& sender);
    // Options: computer against computer, and the toggles that only flip their own item.
    void Ordinateurcontreordinateur1Click(Component& sender);
    void basculer_option(Component& sender);
    // The intro's six language buttons and the six items of the language menu share one handler;
    // the tag is the language.
    void choisir_langue(Component& sender);
    // Help menu: documentation, rules, the about box and its OK button.
    void Guide1Click(Component& sender);
    void Rgles1Click(Component& sender);
    void Apropos1Click(Component& sender);
    void BitBtn6Click(Component& sender);

    // Position setup; the five piece buttons share one handler, a button's tag is its piece.
    void Entrerpositionclick(Component& sender);
    void OngletChange(Component& sender);
    void OngletChanging(Component& sender, bool& allow);
    void Installeruneposition1Click(Component& sender);
    void choisir_piece(Component& sender);
    void vider(Component& sender);
    void Couleur_joue(Component& sender);
    void Change_couleur(Component& sender);
    void Change_dir(Component& sender);

    // The backward analysis and its lines: ending it, exporting and printing them, going to an
    // analysed position.
    void Analyser(Component& sender);
    void fin_analyse(Component& sender);
    void Button4Click(Component& sender);
    void Button3Click(Component& sender);
    void Button3aClick(Component& sender);
    void ListBox4Click(Component& sender);
    // Learning: the final position, the sessions of games, loading learned positions, and the
    // search read-out saved as "Bestmove.txt".
    void Apprendreposition1Click(Component& sender);
    void Learn_noClick(Component& sender);
    void Lancerunesession1Click(Component& sender);
    void Arrterlasession1Click(Component& sender);
    void Chargerdesleons1Click(Component& sender);
    void Best1Click(Component& sender);

    // The opening lists: the current game's line, the two editors, the library switch and the
    // toggle of the engine's use of the lists.
    void Nouvelle_ouv();
    void Ouverturespourlesblancs1Click(Component& sender);
    void Ouverturespourlesnoirs1Click(Component& sender);
    void BitBtn1Click(Component& sender);
    void BitBtn2Click(Component& sender);
    void Changerbibliothqueouvertures1Click(Component& sender);
    void Bibliothquesactives1Click(Component& sender);

    // Printing the game, and games as text files.
    void Imprimer1Click(Component& sender);
    void Crerunfichiertexte1Click(Component& sender);
    void Ouvrirunfichiertexte1Click(Component& sender);
    void OuvrirunfichierVOG1Click(Component& sender);

    // Move entry for a stored click at 2D client coordinates.
    void clic1(int x, int y);

    // Board commands of the display menu.
    void Damier2D1Click(Component& sender);
    // The eight styles share one handler; an item's tag is its style.
    void choisir_style(Component& sender);
    void Inverser(Component& sender);
    void numerotation(Component& sender);
    void Jeuenaveugle1Click(Component& sender);
    void Editerlimagefichierbmp1Click(Component& sender);

    // The evaluation-parameter commands of the settings menu.
    void Changer1Click(Component& sender);
    void Sauverlesparamtres1Click(Component& sender);
    void Chargerdesparamtres1Click(Component& sender);

    // The board display, reached from one place.
    void dessiner_case(int square, int code);
    void marquer_case(int square, Colour colour);
    void placer_pions();
    void charger_fond_damier(int style);

    bool coche(const std::string& item) const { return menu_item(item).checked(); }
    Label& label(const std::string& name) const { return get<Label>(name); }
    Panel& panel(const std::string& name) const { return get<Panel>(name); }
    ListBox& liste(const std::string& name) const { return get<ListBox>(name); }
    Edit& edit(const std::string& name) const { return get<Edit>(name); }

    FileDialog SaveDialog1{FileDialogKind::save};
    FileDialog OpenDialog1{FileDialogKind::open};
    PrintDialog PrintDialog1;
    // The menu items and controls the commands reach, bound from the layout.
    const TControlesForm1 ui;

    // The board an intro button chose (0 for the 2D board, else the style), -1 before.
    int plateau_choisi() const { return plateau_choisi_; }
    // After the choice: the intro freed, the last game resumed for a 3D board, the game loop.
    [[noreturn]] void lancer_partie();

  private:
    void declarer_fenetre();
    void declarer_intro();
    void lire_derniere_partie();

    bool lecture_last72_faite_ = false;
    int plateau_choisi_ = -1;
};

// The main window, created first by the program.
extern TForm1* Form1;

// The game loop: runs until the program ends.
[[noreturn]] void boucle_partie(TForm1& form);
// One turn of the loop; `pondere` is the loop's pondering-done flag.
void tour_de_boucle(TForm1& form, bool& pondere);
void jouer_ordinateur(TForm1& form);
void passer_main_ordinateur();
// A mode switched while the player is to move gives the computer the turn: the player's clock
// keeps this turn's time, and the hand-over stops a search on the player's time. Nothing
// changes while the computer is to move.
void ceder_tour_du_joueur();
void compter_pions(TForm1& form);
void afficher_temps(TForm1& form, int32_t seconds);
// Writes the line of the half-move just recorded as record coup_courant.
void ecrire_coup(TForm1& form);
// Plays a sound file of the current folder when the option allows it.
void jouer_son(const char* fichier);
void reprendre_derniere_partie(TForm1& form);
// Ends the process the way both quit commands do.
[[noreturn]] void terminer_programme();

// Layout tables.
std::span<const ControlRow<TForm1>> controles_form1();
std::span<const MenuRow<TForm1>> menus_form1();
