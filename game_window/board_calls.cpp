// Where the game window reaches the board display and the sound output.
#include "board_view/board_styles.h"
#include "board_view/display_state.h"
#include "board_view/painting_2d.h"
#include "board_view/painting_3d.h"
#include "game_window/form1.h"
#include "languages/run_time_texts.h"
#include "platform/sound.h"

// The leading :: picks the board display's free function of the same name. Without it the lookup
// stops at this member, whose two parameters do not fit the call.
void TForm1::dessiner_case(int square, int code) {
    ::dessiner_case(*this, square, code);
}

void TForm1::marquer_case(int square, Colour colour) {
    ::marquer_case(*this, square, colour);
}

void TForm1::placer_pions() {
    ::placer_pions(*this);
}

void TForm1::charger_fond_damier(int style) {
    ::charger_fond_damier(*this, style);
}

void TForm1::Damier2D1Click(Component&) {
    ::Damier2D1Click(*this);
}
void TForm1::choisir_style(Component& sender) {
    Damier3DClick(*this, sender.tag);
}

void TForm1::Inverser(Component&) {
    ::Inverser(*this);
    // The caption and the piece counts come after the board's own command, so they are worked out
    // from the state it leaves.
    ui.Bas_Haut.set_caption(
        texte_orientation(langue_du_texte(*this), affichage.damier_inverse == 1));
    compter_pions(*this);
}

void TForm1::numerotation(Component&) {
    ::numerotation(*this);
}

void TForm1::Jeuenaveugle1Click(Component&) {
    ::Jeuenaveugle1Click(*this);
}

void TForm1::Editerlimagefichierbmp1Click(Component&) {
    ::Editerlimagefichierbmp1Click(*this, SaveDialog1);
}

// No option is read here: jouer_ordinateur tests the Bipchaquecoup2 item before it calls.
void jouer_son(const char* fichier) {
    play_wave(fichier);
}
