// The two printouts: the game's move list and the lines of the analysis, each under the
// players' names on the first page.
#include <algorithm>
#include <functional>
#include <string>

#include "board_view/start_folder.h"
#include "engine/game_settings.h"
#include "game_window/analysis.h"
#include "game_window/form1.h"
#include "game_window/small_forms.h"
#include "game_window/window_state.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text_encoding.h"

namespace {

// The printer canvas's font scaled for 400 pixels per inch, and the text whose height is the
// printouts' line height.
constexpr int PIXELS_PAR_POUCE = 400;
constexpr const char* TEXTE_MESURE = "String Grid Printout";
constexpr int MARGE_HAUTE = 150;
constexpr int LIGNES_PAR_LIGNE_IMPRIMEE = 6;

std::string nom(const TNom& n) {
    return cp1252_to_utf8(std::string(n.data()));
}

// Runs the print dialog, then a job on the chosen printer: the header, then the body drawn by
// `corps` with the line height.
void imprimer(TForm1& form, const char* fichier_pdf,
              const std::function<void(Printer&, int)>& corps) {
    form.PrintDialog1.pdf_file = repertoire_depart + "/" + fichier_pdf;
    if (!form.PrintDialog1.execute()) return;
    Printer imprimante;
    bool imprime = imprimante.begin_doc(form.PrintDialog1.target, "Quorel");
    if (imprime) {
        imprimante.font_pixels_per_inch = PIXELS_PAR_POUCE;
        const int lh = imprimante.text_height(TEXTE_MESURE);
        imprimante.text_out(5, 5, nom(nom_joueur_blanc) + "-" + nom(nom_joueur_noir));
        corps(imprimante, lh);
        imprime = imprimante.end_doc();
    }
    if (!imprime) message_box("Impossible d'imprimer", "Erreur", MessageIcon::error);
}

// The complete moves up to the shown half-move, six to a printed line, double-spaced.
void imprimer_partie(const ListBox& coups, Printer& imprimante, int lh) {
    const int n = std::min(coup_courant / 2, coups.count());
    int rang = 0;
    for (int debut = 0; debut < n; debut += LIGNES_PAR_LIGNE_IMPRIMEE) {
        std::string ligne;
        for (int i = debut; i < std::min(debut + LIGNES_PAR_LIGNE_IMPRIMEE, n); ++i)
            ligne += coups.line(i) + (i == debut ? " " : "  ");
        int y = lh + MARGE_HAUTE + 2 * rang * lh;
        if (y + lh > imprimante.page_height()) {
            imprimante.new_page();
            rang = 0;
            y = lh + MARGE_HAUTE;
        }
        imprimante.text_out(1, y, ligne);
        ++rang;
    }
}

// The analysis lines, one to a row; a page holds as many rows as fit whole below its top
// margin.
void imprimer_analyse(const ListBox& lignes, Printer& imprimante, int h) {
    const int n = std::min(fenetre.debut_analyse - coup_courant, lignes.count());
    const int rangs = std::max(1, (imprimante.page_height() - MARGE_HAUTE - h) / h);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && i % rangs == 0) imprimante.new_page();
        imprimante.text_out(1, (i % rangs) * h + h + MARGE_HAUTE, lignes.line(i));
    }
}

}  // namespace

void TForm1::Imprimer1Click(Component&) {
    imprimer(*this, "Partie.pdf",
             [this](Printer& p, int lh) { imprimer_partie(ui.ListBox1, p, lh); });
}

void TForm1::Button3aClick(Component&) {
    imprimer(*this, "Analyse.pdf",
             [](Printer& p, int h) { imprimer_analyse(Form4->ListBox1(), p, h); });
}
